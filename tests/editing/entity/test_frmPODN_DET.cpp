// The entity detail window: status and cancel cascade, seat boxes, capitalisation, saving in one
// transaction, the establishments list and its delete, rights.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/locks/Zamky.h"
#include "editing/entity/Podnik.h"
#include "editing/entity/frmPODN_DET.h"
#include "editing/protocol/DrzaneZamky.h"
#include "editing/protocol/Rozlozenie.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keyboard.h"
#include "support/DetailTest.h"
#include "support/Klavesnica.h"

namespace {

using editing::Rezim;
using platform::ui::FlexGrid;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;
using platform::ui::RowMarker;

// Types text key by key, accented letters included.
void Pis(QWidget* box, const QString& text) {
    for (const QChar znak : text) {
        // Key code 0 with only the text set: a line edit inserts the event's text, so ž or č needs
        // no key constant. sendEvent delivers at once, so the text and the cursor are settled when
        // Pis returns.
        QKeyEvent stlacenie(QEvent::KeyPress, 0, Qt::NoModifier, QString(znak));
        QCoreApplication::sendEvent(box, &stlacenie);
    }
}

// Fixture for a window that edits one PODN row and lists its PREV rows. The helpers write and read
// the database directly, past the window, so the tests can compare stored state with what the
// boxes show.
class PodnDetTest : public testing_support::DetailTest {
protected:
    // A null fulica means the default street, while an empty but non-null string is stored as
    // given. stav is a QVariant so that a test can store a database Null as well as a text.
    qint32 Podnik(const QVariant& stav, bool vlastny = true, const QString& fulica = QString()) {
        return static_cast<qint32>(db().insert(
            QStringLiteral("INSERT INTO PODN (ICO, FIRMA, FULICA, FOBEC, PSC, VLASTNY, STAV) "
                           "VALUES ('12345678', 'Firma s.r.o.', ?, 'Nitra', '94901', ?, ?)"),
            {fulica.isNull() ? QStringLiteral("Hlavná 1") : fulica, vlastny, stav},
            QStringLiteral("IDPODN")));
    }
    qint32 Prevadzka(qint32 podn, const QString& ulica, const QVariant& stav,
                     bool vlastna = false) {
        return static_cast<qint32>(db().insert(
            QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, OBEC, NAZOV, STAV, VLASTNY) VALUES "
                           "(?, ?, 'Nitra', 'Obchod', ?, ?)"),
            {podn, ulica, stav, vlastna}, QStringLiteral("IDPREV")));
    }
    // Hides the base template of the same name, hence the qualified call. The result is null when
    // the user's rights refuse the mode, so callers assert on it before use.
    frmPODN_DET* Otvor(Rezim rezim, qint32 id) {
        return DetailTest::Otvor<frmPODN_DET>(rezim, id, QStringLiteral("PODN"), AktIDPODN);
    }
    // Ordering by key gives the statuses in the order of the Prevadzka calls, whatever order the
    // window's own list uses.
    QStringList StavyPrevadzok(qint32 podn) {
        QStringList stavy;
        const auto rs = db().query(
            QStringLiteral("SELECT STAV FROM PREV WHERE IDPODN = ? ORDER BY IDPREV"), {podn});
        for (int r = 0; r < rs.recordCount(); ++r) stavy << rs.text(r, QStringLiteral("STAV"));
        return stavy;
    }
    QString Stav(qint32 podn) {
        return db()
            .query(QStringLiteral("SELECT STAV FROM PODN WHERE IDPODN = ?"), {podn})
            .text(0, QStringLiteral("STAV"));
    }
};

