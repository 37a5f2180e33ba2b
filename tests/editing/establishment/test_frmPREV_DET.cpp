// The establishment detail window: own codes, ownership and status rules, opening hours, parent
// checks in the save, the decisions list and its delete.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

#include "core/locks/Zamky.h"
#include "editing/establishment/Prevadzka.h"
#include "editing/establishment/frmPREV_DET.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MaskBox.h"
#include "support/DetailTest.h"
#include "support/Klavesnica.h"

namespace {

using editing::Rezim;
using platform::ui::MsgResult;

// Tests of the establishment window share one active entity, held in AktIDPODN. The helpers write
// rows straight to the tables, past the window's own rules, so a test can start from a state that
// the window itself would refuse or change.
class PrevDetTest : public testing_support::DetailTest {
protected:
    // The early return matters: a skip raised in the base SetUp ends only that function, so
    // without the check the insert below would still run.
    void SetUp() override {
        DetailTest::SetUp();
        if (IsSkipped()) return;
        AktIDPODN = Podnik(QStringLiteral("1"));
    }
    // The status is a QVariant so that a test can store NULL as well as an empty string; the
    // status test needs both.
    qint32 Podnik(const QVariant& stav) {
        return static_cast<qint32>(
            db().insert(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Firma', ?)"),
                        {stav}, QStringLiteral("IDPODN")));
    }
    // The row goes under whatever AktIDPODN holds at the moment of the call, and the code is
    // stored as given, well formed or not. The street starts with a small letter on purpose:
    // RecodingAndOwnership relies on it to see the capital put in.
    qint32 Prevadzka(const QString& kod, bool vlastna = true,
                     const QVariant& stav = QStringLiteral("1")) {
        return static_cast<qint32>(db().insert(
            QStringLiteral(
                "INSERT INTO PREV (IDPODN, KOD_PREV, ULICA, OBEC, PREDMET, VLASTNY, STAV) "
                "VALUES (?, ?, 'hlavná 5', 'Nitra', 'Predaj', ?, ?)"),
            {AktIDPODN, kod, vlastna, stav}, QStringLiteral("IDPREV")));
    }
    // AktIDPREV is handed over with the window, and after a new establishment is saved the tests
    // read the id of its row from there.
    frmPREV_DET* Otvor(Rezim rezim, qint32 id) {
        return DetailTest::Otvor<frmPREV_DET>(rezim, id, QStringLiteral("PREV"), AktIDPREV);
    }
    // A new establishment saved through the window; its code.
    QString NovaPrevadzka() {
        // The two texts in angle brackets cannot be mistaken for a code, so a failed step shows up
        // in the comparison as what it is. Zobraz tells the outcomes apart: a successful save
        // switches the window to view mode, a refused one leaves it in new mode.
        frmPREV_DET* okno = Otvor(Rezim::Novy, 0);
        if (!okno) return QStringLiteral("<not opened>");
        okno->NastavText(1, QStringLiteral("Nová 1"));
        okno->cmdUlozit_Click();
        const QString kod = okno->Zobraz ? okno->txtkod->text() : QStringLiteral("<not saved>");
        okno->unload();
        return kod;
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text; pass literals
    // here, not data. The value comes back as text, so a boolean reads as "true".
    QString Hodnota(const QString& stlpec, qint32 id) {
        return db()
            .query(QStringLiteral("SELECT %1 FROM PREV WHERE IDPREV = ?").arg(stlpec), {id})
            .text(0, stlpec);
    }
};

// The next code is the highest "B" or "b" followed by six digits, plus one, padded to six digits
// and written with a capital: b000200 gives B000201. "B9" and "BX" sort above B000041 as text but
// are passed over, so the answer there is B000042.
TEST_P(PrevDetTest, NextOwnCode) {
    const struct {
        QStringList kody;
        QString dalsi;
    } pripady[] = {
        {{}, QStringLiteral("B000001")},
        {{QStringLiteral("B000041")}, QStringLiteral("B000042")},
        {{QStringLiteral("B000041"), QStringLiteral("b000200")}, QStringLiteral("B000201")},
        {{QStringLiteral("B000041"), QStringLiteral("B9"), QStringLiteral("BX")},
         QStringLiteral("B000042")},
        {[] {
             // More malformed codes above the highest good one than one read of the index takes.
             QStringList kody{QStringLiteral("B000041")};
             // This adds 25 codes, B8A to B8Y, which all sort above B000041, so the search has to
             // go on past them to reach the good one.
             for (char c = 'A'; c <= 'Y'; ++c) kody << QStringLiteral("B8") + QLatin1Char(c);
             return kody;
         }(),
         QStringLiteral("B000042")},
        {{QStringLiteral("B999999")}, QStringLiteral("<not saved>")},
    };
    for (const auto& p : pripady) {
        // Each case starts from an empty table; otherwise the codes of the case before would
        // decide the number.
        db().execute(QStringLiteral("DELETE FROM PREV"));
        for (const QString& kod : p.kody) Prevadzka(kod);
        // Cleared in each round, so after the loop the boxes hold the messages of the last case
        // alone. The case that is refused must therefore stay last in the table.
        env_.messages.clear();
        EXPECT_EQ(NovaPrevadzka(), p.dalsi) << p.kody.join(u',').toStdString();
        EXPECT_EQ(Zamky(), 0);
    }
    // The used-up code space (the last case) is refused with a message and nothing is written.
    EXPECT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_TRUE(env_.messages.lastText().contains(QStringLiteral("B999999")));
    // The one row is the planted B999999.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV")), 1);
}

// A "C" establishment is re-coded and becomes the office's own; a small "c" is not, and keeps
// street, municipality and activities read-only as every establishment from the office does.
TEST_P(PrevDetTest, RecodingAndOwnership) {
    // Gives the numbering a known start: the highest own code is 7, so the re-coded establishment
    // must become B000008. The digits of C000123 play no part in it.
    Prevadzka(QStringLiteral("B000007"));
    const qint32 c = Prevadzka(QStringLiteral("C000123"), false);
    const qint32 malec = Prevadzka(QStringLiteral("c000124"), false);

    frmPREV_DET* okno = Otvor(Rezim::Uprav, c);
    ASSERT_TRUE(okno);
    // The street is open for editing before the save, while the stored row still says it is not
    // the office's own.
    EXPECT_FALSE(static_cast<QLineEdit*>(okno->Pole(1))->isReadOnly());
    // Nothing was edited, so the new code and the ownership come from the save itself.
    okno->cmdUlozit_Click();
    EXPECT_EQ(Hodnota(QStringLiteral("KOD_PREV"), c), QStringLiteral("B000008"));
    EXPECT_EQ(Hodnota(QStringLiteral("VLASTNY"), c), QStringLiteral("true"));
    okno->unload();

    okno = Otvor(Rezim::Uprav, malec);
    ASSERT_TRUE(okno);
    EXPECT_TRUE(static_cast<QLineEdit*>(okno->Pole(1))->isReadOnly());
    EXPECT_TRUE(static_cast<QLineEdit*>(okno->Pole(2))->isReadOnly());
    EXPECT_TRUE(okno->rtbPopCinn->isReadOnly());
    // The first field and the opening hours stay editable even for an establishment that is not
    // the office's own.
    EXPECT_FALSE(static_cast<QLineEdit*>(okno->Pole(0))->isReadOnly());
    EXPECT_FALSE(okno->mebPCas[0]->isReadOnly());
    // A stored street in lower case is shown and saved with a capital.
    EXPECT_EQ(okno->Text(1), QStringLiteral("Hlavná 5"));
    okno->cmdUlozit_Click();
    EXPECT_EQ(Hodnota(QStringLiteral("KOD_PREV"), malec), QStringLiteral("c000124"));
    EXPECT_EQ(Hodnota(QStringLiteral("ULICA"), malec), QStringLiteral("Hlavná 5"));
    EXPECT_EQ(Zamky(), 0);
}

TEST_P(PrevDetTest, OpeningHours) {
    const struct {
        QString text;
        bool spravne;
    } casy[] = {{QStringLiteral("__:__"), true},  {QStringLiteral("08:30"), true},
                {QStringLiteral("23:59"), true},  {QStringLiteral("00:00"), true},
                {QStringLiteral("8_:__"), false}, {QStringLiteral("25:00"), false},
                {QStringLiteral("24:00"), false}, {QStringLiteral("12:60"), false},
                {QStringLiteral("__:30"), false}};
    // The check is first tried alone. An untouched mask counts as correct, since a day may have no
    // hours, but a half-filled one does not. The hour ends at 23 and the minute at 59, so 24:00
    // and 12:60 both fail.
    for (const auto& c : casy)
        EXPECT_EQ(prevadzka::KontrolaCasu(c.text), c.spravne) << c.text.toStdString();

    frmPREV_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    okno->NastavText(1, QStringLiteral("Dlhá"));
    // Opening later than closing is accepted, so the two times of a day must not be compared with
    // each other.
    okno->mebPCas[0]->setMaskedText(QStringLiteral("18:00"));  // open over midnight
    okno->mebPCas[1]->setMaskedText(QStringLiteral("08:00"));
    // The boxes go in pairs by day, opening time at the even index and closing time at the odd
    // one. Index 5 is thus the closing time of the third day, DO3, and index 13 is DO7.
    okno->mebPCas[5]->setMaskedText(QStringLiteral("9_:__"));
    okno->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Nesprávne zadaná prevádzková doba!")});
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV")), 0);
    // Emptying the box is enough to get past the refusal; the window stayed in new mode and kept
    // the other entries.
    okno->mebPCas[5]->setMaskedText(QStringLiteral("__:__"));
    okno->mebPCas[13]->setMaskedText(QStringLiteral("12:15"));  // Sunday: only the closing time
    okno->cmdUlozit_Click();
    ASSERT_TRUE(okno->Zobraz);
    const auto rs = db().query(QStringLiteral("SELECT OD1, DO1, OD3, DO7, OPERATOR, DAT_ZMENY, "
                                              "VLASTNY, STAV FROM PREV WHERE IDPREV = ?"),
                               {AktIDPREV});
    EXPECT_EQ(rs.value(0, QStringLiteral("OD1")).toTime(), QTime(18, 0));
    EXPECT_EQ(rs.value(0, QStringLiteral("DO1")).toTime(), QTime(8, 0));
    // An empty mask is stored as NULL, not as midnight, which is a valid time of its own.
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("OD3")));
    EXPECT_EQ(rs.value(0, QStringLiteral("DO7")).toTime(), QTime(12, 15));
    EXPECT_EQ(rs.text(0, QStringLiteral("OPERATOR")), QStringLiteral("Jana Malá"));
    EXPECT_EQ(rs.value(0, QStringLiteral("DAT_ZMENY")).toDate(), QDate::currentDate());
    EXPECT_TRUE(rs.value(0, QStringLiteral("VLASTNY")).toBool());
    EXPECT_EQ(rs.text(0, QStringLiteral("STAV")), QStringLiteral("1"));
    // Shown again from the database after the save.
    EXPECT_EQ(okno->mebPCas[0]->maskedText(), QStringLiteral("18:00"));
    EXPECT_EQ(okno->mebPCas[4]->maskedText(), QStringLiteral("__:__"));
    EXPECT_TRUE(okno->cmdVlozit_1->isEnabled());
}

