// The decision detail window: the checks in their order, the fee clean-up, saving under changes
// made by other workstations, the kind combo and the call back to the establishment window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editing/decision/Rozhodnutie.h"
#include "editing/decision/frmROZH_DET.h"
#include "editing/kinds/SledovanieDruhov.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MaskBox.h"
#include "support/DetailTest.h"
#include "support/Klavesnica.h"

namespace {

using editing::Rezim;
using platform::ui::MsgResult;

// A date mask with nothing typed into it, in day-month-year order. The checks accept it as "no
// date", unlike a half-filled mask.
const QString kPrazdny = QStringLiteral("__-__-____");

// PrvaChyba reports one refusal even when several apply, so some rows carry two faults. The first
// has no kind and also the date 32-01-2024, and the missing kind wins. With 31-04-2024 as decision
// date and 00-01-2024 as validity date, the decision date is the one named.
TEST(RozhodnutieChecks, FirstRefusalInTheirOrder) {
    const struct {
        QString druh;
        // The position gives the meaning: application, decision, validity, payment of the
        // administrative fee, payment of the local fee. The first three must not run backwards,
        // and application is compared with validity even when the decision date is empty, so 05-03
        // against 04-03 is refused. The payment dates are not compared with each other: 09-03 and
        // 01-03 pass.
        std::array<QString, 5> datumy;
        // Empty when the data pass. Dates are checked against the calendar, so 29-02 passes in
        // 2024 and fails in 2023, while equal dates are in order.
        QString chyba;
    } pripady[] = {
        {"", {"32-01-2024", kPrazdny, kPrazdny, kPrazdny, kPrazdny}, "Zadajte druh rozhodnutia!"},
        {"01", {"29-02-2024", kPrazdny, kPrazdny, kPrazdny, kPrazdny}, ""},
        {"01",
         {"29-02-2023", kPrazdny, kPrazdny, kPrazdny, kPrazdny},
         "Nesprávne zadaný dátum žiadosti!"},
        {"01",
         {kPrazdny, "31-04-2024", "00-01-2024", kPrazdny, kPrazdny},
         "Nesprávne zadaný dátum rozhodnutia!"},
        {"01",
         {kPrazdny, kPrazdny, "01-13-2024", kPrazdny, kPrazdny},
         "Nesprávne zadaný dátum platnosti!"},
        {"01",
         {kPrazdny, kPrazdny, kPrazdny, "12-__-2024", "x"},
         "Nesprávne zadaný dátum zaplatenia správneho poplatku!"},
        {"01",
         {kPrazdny, kPrazdny, kPrazdny, kPrazdny, "01-01-____"},
         "Nesprávne zadaný dátum zaplatenia miestneho poplatku!"},
        {"01",
         {"02-03-2024", "01-03-2024", kPrazdny, kPrazdny, kPrazdny},
         "Dátum žiadosti nemôže byť väčší ako dátum rozhodnutia!"},
        {"01", {"01-03-2024", "01-03-2024", "01-03-2024", kPrazdny, kPrazdny}, ""},
        {"01",
         {kPrazdny, "05-03-2024", "04-03-2024", kPrazdny, kPrazdny},
         "Dátum rozhodnnutia nemôže byť väčší ako dátum platnosti!"},
        {"01",
         {"05-03-2024", kPrazdny, "04-03-2024", kPrazdny, kPrazdny},
         "Dátum žiadosti nemôže byť väčší ako dátum platnosti!"},
        {"01", {"05-03-2024", "06-03-2024", kPrazdny, kPrazdny, kPrazdny}, ""},
        {"01", {kPrazdny, kPrazdny, kPrazdny, "09-03-2024", "01-03-2024"}, ""},
    };
    for (const auto& p : pripady) {
        rozhodnutie::Udaje u;
        u.druh = p.druh;
        u.datumy = p.datumy;
        EXPECT_EQ(rozhodnutie::PrvaChyba(u), p.chyba) << p.datumy[0].toStdString();
    }
}

// Text that is no number in the given locale becomes empty instead of raising an error. The Slovak
// decimal sign is the comma, so "12.5" is dropped while "12,5" stays. "inf" and "nan" need their
// own rows because number parsers commonly accept them.
TEST(RozhodnutieChecks, FeeCleanUp) {
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    const struct {
        QString vstup, vystup;
    } pripady[] = {{"0150", "150"}, {"12,5", "12,5"}, {"abc", ""},  {"inf", ""}, {"nan", ""},
                   {"", ""},        {"1500", "1500"}, {" 7 ", "7"}, {"12.5", ""}};
    for (const auto& p : pripady)
        EXPECT_EQ(rozhodnutie::VycistiPoplatok(p.vstup, sk), p.vystup) << p.vstup.toStdString();
    // Writing a fee as text and reading it back must give the identical double, since EXPECT_EQ
    // compares exactly. 0.30000000000000004 needs 17 significant digits, so rounding to fewer
    // would show up here.
    for (const double hodnota : {12.5, 12345.75, 0.30000000000000004, 1e7})
        EXPECT_EQ(rozhodnutie::PoplatokZTextu(rozhodnutie::PoplatokDoTextu(hodnota, sk), sk),
                  hodnota);
}

class RozhDetTest : public testing_support::DetailTest {
protected:
    // Seeds three kinds, one business and one establishment of it, the least a decision window
    // needs to open. After a skip in the base class nothing here may touch the database.
    void SetUp() override {
        DetailTest::SetUp();
        if (IsSkipped()) return;
        // Must be read before the next line replaces it. GoogleTest also runs TearDown after a
        // skip; the member then still holds the default locale taken at its construction, so
        // restoring it changes nothing.
        predvolene_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
        // The names are deliberately out of alphabetical order by code, so a combo filled in code
        // order fails the order checks.
        db().execute(
            QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('01', 'Súhlas'), "
                           "('02', 'Povolenie'), ('03', 'Čistenie')"));
        AktIDPODN = static_cast<qint32>(
            db().insert(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Firma', '1')"), {},
                        QStringLiteral("IDPODN")));
        // The establishment needs the id of the business inserted just above. Its postcode is
        // NULL, which is why the address shown in the window ends in a blank.
        AktIDPREV = static_cast<qint32>(db().insert(
            QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, OBEC, PSC) VALUES (?, 'Dlhá 1', "
                           "'Nitra', NULL)"),
            {AktIDPODN}, QStringLiteral("IDPREV")));
    }
    // The default locale belongs to the whole process, so it has to go back or later tests would
    // format numbers in Slovak.
    void TearDown() override {
        QLocale::setDefault(predvolene_);
        DetailTest::TearDown();
    }
    frmROZH_DET* Otvor(Rezim rezim, qint32 id) {
        return DetailTest::Otvor<frmROZH_DET>(rezim, id, QStringLiteral("ROZH"), AktIDROZH);
    }
    // Puts a decision of kind 02 straight into the table, bypassing the window, and returns its
    // id. An invalid QVariant stores a NULL fee.
    qint32 Rozhodnutie(const QVariant& poplatokS, const QVariant& poplatokM) {
        return static_cast<qint32>(db().insert(
            QStringLiteral("INSERT INTO ROZH (IDPREV, DRUH_ROZH, POPLSPR, POPLMST, DAT_ROZH) "
                           "VALUES (?, '02', ?, ?, ?)"),
            {AktIDPREV, poplatokS, poplatokM, QDate(2024, 5, 6)}, QStringLiteral("IDROZH")));
    }
    QLocale predvolene_;
};