// Stored status → the box; an edit saved as shown writes "3" (cancelling every establishment)
// or "1" (leaving them alone).
TEST_P(PodnDetTest, StatusBoxAndCancelCascade) {
    struct Pripad {
        QVariant stav;
        bool zruseny;
    };
    // Only 1, A and a leave the box clear; 3, an empty text, Null and the unknown x all tick it.
    // Saving then normalises the entity's status: A becomes 1, and x becomes 3.
    const Pripad pripady[] = {{QStringLiteral("1"), false}, {QStringLiteral("A"), false},
                              {QStringLiteral("a"), false}, {QStringLiteral("3"), true},
                              {QStringLiteral(""), true},   {QVariant(), true},
                              {QStringLiteral("x"), true}};
    for (const Pripad& p : pripady) {
        const QString popis = p.stav.isNull() ? QStringLiteral("Null") : p.stav.toString();
        const qint32 id = Podnik(p.stav);
        Prevadzka(id, QStringLiteral("Dlhá 1"), QStringLiteral("1"));
        // Two different starting statuses tell the outcomes apart. A cancelled entity turns both
        // to 3; otherwise they stay 1 and A, which also shows that an establishment's A is not
        // rewritten to 1 as the entity's is.
        Prevadzka(id, QStringLiteral("Krátka 2"), QStringLiteral("A"));
        frmPODN_DET* okno = Otvor(Rezim::Uprav, id);
        ASSERT_TRUE(okno) << popis.toStdString();
        EXPECT_EQ(okno->chkZruseny->isChecked(), p.zruseny) << popis.toStdString();
        okno->cmdUlozit_Click();
        EXPECT_EQ(Stav(id), p.zruseny ? QStringLiteral("3") : QStringLiteral("1"))
            << popis.toStdString();
        EXPECT_EQ(StavyPrevadzok(id), p.zruseny
                                          ? QStringList({QStringLiteral("3"), QStringLiteral("3")})
                                          : QStringList({QStringLiteral("1"), QStringLiteral("A")}))
            << popis.toStdString();
        okno->unload();
    }
    // Checked after all seven windows have been saved and unloaded, so a lock left by one of them
    // would show here.
    EXPECT_EQ(Zamky(), 0);
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.texts().join(u'\n').toStdString();
}

TEST_P(PodnDetTest, NewCancelledEntityChangesNoEstablishment) {
    // A bystander: a cascade run with a wrong or leftover entity key would turn its establishment
    // to 3.
    const qint32 iny = Podnik(QStringLiteral("1"));
    Prevadzka(iny, QStringLiteral("Dlhá 1"), QStringLiteral("1"));
    frmPODN_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    okno->NastavText(1, QStringLiteral("Nová firma"));
    okno->chkZruseny->click();
    okno->cmdUlozit_Click();
    // Saving moves AktIDPODN to the inserted row, and the status query below relies on that.
    EXPECT_NE(AktIDPODN, iny);
    EXPECT_EQ(Stav(AktIDPODN), QStringLiteral("3"));
    EXPECT_EQ(StavyPrevadzok(iny), QStringList{QStringLiteral("1")});
    // View mode; an empty establishments list whose "Vložiť" is open to a user who may change.
    EXPECT_TRUE(okno->Zobraz);
    EXPECT_FALSE(okno->cmdUlozit->isEnabled());
    EXPECT_EQ(platform::ui::plainCaption(okno->cmdZrusit->text()), QStringLiteral("Ukončiť"));
    EXPECT_TRUE(okno->cmdVlozit_1->isEnabled());
    EXPECT_FALSE(okno->cmdOpravit_1->isEnabled());
    // An empty list still has two rows, the heading and one blank row, so a row count of 2 does
    // not by itself mean that an establishment is listed.
    EXPECT_EQ(okno->mshfgPrev->rows(), 2);
    // A click on the status box in view mode leaves it as stored.
    okno->chkZruseny->click();
    EXPECT_TRUE(okno->chkZruseny->isChecked());
    EXPECT_EQ(Zamky(), 0);
}

TEST_P(PodnDetTest, SeatBoxesOfAnEntityFromTheOffice) {
    for (const bool vlastny : {false, true}) {
        const qint32 id = Podnik(QStringLiteral("1"), vlastny);
        frmPODN_DET* okno = Otvor(Rezim::Uprav, id);
        ASSERT_TRUE(okno);
        for (int i = 0; i < podnik::kPocetPoli; ++i) {
            // Boxes 0, 1, 3, 4 and 5 are read-only when VLASTNY is false. The other boxes stay
            // open in both passes, and with VLASTNY true no box is read-only.
            const bool sidlo = i == 0 || i == 1 || i == 3 || i == 4 || i == 5;
            // Box 8 is a multi-line edit. QPlainTextEdit and QLineEdit each have their own
            // isReadOnly and neither derives from the other, so the cast has to follow the index.
            const bool citatelne = i == 8
                                       ? static_cast<QPlainTextEdit*>(okno->Pole(i))->isReadOnly()
                                       : static_cast<QLineEdit*>(okno->Pole(i))->isReadOnly();
            EXPECT_EQ(citatelne, sidlo && !vlastny) << "box " << i << " vlastny " << vlastny;
        }
        // Box 7 is stored in TELEFON and is open in both passes, so the save has something to
        // change while FIRMA and VLASTNY must come back untouched.
        okno->NastavText(7, QStringLiteral("02 123"));
        okno->cmdUlozit_Click();
        const auto rs = db().query(
            QStringLiteral("SELECT VLASTNY, FIRMA, TELEFON FROM PODN WHERE IDPODN = ?"), {id});
        EXPECT_EQ(rs.value(0, QStringLiteral("VLASTNY")).toBool(), vlastny);
        EXPECT_EQ(rs.text(0, QStringLiteral("FIRMA")), QStringLiteral("Firma s.r.o."));
        EXPECT_EQ(rs.text(0, QStringLiteral("TELEFON")), QStringLiteral("02 123"));
        okno->unload();
    }
}