// A business name longer than its box shows its beginning.
TEST_P(PrevDetTest, LongBusinessNameShowsItsBeginning) {
    // The text is 131 characters long, five times 25 and the six of the last word, so that it
    // cannot fit the box.
    const QString firma = QStringLiteral("Veľmi dlhé obchodné meno ").repeated(5) + "KONIEC";
    db().execute(QStringLiteral("UPDATE PODN SET FIRMA = ? WHERE IDPODN = ?"), {firma, AktIDPODN});
    for (const Rezim rezim : {Rezim::Novy, Rezim::Zobraz}) {
        // The establishment is inserted only in the view round; the new one opens with id 0.
        frmPREV_DET* okno = Otvor(rezim, rezim == Rezim::Novy ? 0 : Prevadzka("B000001"));
        ASSERT_TRUE(okno);
        okno->show();
        EXPECT_EQ(okno->txtFirma->text(), firma);
        // Guards the test itself: if the name fitted, the cursor position below would say nothing
        // about which end is visible.
        EXPECT_LT(okno->txtFirma->width(), okno->txtFirma->fontMetrics().horizontalAdvance(firma));
        // QLineEdit puts the cursor at the end when its text is set and scrolls there, so the
        // window has to move it back to 0 for the beginning to show.
        EXPECT_EQ(okno->txtFirma->cursorPosition(), 0);
        okno->unload();
    }
}