// Follows one new decision through a refused save, a successful save and closing, and reads the
// row back from the database rather than trusting the boxes.
TEST_P(RozhDetTest, NewDecisionSavedAndShownForViewing) {
    frmROZH_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->txtPrev->text(), QStringLiteral("Dlhá 1 Nitra "));
    // There is no stored decision to print yet; the same button is checked again after the save.
    EXPECT_FALSE(okno->cmdRTF->isEnabled());
    // Kinds in Slovak order of their names.
    ASSERT_EQ(okno->cboRozh->count(), 3);
    // Slovak sorts Č right after C. Plain code point order would put it behind P and S, at the end
    // of the list.
    EXPECT_EQ(okno->cboRozh->itemText(0), QStringLiteral("Čistenie"));
    EXPECT_EQ(okno->cboRozh->itemText(1), QStringLiteral("Povolenie"));
    // No kind is chosen yet, so this save is refused and the window stays open for the input
    // below.
    okno->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.texts(), QStringList{QStringLiteral("Zadajte druh rozhodnutia!")});

    okno->cboRozh->setCurrentIndex(1);
    EXPECT_EQ(okno->txtRozh->text(), QStringLiteral("02"));
    okno->mebDatRozh->setMaskedText(QStringLiteral("06-05-2024"));
    // Not a number, yet the save is not refused: the fee is cleaned to empty and stored as NULL,
    // as the checks below show.
    okno->txtPoplatokS->setText(QStringLiteral("abc"));
    okno->txtPoplatokM->setText(QStringLiteral("12,5"));
    okno->rtbOdovod->setPlainText(QStringLiteral("Dôvod"));
    okno->cmdUlozit_Click();
    // A successful save turns the same window to viewing. The assertion ends the test here
    // otherwise, because what follows reads the saved row through AktIDROZH.
    ASSERT_TRUE(okno->Zobraz);
    EXPECT_NE(AktIDROZH, 0);
    EXPECT_TRUE(okno->cmdRTF->isEnabled());
    EXPECT_TRUE(okno->cmdTlac->isEnabled());
    EXPECT_EQ(okno->txtOperator->text(), QStringLiteral("Jana Malá"));
    EXPECT_EQ(okno->txtPoplatokS->text(), QString());
    const auto rs = db().query(
        QStringLiteral("SELECT IDPREV, DRUH_ROZH, POPLSPR, POPLMST, DAT_ROZH, DAT_ZIAD, DOVOD, "
                       "OPERATOR FROM ROZH WHERE IDROZH = ?"),
        {AktIDROZH});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0, QStringLiteral("IDPREV")).toInt(), AktIDPREV);
    EXPECT_EQ(rs.text(0, QStringLiteral("DRUH_ROZH")), QStringLiteral("02"));
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("POPLSPR")));
    EXPECT_EQ(rs.value(0, QStringLiteral("POPLMST")).toDouble(), 12.5);
    EXPECT_EQ(rs.value(0, QStringLiteral("DAT_ROZH")).toDate(), QDate(2024, 5, 6));
    // A date left as the bare mask is stored as NULL.
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("DAT_ZIAD")));
    EXPECT_EQ(rs.text(0, QStringLiteral("DOVOD")), QStringLiteral("Dôvod"));
    EXPECT_EQ(Zamky(), 0);
    // Closing from viewing asks nothing. The count of 1 covers the save and the close together, so
    // the opener is refreshed once and not twice.
    okno->cmdZrusit_Click();
    EXPECT_EQ(otvarac_->aktualizuj, 1);  // always, also without a save
}