TEST_P(PodnDetTest, FirstLetterCapitalised) {
    // Only the first character may change. Ľ shows that letters outside ASCII are covered, a
    // leading digit has no capital and leaves the a behind it alone, and an empty text stays
    // empty.
    const struct {
        QString vstup, vystup;
    } pripady[] = {{QStringLiteral("žilina"), QStringLiteral("Žilina")},
                   {QStringLiteral("ľ"), QStringLiteral("Ľ")},
                   {QStringLiteral("Abc"), QStringLiteral("Abc")},
                   {QStringLiteral("1a"), QStringLiteral("1a")},
                   {QString(), QString()}};
    for (const auto& p : pripady) EXPECT_EQ(editing::VelkePrvePismeno(p.vstup), p.vystup);

    // A stored street in lower case is shown, and saved, with a capital.
    const qint32 id = Podnik(QStringLiteral("1"), true, QStringLiteral("hlavná 5"));
    frmPODN_DET* okno = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->Text(3), QStringLiteral("Hlavná 5"));
    auto* obec = static_cast<QLineEdit*>(okno->Pole(4));
    obec->clear();
    Pis(obec, QStringLiteral("čadca"));
    EXPECT_EQ(obec->text(), QStringLiteral("Čadca"));
    EXPECT_EQ(obec->cursorPosition(), 5);
    // With the cursor behind Č, Backspace leaves "adca" and the handler makes it "Adca". The
    // cursor must stay at 0: setText alone would move it to the end, position 4, and the next
    // letter would land there.
    obec->setCursorPosition(1);
    QTest::keyClick(obec, Qt::Key_Backspace);  // the capital goes; the next letter becomes one
    EXPECT_EQ(obec->text(), QStringLiteral("Adca"));
    EXPECT_EQ(obec->cursorPosition(), 0);
    // These boxes keep what is typed, unlike the street in box 3 and the town in box 4, which get
    // a capital.
    for (int i : {0, 1, 5, 7}) {
        auto* box = static_cast<QLineEdit*>(okno->Pole(i));
        box->clear();
        Pis(box, QStringLiteral("ab"));
        EXPECT_EQ(box->text(), QStringLiteral("ab")) << "box " << i;
    }
    // The loop left "ab" in box 1, the business name, so the save passes the check for a blank
    // name.
    okno->cmdUlozit_Click();
    EXPECT_EQ(db().query(QStringLiteral("SELECT FULICA FROM PODN WHERE IDPODN = ?"), {id})
                  .text(0, QStringLiteral("FULICA")),
              QStringLiteral("Hlavná 5"));
}

TEST_P(PodnDetTest, BusinessNameOfBlanksIsRefusedBeforeAnyLock) {
    frmPODN_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    // Three blanks rather than an empty box: the check has to ignore white space, not just compare
    // with an empty text.
    okno->NastavText(1, QStringLiteral("   "));
    okno->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Zadajte obchodné meno podnikateľského subjektu!")});
    // The name is checked before the save asks for its lock, so SEMAFT has no rows at all. The
    // window stays in new mode and the name can be corrected.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT")), 0);
    EXPECT_TRUE(okno->Novy);
}