TEST_P(PrevDetTest, StreetIsRequired) {
    frmPREV_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    // Blanks alone count as no street.
    okno->NastavText(1, QStringLiteral("   "));
    okno->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.texts(), QStringList{QStringLiteral("Zadajte ulicu prevádzky!")});
    // SEMAFT keeps the table locks. No row at all, not even a released one, shows that the street
    // is checked before the save reaches for the lock.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT")), 0);
}

// Under an entity that is not active the status box is ticked and fixed, and the save writes
// "3"; an entity cancelled by another workstation while the window is open does the same.
TEST_P(PrevDetTest, StatusUnderAnEntityThatIsNotActive) {
    // Only "1" stands for an active entity here: "3", an unknown letter, an empty status and NULL
    // all have the same effect.
    for (const QVariant& stav : {QVariant(QStringLiteral("3")), QVariant(QStringLiteral("A")),
                                 QVariant(QStringLiteral("")), QVariant()}) {
        AktIDPODN = Podnik(stav);
        frmPREV_DET* okno = Otvor(Rezim::Novy, 0);
        ASSERT_TRUE(okno);
        EXPECT_TRUE(okno->chkZruseny->isChecked());
        EXPECT_FALSE(okno->chkZruseny->isEnabled());
        okno->NastavText(1, QStringLiteral("Dlhá"));
        okno->cmdUlozit_Click();
        EXPECT_EQ(Hodnota(QStringLiteral("STAV"), AktIDPREV), QStringLiteral("3"));
        okno->unload();
    }
    AktIDPODN = Podnik(QStringLiteral("1"));
    const qint32 id = Prevadzka(QStringLiteral("B000001"));
    frmPREV_DET* okno = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(okno);
    EXPECT_FALSE(okno->chkZruseny->isChecked());
    // The change goes past the open window, whose box is still clear. The save can write "3" only
    // if it reads the entity's status again instead of trusting what was loaded at opening.
    db().execute(QStringLiteral("UPDATE PODN SET STAV = '3' WHERE IDPODN = ?"), {AktIDPODN});
    okno->cmdUlozit_Click();
    EXPECT_EQ(Hodnota(QStringLiteral("STAV"), id), QStringLiteral("3"));
    // In view mode a click leaves the box as saved.
    okno->chkZruseny->click();
    EXPECT_TRUE(okno->chkZruseny->isChecked());
}

