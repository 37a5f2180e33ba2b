// Decision templates come from outside: every truncation and damaged byte of a valid RTF or DOCX
// template ends in a filled document or a TemplateError, never in anything else (these tests also
// run under AddressSanitizer and UndefinedBehaviorSanitizer).
#include <gtest/gtest.h>

#include <functional>

#include "platform/office/DocxTemplate.h"
#include "platform/office/RtfTemplate.h"
#include "platform/office/ZipPackage.h"

using namespace platform::office;

namespace {

std::optional<QString> hodnota(const QString& meno) {
    if (meno.compare(QLatin1String("PODN_FIRMA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Novák {\\par} & <b>\r\n");
    return std::nullopt;
}

// Each variant of the bytes (every prefix, and every byte replaced by each of `za`) given to
// `skus`; how many were filled.
int poskodene(const QByteArray& bajty, std::initializer_list<char> za,
              const std::function<void(const QByteArray&)>& skus) {
    int vyplnene = 0;
    const auto jeden = [&](const QByteArray& b) {
        try {
            skus(b);
            ++vyplnene;
        } catch (const TemplateError& e) {
            EXPECT_STRNE(e.what(), "");
        }
    };
    for (qsizetype i = 0; i <= bajty.size(); ++i) jeden(bajty.left(i));
    for (qsizetype i = 0; i < bajty.size(); ++i)
        for (char c : za) {
            QByteArray b = bajty;
            b[i] = c;
            jeden(b);
        }
    return vyplnene;
}

}  // namespace

TEST(DamagedTemplates, RtfEndsInADocumentOrAnError) {
    const QByteArray rtf =
        R"({\rtf1\ansi\ansicpg1250\uc1{\fonttbl{\f0 Arial;}}{\*\bkmkstart a})"
        R"(\pard\trowd\cellx1000\intbl [*PODN_FIRMA*]\cell\row \'5b*podn_firma*]\u268?\uc2\u271??)"
        R"( {\b [*PODN_}FIRMA*]{\field{\*\fldinst X}{\fldrslt [*PODN_FIRMA*]}}\bin3 xyz\par})";
    ASSERT_EQ(RtfTemplate(rtf).visibleText().count(QStringLiteral("[*")), 4);
    const int vyplnene = poskodene(rtf, {'{', '}', '\\', '*', '\'', '\0'}, [](const QByteArray& b) {
        const RtfTemplate sablona(b);
        sablona.visibleText();
        // What was filled reads again as a template.
        const QByteArray vyplnena = sablona.fill(hodnota);
        EXPECT_NO_THROW(RtfTemplate(vyplnena).visibleText());
    });
    EXPECT_GT(vyplnene, 0);
}

TEST(DamagedTemplates, DocxEndsInADocumentOrAnError) {
    const QByteArray dokument =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
        R"(<w:body><w:p><w:r><w:t>[*PODN_</w:t></w:r><w:r><w:t>FIRMA*] a</w:t></w:r></w:p>)"
        R"(<w:tbl><w:tr><w:tc><w:p><w:r><w:t xml:space="preserve">[*podn_firma*]</w:t></w:r>)"
        R"(<w:r><w:tab/><w:br/></w:r></w:p></w:tc></w:tr></w:tbl></w:body></w:document>)";
    const auto balik = [&](const QByteArray& d) {
        return writeZip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", d}});
    };
    // What was filled is a package again.
    const auto vypln = [](const QByteArray& b) {
        const QByteArray vyplneny = fillDocx(b, hodnota);
        EXPECT_NO_THROW(readZip(vyplneny));
    };
    ASSERT_NO_THROW(vypln(balik(dokument)));

    // The package's bytes, and the XML of its document part (filled as fillDocx fills it).
    EXPECT_GT(poskodene(balik(dokument), {'\0', '\xFF'}, vypln), 0);
    EXPECT_GT(poskodene(dokument, {'<', '>', '&', '[', '\0'},
                        [](const QByteArray& d) {
                            const QByteArray vyplneny = fillWordXml(d, hodnota);
                            EXPECT_NO_THROW(wordXmlText(vyplneny));
                        }),
              0);
}