// A save that fails writes nothing: the cascade goes back with the entity row, and a new row's
// table lock is handed back at once, so that a second "Uložiť" inserts exactly one row.
TEST_P(PodnDetTest, FailedSaveWritesNothing) {
    const qint32 id = Podnik(QStringLiteral("1"));
    Prevadzka(id, QStringLiteral("Dlhá 1"), QStringLiteral("1"));
    // From here a PODN row with TELEFON 999 is refused by the database until Neodmietaj lifts it.
    // The failure thus comes after the window's own checks have passed, in the middle of the save.
    Odmietaj(QStringLiteral("PODN"), QStringLiteral("TELEFON"), QStringLiteral("999"));

    frmPODN_DET* uprava = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(uprava);
    // The tick asks for the cascade and 999 makes the entity row fail. If the two were committed
    // separately, the establishment could end up as 3 under an entity that is still 1.
    uprava->chkZruseny->click();
    uprava->NastavText(7, QStringLiteral("999"));
    uprava->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(StavyPrevadzok(id), QStringList{QStringLiteral("1")});
    EXPECT_EQ(Stav(id), QStringLiteral("1"));
    EXPECT_TRUE(uprava->Uprav);  // still editing, with its record lock
    uprava->unload();
    EXPECT_EQ(Zamky(), 0);

    env_.messages.clear();
    frmPODN_DET* nove = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(nove);
    nove->NastavText(1, QStringLiteral("Nová"));
    nove->NastavText(7, QStringLiteral("999"));
    nove->cmdUlozit_Click();
    EXPECT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN WHERE FIRMA = 'Nová'")), 0);
    // A new entity has no record of its own to keep locked, so unlike the failed edit above the
    // count is zero while the window is still open.
    EXPECT_EQ(Zamky(), 0);
    EXPECT_TRUE(nove->Novy);
    Neodmietaj(QStringLiteral("PODN"));
    // The same window saves again with the same typed values. A first attempt that had left a row
    // behind would make the count 2.
    nove->cmdUlozit_Click();
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN WHERE FIRMA = 'Nová'")), 1);
    EXPECT_EQ(Zamky(), 0);
}

// In Slovak, č sorts after c, and ch is a letter of its own after h, which gives Cesta, Čierna,
// Hlavná, Chmeľová. Plain code point order would give Cesta, Chmeľová, Hlavná, Čierna, so the list
// cannot pass by comparing raw characters.
TEST_P(PodnDetTest, EstablishmentsListInSlovakStreetOrderWithMarkers) {
    const qint32 id = Podnik(QStringLiteral("1"));
    Prevadzka(id, QStringLiteral("Hlavná 1"), QStringLiteral("1"), true);
    Prevadzka(id, QStringLiteral("Chmeľová 2"), QStringLiteral("3"));
    Prevadzka(id, QStringLiteral("Cesta 3"), QStringLiteral("A"));
    Prevadzka(id, QStringLiteral("Čierna 4"), QVariant());
    frmPODN_DET* okno = Otvor(Rezim::Zobraz, id);
    ASSERT_TRUE(okno);
    FlexGrid* g = okno->mshfgPrev;
    ASSERT_EQ(g->rows(), 5);
    QStringList ulice;
    for (int r = 1; r < g->rows(); ++r) ulice << g->textMatrix(r, 3);
    EXPECT_EQ(ulice, QStringList({QStringLiteral("Cesta 3"), QStringLiteral("Čierna 4"),
                                  QStringLiteral("Hlavná 1"), QStringLiteral("Chmeľová 2")}));
    // Numbered by displayed row, not by insertion. Row 1 is Cesta 3 with status A, hence the
    // envelope. Row 2 is Čierna 4 with Null and row 4 is Chmeľová 2 with 3, and both get the
    // cross. Row 3 is Hlavná 1, the one inserted with VLASTNY true, hence the pencil; its status 1
    // gives no status marker and no grey.
    const struct {
        int riadok;
        RowMarker povod, stav;
        bool sedy;
    } ocakavane[] = {{1, RowMarker::None, RowMarker::Envelope, true},
                     {2, RowMarker::None, RowMarker::Cross, true},
                     {3, RowMarker::Pencil, RowMarker::None, false},
                     {4, RowMarker::None, RowMarker::Cross, true}};
    for (const auto& o : ocakavane) {
        EXPECT_EQ(g->cellPicture(o.riadok, 0), o.povod) << o.riadok;
        EXPECT_EQ(g->cellPicture(o.riadok, 1), o.stav) << o.riadok;
        EXPECT_EQ(g->isCellGrey(o.riadok, 5), o.sedy) << o.riadok;
    }
    // Column 4 carries the IDPREV key and is hidden by its zero width. The delete test finds its
    // rows by this column.
    EXPECT_EQ(g->colWidthTwips(4), 0);
    EXPECT_EQ(g->textMatrix(0, 5), QStringLiteral("Názov prevádzky"));

    // Choosing a row enables all four buttons; a reader gets only "Rozhodnutia".
    emit g->rowClicked(3, Qt::LeftButton);
    for (QPushButton* b :
         {okno->cmdZobrazit_1, okno->cmdVlozit_1, okno->cmdOpravit_1, okno->cmdOdstranit_1})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // The rights change under an open window, and the next choice of a row has to apply them; the
    // buttons enabled by the earlier click must not stay that way.
    PouzPrava = QStringLiteral("C");
    emit g->rowClicked(3, Qt::LeftButton);
    EXPECT_TRUE(okno->cmdZobrazit_1->isEnabled());
    EXPECT_FALSE(okno->cmdVlozit_1->isEnabled());
    EXPECT_FALSE(okno->cmdOdstranit_1->isEnabled());
}