TEST_P(PrevDetTest, NewEstablishmentOfADeletedEntityIsRefused) {
    frmPREV_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    // The entity is still there when the window opens, so the refusal has to come from the save
    // and not from the opening.
    db().execute(QStringLiteral("DELETE FROM PODN"));
    okno->NastavText(1, QStringLiteral("Dlhá"));
    okno->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Podnikateľský subjekt bol z databázy odstránený!")});
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV")), 0);
    // A refusal keeps the window in new mode and leaves no lock behind.
    EXPECT_TRUE(okno->Novy);
    EXPECT_EQ(Zamky(), 0);
}

TEST_P(PrevDetTest, DecisionsListAndDelete) {
    db().execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('01', 'Súhlas')"));
    const qint32 id = Prevadzka(QStringLiteral("B000001"));
    // The three decisions cover a complete one, one whose kind is not in CISELNIK, and one with no
    // kind, year or date.
    db().execute(
        QStringLiteral("INSERT INTO ROZH (IDPREV, DRUH_ROZH, REG_ROK, REG_CISLO, DAT_ZIAD) "
                       "VALUES (?, '01', '2024', '15', ?)"),
        {id, QDate(2024, 3, 1)});
    db().execute(QStringLiteral("INSERT INTO ROZH (IDPREV, DRUH_ROZH) VALUES (?, 'ZZ')"), {id});
    db().execute(QStringLiteral("INSERT INTO ROZH (IDPREV, REG_CISLO) VALUES (?, '123')"), {id});
    frmPREV_DET* okno = Otvor(Rezim::Zobraz, id);
    ASSERT_TRUE(okno);
    platform::ui::FlexGrid* g = okno->mshfgRozh;
    // One heading row and three decisions.
    ASSERT_EQ(g->rows(), 4);
    EXPECT_EQ(g->textMatrix(1, 0), QStringLiteral("2024/15"));
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("Súhlas"));
    EXPECT_EQ(g->textMatrix(1, 2), QLocale().toString(QDate(2024, 3, 1), QLocale::ShortFormat));
    // Missing year and number are joined as empty texts, so the slash remains. The decision is
    // listed although its kind has no name, which an inner join to CISELNIK would prevent.
    EXPECT_EQ(g->textMatrix(2, 0), QStringLiteral("/"));
    EXPECT_EQ(g->textMatrix(2, 1), QString());
    EXPECT_EQ(g->textMatrix(3, 0), QStringLiteral("/123"));

    // Column 4 carries the IDROZH of the row, which the lock and the delete work with.
    const qint32 prva = g->textMatrix(1, 4).toInt();
    // The row has to be chosen first; the signal stands for the user's click.
    emit g->rowClicked(1, Qt::LeftButton);
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("ROZH"), prva, true));  // edited elsewhere
    okno->cmdOdstranit_Click();
    EXPECT_EQ(env_.messages.lastText(),
              QStringLiteral("Tento záznam je upravovaný iným používateľom!\r\n"
                             "          Pokúste sa ho odstrániť neskôr"));
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("ROZH"), prva, false));
    // No answer is queued, so the question ends as No and the decision stays. The lock count that
    // follows shows that a declined delete holds nothing.
    okno->cmdOdstranit_Click();  // No
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH")), 3);
    EXPECT_EQ(Zamky(), 0);
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit_Click();
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM ROZH WHERE IDROZH = ?"), {prva}), 0);
    EXPECT_EQ(g->rows(), 3);
    // The row that was chosen is gone, so there is no choice left to delete and the button goes
    // grey.
    EXPECT_FALSE(okno->cmdOdstranit_1->isEnabled());
    EXPECT_EQ(Zamky(), 0);
}