// A business name longer than its box shows its beginning.
TEST_P(RozhDetTest, LongBusinessNameShowsItsBeginning) {
    // The name is 131 characters long, and KONIEC marks its end, the part that should be out of
    // sight.
    const QString firma = QStringLiteral("Veľmi dlhé obchodné meno ").repeated(5) + "KONIEC";
    db().execute(QStringLiteral("UPDATE PODN SET FIRMA = ? WHERE IDPODN = ?"), {firma, AktIDPODN});
    frmROZH_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    // The box gets its real width from the layout only once the window is shown.
    okno->show();
    EXPECT_EQ(okno->txtFirma->text(), firma);
    // Guards the test itself: if the name fitted the box, the cursor check would prove nothing.
    // QLineEdit scrolls to keep its cursor visible, and setText leaves the cursor at the end, so
    // position 0 means the beginning is in view.
    EXPECT_LT(okno->txtFirma->width(), okno->txtFirma->fontMetrics().horizontalAdvance(firma));
    EXPECT_EQ(okno->txtFirma->cursorPosition(), 0);
    okno->cmdZrusit_Click();
}

// Stored fees are shown in the regional format and an untouched edit writes them back exactly,
// also one longer than the box takes.
TEST_P(RozhDetTest, UntouchedFeesSurviveAnEdit) {
    const qint32 id = Rozhodnutie(12345.75, 0.30000000000000004);
    frmROZH_DET* okno = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->txtPoplatokS->text(), QStringLiteral("12345,75"));
    EXPECT_EQ(okno->cboRozh->currentText(), QStringLiteral("Povolenie"));
    EXPECT_EQ(okno->mebDatRozh->maskedText(), QStringLiteral("06-05-2024"));
    EXPECT_EQ(okno->mebDatZiad->maskedText(), kPrazdny);
    // Nothing was typed, so both fees must come back as the same doubles; saving the shortened or
    // reformatted text of a box would alter them.
    okno->cmdUlozit_Click();
    const auto rs =
        db().query(QStringLiteral("SELECT POPLSPR, POPLMST FROM ROZH WHERE IDROZH = ?"), {id});
    EXPECT_EQ(rs.value(0, QStringLiteral("POPLSPR")).toDouble(), 12345.75);
    EXPECT_EQ(rs.value(0, QStringLiteral("POPLMST")).toDouble(), 0.30000000000000004);
    EXPECT_EQ(Zamky(), 0);
}