TEST_P(PodnDetTest, EmptyListChoosesNothing) {
    frmPODN_DET* okno = Otvor(Rezim::Zobraz, Podnik(QStringLiteral("1")));
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->mshfgPrev->rows(), 2);
    // Row 1 is the blank row of an empty list. There is no establishment behind it, so choosing it
    // must not enable the buttons that need one; inserting needs no chosen row.
    emit okno->mshfgPrev->rowClicked(1, Qt::LeftButton);
    EXPECT_FALSE(okno->cmdZobrazit_1->isEnabled());
    EXPECT_TRUE(okno->cmdVlozit_1->isEnabled());
}

// Deleting an establishment: refused with decisions (also one that appears while the question
// is open), No changes nothing, and the record lock is always handed back.
TEST_P(PodnDetTest, DeletingAnEstablishment) {
    const qint32 id = Podnik(QStringLiteral("1"));
    const qint32 sRozh = Prevadzka(id, QStringLiteral("A 1"), QStringLiteral("1"));
    const qint32 volna = Prevadzka(id, QStringLiteral("B 2"), QStringLiteral("1"));
    db().execute(QStringLiteral("INSERT INTO ROZH (IDPREV) VALUES (?)"), {sRozh});
    frmPODN_DET* okno = Otvor(Rezim::Zobraz, id);
    ASSERT_TRUE(okno);
    // Chooses a row by its key, because the row number depends on the street order and on what has
    // been deleted. When the key is not listed nothing is emitted, and the earlier choice stands.
    const auto zvol = [&](qint32 prev) {
        for (int r = 1; r < okno->mshfgPrev->rows(); ++r)
            if (okno->mshfgPrev->textMatrix(r, 4) == QString::number(prev))
                emit okno->mshfgPrev->rowClicked(r, Qt::LeftButton);
    };
    const QString otazka = QStringLiteral("Naozaj chcete odstrániť prevádzku z evidencie?");
    const QString maRozh = QStringLiteral(
        "Nemôžete odstrániť prevádzku z evidencie, pretože má ešte evidované rozhodnutia!");

    zvol(sRozh);
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit_Click();
    // The question comes first even for an establishment with decisions, and the refusal follows
    // only after Yes.
    EXPECT_EQ(env_.messages.texts(), QStringList({otazka, maRozh}));
    EXPECT_EQ(Zamky(), 0);

    env_.messages.clear();
    zvol(volna);
    // No answer is queued, and the question then counts as refused.
    okno->cmdOdstranit_Click();  // answered No
    EXPECT_EQ(env_.messages.texts(), QStringList{otazka});
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV")), 2);
    EXPECT_EQ(Zamky(), 0);

    env_.messages.clear();
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("PREV"), volna, true));  // another workstation edits
    okno->cmdOdstranit_Click();
    // The busy message stands alone: the record lock is tried before the question, so the user is
    // not asked about a delete that cannot go ahead.
    EXPECT_EQ(env_.messages.texts(),
              QStringList{QStringLiteral("Tento záznam je upravovaný iným používateľom!\r\n"
                                         "          Pokúste sa ho odstrániť neskôr")});
    // Released here, or the deletes below would stop at the busy message as well.
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("PREV"), volna, false));

    // A decision saved while the question is open blocks the delete.
    db().execute(QStringLiteral("INSERT INTO ROZH (IDPREV) VALUES (?)"), {volna});
    env_.messages.clear();
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit_Click();
    EXPECT_EQ(env_.messages.texts(), QStringList({otazka, maRozh}));
    // Removed again so that the next delete gets past the decision check and fails in the database
    // instead.
    db().execute(QStringLiteral("DELETE FROM ROZH WHERE IDPREV = ?"), {volna});

    // A delete that fails is reported and hands the lock back.
    Odmietaj(QStringLiteral("PREV"), QStringLiteral("ULICA"), QStringLiteral("B 2"));
    env_.messages.clear();
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit_Click();
    // The question and the report of the failure; only their number is checked, not the wording.
    EXPECT_EQ(env_.messages.boxes.size(), 2);
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV WHERE IDPREV = ?"), {volna}), 1);
    EXPECT_EQ(Zamky(), 0);
    Neodmietaj(QStringLiteral("PREV"));

    env_.messages.clear();
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit_Click();
    EXPECT_EQ(env_.messages.texts(), QStringList{otazka});
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV WHERE IDPREV = ?"), {volna}), 0);
    // Here the second row is real: the heading and A 1, which its decision has kept. Deleting also
    // clears the choice, so Odstrániť is off again until another row is chosen.
    EXPECT_EQ(okno->mshfgPrev->rows(), 2);
    EXPECT_FALSE(okno->cmdOdstranit_1->isEnabled());
    EXPECT_TRUE(okno->cmdVlozit_1->isEnabled());
    EXPECT_EQ(Zamky(), 0);
}