// The opening hours by keyboard: Ctrl+Tab lands on Monday's first box, Tab goes Monday to Sunday
// and then to the note, ":" moves to the minutes; a refused time gets the focus back.
TEST_P(PrevDetTest, OpeningHoursByKeyboard) {
    frmPREV_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    ASSERT_TRUE(testing_support::Aktivuj(okno));
    EXPECT_EQ(okno->focusWidget(), okno->Pole(0));
    QTest::keyClick(okno->Pole(0), Qt::Key_Tab);
    QTest::keyClicks(okno->focusWidget(), QStringLiteral("Dlha 7"));
    // Each Ctrl+Tab moves one page on, so three of them lead from page 0 to the opening hours on
    // page 3.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(okno->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(okno->tbsPrev->currentIndex(), 3);
    EXPECT_EQ(okno->focusWidget(), okno->mebPCas[0]);
    QStringList ocakavane;
    for (int i = 0; i < 14; ++i) ocakavane << QStringLiteral("mebPCas_%1").arg(i);
    ocakavane << QStringLiteral("txtfields_17");
    // Fourteen boxes, two for each of seven days, and then the note: 15 stops.
    EXPECT_EQ(testing_support::ZastaveniaTab(okno).mid(0, 15), ocakavane);

    // Focus is set again so that the typing does not depend on where the walk over the Tab stops
    // ended.
    okno->mebPCas[0]->setFocus();
    // The colon completes the hour: "8" becomes "08" and the cursor goes on to the minutes.
    QTest::keyClicks(okno->mebPCas[0], QStringLiteral("8:30"));
    EXPECT_EQ(okno->mebPCas[0]->maskedText(), QStringLiteral("08:30"));
    okno->mebPCas[1]->setFocus();
    okno->mebPCas[1]->setCursorPosition(0);
    // One digit of the minutes is left out, which makes the time incomplete. The save is then
    // started from another page, so the refusal must bring back both the page and the box.
    QTest::keyClicks(okno->mebPCas[1], QStringLiteral("16:0"));
    QTest::keyClick(okno->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);  // to "Vlastník"
    QTest::keyClick(okno->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Nesprávne zadaná prevádzková doba!")});
    EXPECT_EQ(okno->tbsPrev->currentIndex(), 3);
    EXPECT_EQ(okno->focusWidget(), okno->mebPCas[1]);
    EXPECT_TRUE(okno->Novy);

    // No cursor position is set this time: the refusal has to leave the box ready to be typed over
    // from its start, otherwise the digits would land behind the old ones.
    QTest::keyClicks(okno->mebPCas[1], QStringLiteral("16:00"));
    QTest::keyClick(okno->mebPCas[1], Qt::Key_Return);
    ASSERT_TRUE(okno->Zobraz);
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV WHERE ULICA = ? AND OD1 IS NOT NULL "
                                   "AND DO1 IS NOT NULL"),
                    {QStringLiteral("Dlha 7")}),
              1);
    EXPECT_TRUE(platform::ui::mnemonicProblems(okno).isEmpty())
        << platform::ui::mnemonicProblems(okno).join(u'\n').toStdString();
}

