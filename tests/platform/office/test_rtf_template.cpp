/*
 * Fills RTF templates given as literals and compares the result byte by byte, so that a changed
 * byte outside a placeholder also fails. RtfTemplate parses in its constructor, where the
 * malformed inputs throw; fill then takes values through lookupOf, and visibleText reads a
 * document back as plain text. Hostile values are checked by that round trip, and the last test
 * hands a filled file to an external program if one is found.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/office/RtfTemplate.h"

using platform::office::RtfTemplate;
using platform::office::TemplateError;

namespace {

// Names compare without regard to case, as the register's documents want them.
platform::office::PlaceholderLookup lookupOf(const QHash<QString, QString>& values) {
    // Captures a copy of the table, so a temporary one may be passed. The keys must be in upper
    // case, and nullopt means the placeholder stays as it is.
    return [values](const QString& name) -> std::optional<QString> {
        const auto it = values.find(name.toUpper());
        if (it == values.end()) return std::nullopt;
        return *it;
    };
}

// PREV_ULICA has a placeholder as its value, to show that filled text isn't filled again.
// ROZH_DOVOD holds RTF's own structure characters, a line break, a tab, a control character and an
// emoji beyond 16 bits.
const QHash<QString, QString> kValues = {
    {"PODN_FIRMA", "Novak"},
    {"PREV_ULICA", "[*PODN_FIRMA*]"},
    {"ROZH_DOVOD", QStringLiteral("a{b}\\c\r\nď\t\x01") + QString::fromUcs4(U"\U0001F600")},
    {"ROZH_DAT_ZIAD", ""},
};

struct Case {
    const char* name;
    const char* source;
    const char* expected;
};

}  // namespace

TEST(RtfTemplate, FillsPlaceholdersAndKeepsEveryOtherByte) {
    const Case cases[] = {
        {"plain", R"({\rtf1\ansi Firma: [*PODN_FIRMA*].\par})",
         R"({\rtf1\ansi Firma: {Novak}.\par})"},
        {"any case", R"({\rtf1 [*podn_Firma*]\par})", R"({\rtf1 {Novak}\par})"},
        {"split by formatting", R"({\rtf1 [*PODN_{\b FIR}MA*] x})", R"({\rtf1 {Novak}{\b } x})"},
        {"hex-escaped bracket", R"({\rtf1 \'5b*PODN_FIRMA*]})", R"({\rtf1 {Novak}})"},
        {"unicode and uc before it", R"({\rtf1\uc2 \u268\'c8\'c8 [*PODN_FIRMA*]\u271?})",
         R"({\rtf1\uc2 \u268\'c8\'c8 {Novak}\u271?})"},
        {"table cell", R"({\rtf1\trowd\cellx1000\pard\intbl [*PODN_FIRMA*]\cell\row})",
         R"({\rtf1\trowd\cellx1000\pard\intbl {Novak}\cell\row})"},
        {"unknown and marker stay", R"({\rtf1 [*ROZH_XYZ*] [*%*] [*PODN_FIRMA})",
         R"({\rtf1 [*ROZH_XYZ*] [*%*] [*PODN_FIRMA})"},
        {"no placeholder across a paragraph", R"({\rtf1 [*PODN_\par FIRMA*]})",
         R"({\rtf1 [*PODN_\par FIRMA*]})"},
        {"hidden destinations are not text", R"({\rtf1{\fonttbl{\f0 [*PODN_FIRMA*];}}x})",
         R"({\rtf1{\fonttbl{\f0 [*PODN_FIRMA*];}}x})"},
        {"bookmarks inside a placeholder",
         R"({\rtf1 {\*\bkmkstart a}[*PODN_{\*\bkmkend a}FIRMA*]})",
         R"({\rtf1 {\*\bkmkstart a}{Novak}{\*\bkmkend a}})"},
        {"removed character ended a bare control word", R"({\rtf1 [*PODN_FIRMA\b*]x\b0})",
         R"({\rtf1 {Novak}\b x\b0})"},
        {"value that is a placeholder stays text", R"({\rtf1 [*PREV_ULICA*][*PODN_FIRMA*]})",
         R"({\rtf1 {[*PODN_FIRMA*]}{Novak}})"},
        {"empty value", R"({\rtf1 ([*ROZH_DAT_ZIAD*])})", R"({\rtf1 ({})})"},
        {"value with structure characters, line break, Slovak letter, tab, control, emoji",
         R"({\rtf1 {\i [*ROZH_DOVOD*]}})",
         R"({\rtf1 {\i {\uc1 a\{b\}\\c\par \u271?\tab \u-10179?\u-8704?}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RtfTemplate(c.source).fill(lookupOf(kValues)), QByteArray(c.expected));
    }
}

TEST(RtfTemplate, AValueCannotChangeTheDocumentStructure) {
    // Unescaped, these braces would close the document's group and open a field.
    const QString hostile = QStringLiteral("}}{\\field{\\*\\fldinst HYPERLINK \"x\"}}{\\rtf1 ");
    const QByteArray filled =
        RtfTemplate(R"({\rtf1 A[*PODN_FIRMA*]B\par})").fill(lookupOf({{"PODN_FIRMA", hostile}}));
    // Read back, the whole value is text of the document, between the text around it.
    EXPECT_EQ(RtfTemplate(filled).visibleText(), QStringLiteral("A") + hostile + "B\n");
}

TEST(RtfTemplate, RefusesWhatIsNotAnRtfDocument) {
    try {
        RtfTemplate("PK\x03\x04 not rtf");
        FAIL() << "accepted";
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.kind(), TemplateError::Kind::Format);
    }
    // Ten groups more than the depth allowed. The error kind must be TooLarge, which tells a limit
    // from a wrong format.
    const QByteArray deep = "{\\rtf1 " + QByteArray(RtfTemplate::kMaxDepth + 10, '{');
    try {
        // Braces are needed: with parentheses this line would declare a variable named deep.
        RtfTemplate{deep};
        FAIL() << "accepted";
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.kind(), TemplateError::Kind::TooLarge);
    }
    // \bin announces 99999 raw bytes, far more than follow.
    EXPECT_THROW(RtfTemplate("{\\rtf1 \\bin99999 x}"), TemplateError);
}

// The filled document opens in a real RTF reader with the value's text, when one is installed.
TEST(RtfTemplate, FilledDocumentOpensInARealReader) {
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) GTEST_SKIP() << "no RTF reader (unrtf) installed";
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("doc.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        RtfTemplate(
            R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0 Arial;}}\f0 X [*PODN_FIRMA*] Y\par})")
            .fill(lookupOf({{"PODN_FIRMA", QStringLiteral("Kováč {a} \\ ľ")}})));
    // Puts the buffered bytes on the disk before the other program opens the file.
    file.close();
    QProcess reader;
    reader.start(unrtf, {QStringLiteral("--html"), path});
    // The limit of 20 seconds keeps a hanging reader from blocking the test run.
    ASSERT_TRUE(reader.waitForFinished(20000));
    // Its HTML output names every character above ASCII, so nothing is lost to a code page.
    QTextDocument html;
    html.setHtml(QString::fromUtf8(reader.readAllStandardOutput()));
    // Runs of white space and line breaks become single blanks, so the reader's own layout of the
    // page doesn't matter.
    const QString text = html.toPlainText().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("X Kováč {a} \\ ľ Y"))) << text.toStdString();
}