TEST_P(PodnDetTest, ReaderCannotChangeThroughAnyHandler) {
    const qint32 id = Podnik(QStringLiteral("1"));
    const qint32 prev = Prevadzka(id, QStringLiteral("A 1"), QStringLiteral("1"));
    PouzPrava = QStringLiteral("C");
    // For a reader the new and edit modes give no window at all; only viewing opens one.
    EXPECT_EQ(Otvor(Rezim::Novy, 0), nullptr);
    EXPECT_EQ(Otvor(Rezim::Uprav, id), nullptr);
    frmPODN_DET* okno = Otvor(Rezim::Zobraz, id);
    ASSERT_TRUE(okno);
    // A row is chosen and Yes is queued, so neither a missing choice nor the answer can be what
    // keeps the establishment; the handler has to check the rights itself.
    emit okno->mshfgPrev->rowClicked(1, Qt::LeftButton);
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit_Click();
    okno->Novy = true;  // even a window forced into new mode saves nothing
    okno->Zobraz = false;
    okno->NastavText(1, QStringLiteral("Iná"));
    okno->cmdUlozit_Click();
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PREV WHERE IDPREV = ?"), {prev}), 1);
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN")), 1);
    EXPECT_EQ(Zamky(), 0);
}

TEST_P(PodnDetTest, CancelAndKeysAndLocksHeldAtTheEnd) {
    const qint32 id = Podnik(QStringLiteral("1"));
    frmPODN_DET* okno = Otvor(Rezim::Uprav, id);
    ASSERT_TRUE(okno);
    EXPECT_EQ(editing::PocetDrzanychZamkov(), 1);

    // Ctrl+Tab goes round the upper tabs; Ctrl+Shift+Tab selects nothing.
    okno->tbsPodn->setCurrentIndex(1);
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::sendEvent(okno->Pole(9), &ctrlTab);
    EXPECT_EQ(okno->tbsPodn->currentIndex(), 0);
    // Qt reports Shift+Tab as Key_Backtab, so the reverse combination arrives with that code and
    // not with Key_Tab.
    QKeyEvent spat(QEvent::KeyPress, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::sendEvent(okno->Pole(1), &spat);
    EXPECT_EQ(okno->tbsPodn->currentIndex(), 0);

    // Cancel answered No keeps the typing; Yes shows the stored row and frees the lock.
    okno->NastavText(7, QStringLiteral("123"));
    okno->cmdZrusit_Click();
    EXPECT_EQ(okno->Text(7), QStringLiteral("123"));
    EXPECT_TRUE(okno->Uprav);
    env_.messages.answer(MsgResult::Yes);
    okno->cmdZrusit_Click();
    // Podnik stores no TELEFON, so going back to the stored row empties the box.
    EXPECT_EQ(okno->Text(7), QString());
    EXPECT_TRUE(okno->Zobraz);
    EXPECT_EQ(platform::ui::plainCaption(okno->cmdZrusit->text()), QStringLiteral("Ukončiť"));
    EXPECT_EQ(Zamky(), 0);
    EXPECT_EQ(editing::PocetDrzanychZamkov(), 0);
    QTest::keyClick(okno, Qt::Key_Escape);  // Esc presses "Ukončiť"
    EXPECT_TRUE(okno->isUnloaded());
    // The opener is enabled again once and is not asked to refresh, because the cancelled edit
    // stored nothing.
    EXPECT_EQ(otvarac_->povolForm, 1);
    EXPECT_EQ(otvarac_->aktualizuj, 0);

    // "Zmena používateľa" closes every window: the locks go with them.
    ASSERT_TRUE(Otvor(Rezim::Uprav, id));
    EXPECT_EQ(Zamky(), 1);
    platform::ui::FormRegistry::unloadAllExcept(nullptr);
    EXPECT_EQ(Zamky(), 0);
    EXPECT_EQ(editing::PocetDrzanychZamkov(), 0);

    // What an open window holds when the program ends is handed back.
    otvarac_ = new testing_support::StubOtvarac();
    otvarac_->load();
    ASSERT_TRUE(Otvor(Rezim::Uprav, id));
    EXPECT_EQ(Zamky(), 1);
    // The window is still open and is not unloaded first, so the lock is given back through the
    // register of held locks and not by the window's own closing.
    editing::UvolniDrzaneZamky();
    EXPECT_EQ(Zamky(), 0);
}

// A new entity by keyboard alone: the focus in the first box, Tab in the order on screen,
// Ctrl+Tab into the other tab's first box, Enter saves (not in the note), Alt+K closes.
TEST_P(PodnDetTest, NewEntityByKeyboard) {
    frmPODN_DET* okno = Otvor(Rezim::Novy, 0);
    ASSERT_TRUE(okno);
    ASSERT_TRUE(testing_support::Aktivuj(okno));
    EXPECT_EQ(okno->focusWidget(), okno->Pole(0));
    // Only the first eight stops are compared. Box 2 is not among them because it sits on the
    // other tab page, where the Ctrl+Tab below lands.
    EXPECT_EQ(testing_support::ZastaveniaTab(okno).mid(0, 8),
              (QStringList{"txtPodn_0", "txtPodn_1", "txtPodn_3", "txtPodn_4", "txtPodn_5",
                           "txtPodn_7", "txtPodn_8", "chkZruseny"}));
    QTest::keyClicks(okno->Pole(0), QStringLiteral("87654321"));
    QTest::keyClick(okno->Pole(0), Qt::Key_Tab);
    EXPECT_EQ(okno->focusWidget(), okno->Pole(1));
    // keyClicks maps each character through a plain char to a key code, which suits the digits
    // above; the accented name goes in through Pis.
    Pis(okno->focusWidget(), QStringLiteral("Klávesnica s.r.o."));
    QTest::keyClick(okno->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(okno->tbsPodn->currentIndex(), 1);
    EXPECT_EQ(okno->focusWidget(), okno->Pole(2));
    QTest::keyClicks(okno->focusWidget(), QStringLiteral("Ing."));
    QTest::keyClick(okno->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(okno->focusWidget(), okno->Pole(0));

    okno->Pole(8)->setFocus();
    QTest::keyClick(okno->Pole(8), Qt::Key_Return);
    EXPECT_TRUE(okno->Novy) << "Enter in the note is a new line";
    QTest::keyClick(okno->Pole(7), Qt::Key_Return);
    ASSERT_TRUE(okno->Zobraz) << env_.messages.texts().join(u'\n').toStdString();
    // The box the Enter was typed in is read-only now: the focus is where a view opens.
    auto* tlacidlo = qobject_cast<QPushButton*>(okno->focusWidget());
    ASSERT_NE(tlacidlo, nullptr) << okno->focusWidget()->objectName().toStdString();
    EXPECT_TRUE(tlacidlo->isEnabled());
    // Matching all three values in one row shows that the boxes of both tab pages were saved
    // together, and the count of 1 that the two Enter presses did not save twice.
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN WHERE FIRMA = ? AND ICO = ? AND "
                                   "TITUL = ?"),
                    {QStringLiteral("Klávesnica s.r.o."), QStringLiteral("87654321"),
                     QStringLiteral("Ing.")}),
              1);
    EXPECT_TRUE(platform::ui::mnemonicProblems(okno).isEmpty())
        << platform::ui::mnemonicProblems(okno).join(u'\n').toStdString();
    // In view mode Alt+U saves nothing; Alt+K closes.
    EXPECT_FALSE(testing_support::AltPismeno(okno, 'u', okno->cmdUlozit));
    // Closing may delete the window, and QPointer then turns null. The null test has to come first
    // in the check below, so that isUnloaded is called only on a window that still exists.
    QPointer<frmPODN_DET> otvorene(okno);
    EXPECT_TRUE(testing_support::AltPismeno(okno, 'k', okno->cmdZrusit));
    EXPECT_TRUE(!otvorene || otvorene->isUnloaded());
}

