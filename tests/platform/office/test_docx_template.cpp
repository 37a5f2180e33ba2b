/*
 * Fills small DOCX packages built in memory and reads them back, checking what a placeholder
 * becomes and what stays untouched. The package goes from templatePackage through writeZip,
 * fillDocx and readZip; entry then picks out single parts, and wordXmlText reduces a part to its
 * text. The tests share kValues through lookupOf, which upper-cases the name asked for, so the
 * keys of that table must be upper case. The later tests give fillWordXml or fillDocx input with
 * nothing to fill or input they must refuse.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QXmlStreamReader>

#include "platform/office/DocxTemplate.h"
#include "platform/office/ZipPackage.h"

using namespace platform::office;

namespace {

PlaceholderLookup lookupOf(const QHash<QString, QString>& values) {
    // The table is captured by value, so the lookup may outlive the one passed in. An unknown name
    // gives nullopt, which leaves the placeholder in the text, unlike an empty value.
    return [values](const QString& name) -> std::optional<QString> {
        const auto it = values.find(name.toUpper());
        if (it == values.end()) return std::nullopt;
        return *it;
    };
}

QByteArray part(const QByteArray& body) {
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           "\n"
           R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="urn:r"><w:body>)" +
           body + "</w:body></w:document>";
}

// A small package: the main document, a header, the content types and a binary part.
QList<ZipEntry> templatePackage() {
    // PODN_FIRMA is split over three runs, the middle one bold, with a proofing mark between the
    // last two. The other names test a table cell, an unknown name and a marker that is no name.
    const QByteArray document = part(
        R"(<w:p><w:r><w:t>Firma: [*PODN_</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>FIR</w:t></w:r>)"
        R"(<w:proofErr w:type="spellStart"/><w:r><w:t xml:space="preserve">MA*] koniec</w:t></w:r></w:p>)"
        R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t>[*rozh_dovod*]</w:t></w:r></w:p></w:tc></w:tr></w:tbl>)"
        R"(<w:p><w:r><w:t>[*ROZH_XYZ*] [*%*]</w:t></w:r></w:p>)");
    QByteArray header = part(R"(<w:p><w:r><w:t>[*PREV_ULICA*]</w:t></w:r></w:p>)");
    // Renames the opening and the closing tag alike, so the XML stays well-formed.
    header.replace("w:document", "w:hdr");
    // The binary part needs an explicit length, because its data begins with a zero byte and would
    // otherwise end there.
    return {
        {"[Content_Types].xml", R"(<?xml version="1.0"?><Types xmlns="urn:ct"/>)"},
        {"word/document.xml", document},
        {"word/header1.xml", header},
        {"word/media/image1.bin", QByteArray("\x00\x01\xff[*PODN_FIRMA*]", 18)},
    };
}

// ROZH_DOVOD mixes characters that XML must escape, a line break, a tab, and two characters that
// XML 1.0 doesn't allow at all, U+0001 and U+FFFE. The last two are dropped, so "x", U+0001, "y"
// is read back as "xy".
const QHash<QString, QString> kValues = {
    {"PODN_FIRMA", "Novák"},
    {"PREV_ULICA", "Hlavná 1"},
    {"ROZH_DOVOD", QStringLiteral("a < b & c\r\nriadok\tx\x01y\xFFFE")},
};

QByteArray entry(const QList<ZipEntry>& entries, const QString& name) {
    for (const ZipEntry& e : entries)
        if (e.name == name) return e.data;
    // Doesn't end the test; the empty result then fails the caller's comparison too.
    ADD_FAILURE() << "no entry " << name.toStdString();
    return {};
}

}  // namespace

TEST(DocxTemplate, FillsParagraphsAcrossRunsInBodyTablesAndHeaders) {
    const QList<ZipEntry> original = templatePackage();
    const QList<ZipEntry> filled = readZip(fillDocx(writeZip(original), lookupOf(kValues)));

    ASSERT_EQ(filled.size(), original.size());
    for (int i = 0; i < original.size(); ++i) EXPECT_EQ(filled[i].name, original[i].name);
    // Parts that hold no document text are copied unchanged, placeholder-like bytes included.
    EXPECT_EQ(entry(filled, "word/media/image1.bin"), original[3].data);
    EXPECT_EQ(entry(filled, "[Content_Types].xml"), original[0].data);

    const QByteArray document = entry(filled, "word/document.xml");
    EXPECT_EQ(wordXmlText(document),
              QStringLiteral("Firma: Novák koniec\na < b & c\nriadok\txy\n[*ROZH_XYZ*] [*%*]"));
    // The value sits in the first run of the placeholder, with that run's formatting; the
    // bold run keeps nothing of it.
    EXPECT_TRUE(document.contains(R"(<w:t xml:space="preserve">Firma: Novák</w:t>)"))
        << document.toStdString();
    EXPECT_TRUE(document.contains(R"(<w:b/></w:rPr><w:t xml:space="preserve"/>)"))
        << document.toStdString();
    // CR LF counts as one break. It can't stand inside a text element, so the text is closed, a
    // break element follows and a new text element opens.
    EXPECT_TRUE(
        document.contains("a &lt; b &amp; c</w:t><w:br/><w:t xml:space=\"preserve\">riadok"));
    EXPECT_EQ(wordXmlText(entry(filled, "word/header1.xml")), QStringLiteral("Hlavná 1"));
}

TEST(DocxTemplate, PartWithoutPlaceholdersIsReturnedAsItWas) {
    // The bracket is never closed, so nothing is filled, and the XML must come back byte for byte,
    // not written anew.
    const QByteArray xml = part(R"(<w:p><w:r><w:t>Nothing [*here</w:t></w:r></w:p>)");
    EXPECT_EQ(fillWordXml(xml, lookupOf(kValues)), xml);
}

TEST(DocxTemplate, RefusesWhatIsNotAWordPackage) {
    EXPECT_THROW(fillDocx("not a zip", lookupOf(kValues)), TemplateError);
    // A valid ZIP archive, but without word/document.xml.
    EXPECT_THROW(fillDocx(writeZip({{"content.xml", "<a/>"}}), lookupOf(kValues)), TemplateError);
    EXPECT_THROW(
        fillDocx(writeZip({{"word/document.xml", "<w:document><w:p>"}}), lookupOf(kValues)),
        TemplateError);
    // Well-formed XML, refused for its document type declaration, which could define entities.
    const QByteArray withDtd = R"(<?xml version="1.0"?><!DOCTYPE d [<!ENTITY e "x">]><d>&e;</d>)";
    EXPECT_THROW(fillWordXml(withDtd, lookupOf(kValues)), TemplateError);
}