TEST_P(RozhDetTest, CancelledEditShowsTheStoredValues) {
    const qint32 id = Rozhodnutie(150.0, QVariant());
    frmROZH_DET* okno = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(okno);
    okno->cboRozh->setCurrentIndex(0);
    okno->mebDatZiad->setMaskedText(QStringLiteral("01-05-2024"));
    okno->txtPoplatokS->setText(QStringLiteral("7"));
    // The answer is queued before the click, because the question is asked and answered inside
    // that call.
    env_.messages.answer(MsgResult::Yes);
    okno->cmdZrusit_Click();
    // Cancelling an edit returns to viewing instead of closing, with the stored values reloaded
    // and the lock released.
    EXPECT_TRUE(okno->Zobraz);
    EXPECT_EQ(okno->txtRozh->text(), QStringLiteral("02"));
    EXPECT_EQ(okno->cboRozh->currentText(), QStringLiteral("Povolenie"));
    EXPECT_EQ(okno->mebDatZiad->maskedText(), kPrazdny);
    EXPECT_EQ(okno->txtPoplatokS->text(), QStringLiteral("150"));
    EXPECT_EQ(Zamky(), 0);
}

// The kinds combo follows changes of the kinds; a save whose kind or establishment another
// workstation removed meanwhile is refused and writes nothing.
TEST_P(RozhDetTest, ChangesOfOtherWorkstationsWhileTheWindowIsOpen) {
    frmROZH_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    // Chosen by code, because positions move when kinds are added.
    okno->cboRozh->setCurrentIndex(okno->cboRozh->findData(QStringLiteral("01")));
    db().execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('04', 'Archív')"));
    AktualizujOknaRozhodnuti();  // as the kinds window does after a save
    EXPECT_EQ(okno->cboRozh->count(), 4);
    EXPECT_EQ(okno->cboRozh->itemText(0), QStringLiteral("Archív"));
    // Archív takes position 0 and moves Súhlas down. The refill has to restore the choice by its
    // code, not by its index.
    EXPECT_EQ(okno->cboRozh->currentText(), QStringLiteral("Súhlas"));
    EXPECT_EQ(okno->txtRozh->text(), QStringLiteral("01"));

    // Recoded without telling the window, so the combo still offers 01. The save must look the
    // kind up in the database, and the refusal uses the text for a missing kind.
    db().execute(QStringLiteral("UPDATE CISELNIK SET KOD = '11' WHERE KOD = '01'"));
    okno->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.texts(), QStringList{QStringLiteral("Zadajte druh rozhodnutia!")});
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH")), 0);
    // The window stays in the new-decision state, so the user can choose again and retry, as the
    // next step does.
    EXPECT_TRUE(okno->Novy);

    env_.messages.clear();
    okno->cboRozh->setCurrentIndex(okno->cboRozh->findData(QStringLiteral("02")));
    // The kind is valid this time, which leaves the missing establishment as the one reason to
    // refuse.
    db().execute(QStringLiteral("DELETE FROM PREV"));
    okno->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Prevádzka bola z databázy odstránená!")});
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH")), 0);
    EXPECT_EQ(Zamky(), 0);
}

TEST_P(RozhDetTest, ReaderCannotSave) {
    frmROZH_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    okno->cboRozh->setCurrentIndex(0);
    // The right changes after the window has opened, so the refusal has to come from the save
    // itself.
    PouzPrava = QStringLiteral("C");
    okno->cmdUlozit_Click();
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH")), 0);
}

// Tab follows the boxes row by row: each fee before its date of payment.
TEST_P(RozhDetTest, TabFollowsTheScreen) {
    frmROZH_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->focusWidget(), okno->cboRozh);
    // Compares the first eleven stops only; later ones may change without breaking this test.
    EXPECT_EQ(
        testing_support::ZastaveniaTab(okno).mid(0, 11),
        (QStringList{"cboRozh", "txtEvRok", "txtEvCislo", "mebDatZiad", "mebDatRozh", "mebDatPlat",
                     "txtPoplatokS", "mebDatZaplS", "txtPoplatokM", "mebDatZaplM", "txtPrerus"}));
    EXPECT_TRUE(platform::ui::mnemonicProblems(okno).isEmpty())
        << platform::ui::mnemonicProblems(okno).join(u'\n').toStdString();
}

// Parameterised tests run only once instantiated; this runs the fixture's tests on both database
// engines. The two plain tests at the top need no database.
OZAR_ON_BOTH_ENGINES(RozhDetTest);

}  // namespace