// An edit cancelled from a box: the window turns into a view, and the focus leaves the box that
// became read-only.
TEST_P(PodnDetTest, CancelledEditLeavesTheFocusOnAUsableControl) {
    frmPODN_DET* okno = Otvor(Rezim::Uprav, Podnik(QStringLiteral("1")));
    ASSERT_TRUE(okno);
    ASSERT_TRUE(testing_support::Aktivuj(okno));
    okno->Pole(1)->setFocus();
    // Queued before the key, because Esc in an edit asks whether to drop the changes and the
    // answer must be waiting.
    env_.messages.answer(MsgResult::Yes);
    QTest::keyClick(okno->Pole(1), Qt::Key_Escape);
    ASSERT_TRUE(okno->Zobraz);
    QWidget* fokus = okno->focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_NE(fokus, okno->Pole(1));
    // Leaving box 1 is not enough: the focus could still be on another read-only box, where the
    // keyboard user would be stuck.
    EXPECT_TRUE(platform::ui::isTabStop(fokus)) << fokus->objectName().toStdString();
}

// A view opens with the focus on its first button, the boxes out of the tab order.
TEST_P(PodnDetTest, ViewOpensOnItsFirstButton) {
    frmPODN_DET* okno = Otvor(Rezim::Zobraz, Podnik(QStringLiteral("1")));
    ASSERT_TRUE(okno);
    auto* tlacidlo = qobject_cast<QPushButton*>(okno->focusWidget());
    ASSERT_NE(tlacidlo, nullptr);
    EXPECT_TRUE(tlacidlo->isEnabled());
    // Filtering by the common name prefix covers the boxes of both tab pages at once.
    EXPECT_TRUE(testing_support::ZastaveniaTab(okno).filter(QStringLiteral("txtPodn")).isEmpty());
}

