/*
 * Runs the decision window's two document buttons and its kinds list against seeded rows and a
 * temporary directory that holds both templates and results. SetUp inserts a kind, an entity, an
 * establishment and a decision, each key feeding the next row, and replaces the document opener
 * with a recorder, so a click only notes the path. File names and message answers are queued
 * before the click that needs them, and the written documents are read back from disk. The second
 * test saves a new kind in another window while the decision window stays open.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "editing/decision/frmROZH_DET.h"
#include "editing/documents/PrikazyDokumentov.h"
#include "editing/kinds/frmCIS_ROZ.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/ZipPackage.h"
#include "support/DetailTest.h"

using editing::Rezim;
using platform::ui::MsgResult;

namespace {

QByteArray citaj(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The decision window's document buttons and kinds list as the user meets them.
class DecisionWindowDocuments : public testing_support::DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        // GTEST_SKIP in the base SetUp leaves only that function, so without this check the
        // inserts would still run.
        if (IsSkipped()) return;
        CestaSablony = dir_.path();
        CestaRozhodnutia = dir_.path();
        // The stored name ends in .doc while the tests write suhlas.rtf and suhlas.docx, so each
        // button has to put its own extension in place.
        db().execute(
            "INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES ('01', 'Súhlas', 'suhlas.doc')");
        AktIDPODN = static_cast<qint32>(db().insert(
            "INSERT INTO PODN (FIRMA, STAV) VALUES ('Pekáreň Ľ&K', '1')", {}, "IDPODN"));
        AktIDPREV = static_cast<qint32>(db().insert(
            "INSERT INTO PREV (IDPODN, ULICA) VALUES (?, 'Dlhá 1')", {AktIDPODN}, "IDPREV"));
        id_ = static_cast<qint32>(
            db().insert("INSERT INTO ROZH (IDPREV, DRUH_ROZH, REG_CISLO) VALUES (?, '01', '17')",
                        {AktIDPREV}, "IDROZH"));
        dokumenty::NastavOtvaracDokumentu([this](const QString& path) {
            otvorene_ << path;
            return true;
        });
    }
    void TearDown() override {
        // The recorder captures this fixture by pointer, so it is taken out before the fixture
        // goes away.
        dokumenty::NastavOtvaracDokumentu({});
        DetailTest::TearDown();
    }
    frmROZH_DET* otvor() {
        return DetailTest::Otvor<frmROZH_DET>(Rezim::Zobraz, id_, QStringLiteral("ROZH"),
                                              AktIDROZH);
    }
    void zapis(const QString& name, const QByteArray& data) {
        QFile f(QDir(dir_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir dir_;
    qint32 id_ = 0;
    QStringList otvorene_;
};

}  // namespace

TEST_P(DecisionWindowDocuments, ButtonsFillTheKindsTemplates) {
    zapis("suhlas.rtf", R"({\rtf1 [*PODN_FIRMA*] [*rozh_reg_cislo*]})");
    zapis(
        "suhlas.docx",
        platform::office::writeZip(
            {{"word/document.xml",
              R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
              R"(<w:body><w:p><w:r><w:t>[*PREV_ULICA*], [*PODN_FIRMA*]</w:t></w:r></w:p></w:body></w:document>)"}}));
    frmROZH_DET* okno = otvor();
    ASSERT_TRUE(okno->cmdRTF->isEnabled());

    const QString rtf = QDir(dir_.path()).filePath("rozhodnutie.rtf");
    env_.messages.answerFile(rtf);
    // Declining the RTF question is why otvorene_ later holds only the DOCX path.
    env_.messages.answer(MsgResult::No);
    okno->cmdRTF->click();
    EXPECT_EQ(citaj(rtf), QByteArray(R"({\rtf1 {\uc1 Pek\u225?re\u328? \u317?&K} {17}})"));

    const QString docx = QDir(dir_.path()).filePath("rozhodnutie.docx");
    env_.messages.answerFile(docx);
    okno->cmdTlac->click();
    EXPECT_EQ(otvorene_, QStringList{docx});
    const auto entries = platform::office::readZip(citaj(docx));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(platform::office::wordXmlText(entries[0].data),
              QStringLiteral("Dlhá 1, Pekáreň Ľ&K"));
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Otvoriť súbor v editore pre formát RTF?")});
}

TEST_P(DecisionWindowDocuments, KindsWindowChangesReachTheOpenDecisionWindow) {
    frmROZH_DET* rozhodnutie = otvor();
    auto* druhy = new frmCIS_ROZ();
    druhy->load();
    druhy->cmdVlozit->click();
    druhy->txtKod->setText("02");
    druhy->txtDruh->setText("Povolenie");
    druhy->cmdUlozit->click();

    QStringList zoznam;
    for (int i = 0; i < rozhodnutie->cboRozh->count(); ++i)
        zoznam << rozhodnutie->cboRozh->itemText(i);
    EXPECT_TRUE(zoznam.contains(QStringLiteral("Povolenie"))) << zoznam.join(", ").toStdString();
    EXPECT_EQ(rozhodnutie->txtRozh->text(), QStringLiteral("01"));  // the chosen kind stays
    EXPECT_EQ(rozhodnutie->cboRozh->currentText(), QStringLiteral("Súhlas"));
}

OZAR_ON_BOTH_ENGINES(DecisionWindowDocuments);