// What a fast clerk types right after Alt+letter of the decisions' "Vložiť" reaches the new
// decision window: Tab from the kind to the year, then the year.
TEST_P(PrevDetTest, KeysTypedWhileTheDecisionWindowOpensReachIt) {
    frmPREV_DET* okno = Otvor(Rezim::Zobraz, Prevadzka(QStringLiteral("B000001")));
    ASSERT_TRUE(okno);
    ASSERT_TRUE(testing_support::Aktivuj(okno));
    const QChar vlozit = platform::ui::mnemonicOf(okno->cmdVlozit_1->text());
    ASSERT_FALSE(vlozit.isNull());
    // All keys are queued in one go, before the new window exists. Any that were dropped, or
    // delivered to the old window, would be missing from the year.
    testing_support::ZaradKlavesy(testing_support::AltPismenoKlavesy(vlozit.toLatin1()) +
                                  testing_support::KlavesKlavesy(Qt::Key_Tab) +
                                  testing_support::TextKlavesy(QStringLiteral("2024")));
    // The 4 is the number of characters to wait for, the length of "2024".
    EXPECT_EQ(testing_support::NapisaneDoOkna(QStringLiteral("frmROZH_DET"), 4),
              QStringLiteral("2024"));
}

// A TEST_P does not run until its suite is instantiated; this line supplies the engines.
OZAR_ON_BOTH_ENGINES(PrevDetTest);

}  // namespace