// What a fast clerk types right after Alt+letter of "Vložiť" reaches the new establishment window
// whole, though the window reads the database before it shows.
TEST_P(PodnDetTest, KeysTypedWhileTheEstablishmentWindowOpensReachIt) {
    frmPODN_DET* okno = Otvor(Rezim::Zobraz, Podnik(QStringLiteral("1")));
    ASSERT_TRUE(okno);
    ASSERT_TRUE(testing_support::Aktivuj(okno));
    // The letter is read from the caption, so the test follows a change of mnemonic. A caption
    // without one gives a null character, which must not reach the key list below.
    const QChar vlozit = platform::ui::mnemonicOf(okno->cmdVlozit_1->text());
    ASSERT_FALSE(vlozit.isNull());
    // The shortcut and all eight letters of Predajna are queued in one list, shortcut first, so
    // the letters are already waiting while the new window loads. A letter lost or sent to the old
    // window would leave the text short of the 8 characters awaited.
    testing_support::ZaradKlavesy(testing_support::AltPismenoKlavesy(vlozit.toLatin1()) +
                                  testing_support::TextKlavesy(QStringLiteral("Predajna")));
    EXPECT_EQ(testing_support::NapisaneDoOkna(QStringLiteral("frmPREV_DET"), 8),
              QStringLiteral("Predajna"));
}

// Supplies the parameters for the TEST_P cases above; without it they would have nothing to run
// with.
OZAR_ON_BOTH_ENGINES(PodnDetTest);

}  // namespace
