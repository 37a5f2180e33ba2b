/*
 * Checks the kinds of decision, rows of CISELNIK whose codes are used in ROZH, through the druhy
 * functions and through the window frmCIS_ROZ driven by clicks and keys. The functions return a
 * Vysledok or throw, and the window turns a refusal into a message, which env_ collects. Answers
 * to questions and file choices are queued in env_ and must be there before the click that asks.
 * The fixture fills both tables before each test, and several tests rely on exactly those codes. A
 * small listener window counts how often open decision windows are told to refresh.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/services/Globals.h"
#include "editing/kinds/DruhyRozhodnuti.h"
#include "editing/kinds/SledovanieDruhov.h"
#include "editing/kinds/frmCIS_ROZ.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PanelStatusBar.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/Okna.h"
#include "support/QStringPrinter.h"

using druhy::Vysledok;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;

namespace {

const QString kDuplicitny =
    QStringLiteral("Zadaný kód rozhodnutia je už priradený inému rozhodnutiu!");
// Appears as the second box, after the user has already agreed to the delete.
const QString kPouzivany = QStringLiteral(
    "Nemôžete odstrániť zvolenú položku, pretože v databáze sú ešte uložené rozhodnutia tohto "
    "druhu!");
const QString kOtazka = QStringLiteral("Naozaj chcete odstrániť danú položku z databázy?");

// A decision window as the kinds window sees it.
class OknoRozhodnutia : public platform::ui::Form, public SledovanieDruhov {
public:
    // It carries the name of the decision window and implements SledovanieDruhov, so the kinds
    // window can notify it like a real one.
    OknoRozhodnutia() : Form(QStringLiteral("frmROZH_DET")) {}
    void AktualizaciaCbo() override { ++aktualizacie; }
    // One more for each notification: it must stay 0 through refusals and be exactly 1 after one
    // successful change.
    int aktualizacie = 0;
};

// Common ground of the tests: four kinds, three decisions and a user with the right to change
// them.
class Kinds : public testing_support::ConnGlobTest {
protected:
    // The codes are picked to expose pattern matching. "*" and "a?" look like wildcards, and the
    // decision "**" has no kind of its own, so a rename of "*" that treated it as a pattern would
    // carry "**" along. The templates include both an empty text and NULL.
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        PouzPrava = QStringLiteral("Z");
        for (const char* row : {"('01', 'Povolenie', 'povolenie.doc')", "('*', 'Hviezdička', '')",
                                "('a?', 'Zmena', 'zmena.doc')", "('AB', 'Čistenie', NULL)"})
            db_->conn().execute(
                QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT, SABLONA) VALUES ") + row);
        rozhodnutie("01");
        rozhodnutie("*");
        rozhodnutie("**");
    }
    // The tests do not delete their windows, so they are released here, before the base class
    // tears down. Deferred deletes have to be sent by hand because no event loop runs at this
    // point. PouzPrava is global and would otherwise leak into the next test.
    void TearDown() override {
        testing_support::UvolniVsetkyOkna();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConnGlobTest::TearDown();
        PouzPrava.clear();
    }
    void rozhodnutie(const QString& druh) {
        db_->conn().execute(QStringLiteral("INSERT INTO ROZH (IDPREV, DRUH_ROZH) VALUES (1, ?)"),
                            {druh});
    }
    // Counts the rows returned, so the SQL must select the rows themselves; a SELECT COUNT(*)
    // would give 1 whatever the number.
    int pocet(const QString& sql, const QVariantList& params = {}) {
        return db_->conn().query(sql, params).recordCount();
    }
    int rozhodnutiaDruhu(const QString& druh) {
        return pocet(QStringLiteral("SELECT IDROZH FROM ROZH WHERE DRUH_ROZH = ?"), {druh});
    }
    frmCIS_ROZ* otvor() {
        auto* okno = new frmCIS_ROZ();
        okno->load();
        okno->showModeless(nullptr);
        return okno;
    }
    // Row 0 is the heading, so the search starts at 1. The code in column 1 is compared exactly,
    // case included; -1 means it is not listed.
    int riadok(frmCIS_ROZ* okno, const QString& kod) {
        for (int r = 1; r < okno->mshfgCIS->rows(); ++r)
            if (okno->mshfgCIS->textMatrix(r, 1) == kod) return r;
        return -1;
    }
    // A failed ASSERT here leaves just this helper, and the calling test goes on with nothing
    // chosen.
    void zvol(frmCIS_ROZ* okno, const QString& kod) {
        const int r = riadok(okno, kod);
        ASSERT_GT(r, 0) << kod.toStdString();
        // A click on the row, as the user chooses it.
        auto* grid = okno->mshfgCIS;
        // The model has no heading row, so grid row r is model row r - 1.
        const QModelIndex index = grid->model()->index(r - 1, 2);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    testing_support::AppEnv env_;
};

}  // namespace

TEST_P(Kinds, CodesAreExactAndUniqueAcrossConnections) {
    auto& a = db_->conn();
    // A second connection plays the other workstation.
    auto b = db_->connect();
    EXPECT_EQ(druhy::Vloz(a, {"XY", "Nový", "n.doc"}), Vysledok::Ulozene);
    // Another workstation sees the code taken, whichever way it tries to use it.
    EXPECT_EQ(druhy::Vloz(*b, {"XY", "Iný", ""}), Vysledok::Duplicitny);
    // Renaming a kind to a taken code is refused in the same way as adding it, and the decisions
    // of "01" stay where they are.
    EXPECT_EQ(druhy::Uprav(*b, "01", {"XY", "Povolenie", ""}), Vysledok::Duplicitny);
    EXPECT_EQ(rozhodnutiaDruhu("01"), 1);  // the refused rename moved nothing
    // The unique index decides even when the check before it saw nothing.
    EXPECT_THROW(b->execute("INSERT INTO CISELNIK (KOD) VALUES ('XY')"), platform::AppError);
    // Blanks are a code; a wildcard means only itself.
    EXPECT_EQ(druhy::Vloz(a, {" ", "", ""}), Vysledok::Ulozene);
    // "a" is a prefix of "a?" but not a kind, and "%" would match every row if the lookup used
    // LIKE.
    EXPECT_TRUE(druhy::Existuje(a, "*"));
    EXPECT_FALSE(druhy::Existuje(a, "a"));
    EXPECT_FALSE(druhy::Existuje(a, "%"));
}

TEST_P(Kinds, CodeChangeRenamesItsDecisionsOnly) {
    auto& c = db_->conn();
    // Of the decisions "01", "*" and "**", just the middle one moves to "ZZ".
    EXPECT_EQ(druhy::Uprav(c, "*", {"ZZ", "Hviezda", "h.doc"}), Vysledok::Ulozene);
    EXPECT_EQ(rozhodnutiaDruhu("ZZ"), 1);
    EXPECT_EQ(rozhodnutiaDruhu("**"), 1);  // not a pattern
    EXPECT_EQ(rozhodnutiaDruhu("*"), 0);
    // The code kept: the name changes, no decision does.
    EXPECT_EQ(druhy::Uprav(c, "01", {"01", "Povolenie prevádzky", "p.doc"}), Vysledok::Ulozene);
    EXPECT_EQ(rozhodnutiaDruhu("01"), 1);
    EXPECT_EQ(c.query("SELECT TEXT FROM CISELNIK WHERE KOD = '01'").text(0, "TEXT"),
              QStringLiteral("Povolenie prevádzky"));
}

TEST_P(Kinds, KindDeletedElsewhereIsReportedAndNothingChanges) {
    auto other = db_->connect();
    other->execute("DELETE FROM CISELNIK WHERE KOD = '01'");
    try {
        // A vanished kind is an exception with DB_E_NOROW, not a Vysledok. The counts below show
        // that the decisions were not left under "02", a code that no kind has.
        druhy::Uprav(db_->conn(), "01", {"02", "Povolenie", ""});
        FAIL() << "no error";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.number(), platform::db::DB_E_NOROW);
    }
    EXPECT_EQ(rozhodnutiaDruhu("01"), 1);
    EXPECT_EQ(rozhodnutiaDruhu("02"), 0);
}

TEST_P(Kinds, KindInUseIsNotDeleted) {
    auto& c = db_->conn();
    EXPECT_EQ(druhy::Odstran(c, "01"), Vysledok::Pouzivany);
    EXPECT_TRUE(druhy::Existuje(c, "01"));
    // No decision uses "a?", so this one goes.
    EXPECT_EQ(druhy::Odstran(c, "a?"), Vysledok::Ulozene);
    EXPECT_FALSE(druhy::Existuje(c, "a?"));
    // A decision save holding the kind sees it; a deleted kind cannot be held.
    c.begin();
    EXPECT_TRUE(druhy::ZamkniDruh(c, "AB"));
    EXPECT_FALSE(druhy::ZamkniDruh(c, "a?"));
    c.rollback();
}

TEST_P(Kinds, WindowListsTheKindsAndShowsTheChosenRow) {
    auto* okno = otvor();
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Druhy rozhodnutí"));
    EXPECT_EQ(okno->mshfgCIS->textMatrix(0, 2), QStringLiteral("Druh rozhodnutia"));
    // Slovak order of the names: "Č" after "C", "ch"-free names here.
    QStringList nazvy;
    for (int r = 1; r < okno->mshfgCIS->rows(); ++r) nazvy << okno->mshfgCIS->textMatrix(r, 2);
    // Ordered by character code, "Čistenie" would come last, behind "Zmena"; the Slovak order puts
    // it first.
    EXPECT_EQ(nazvy, (QStringList{"Čistenie", "Hviezdička", "Povolenie", "Zmena"}));
    // Every column in sight at the font in use, "Šablóna" included.
    QCoreApplication::processEvents();
    // Pending events are handled first so that the columns have their final widths. A maximum of 0
    // means there is nothing to scroll to.
    EXPECT_EQ(okno->mshfgCIS->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(platform::ui::plainCaption(okno->cmdZrusit->text()), QStringLiteral("Ukončiť"));
    EXPECT_TRUE(okno->cmdVlozit->isEnabled());
    EXPECT_FALSE(okno->cmdOpravit->isEnabled());
    EXPECT_TRUE(okno->txtKod->text().isEmpty());  // nothing chosen at load

    zvol(okno, "a?");
    EXPECT_EQ(okno->txtKod->text(), QStringLiteral("a?"));
    EXPECT_EQ(okno->txtDruh->text(), QStringLiteral("Zmena"));
    EXPECT_EQ(okno->txtSablona->text(), QStringLiteral("zmena.doc"));
    EXPECT_TRUE(okno->cmdOpravit->isEnabled());
    EXPECT_TRUE(okno->cmdOdstranit->isEnabled());
    // Choosing a row shows its values but does not open them for editing; that takes cmdOpravit.
    EXPECT_FALSE(okno->txtKod->isEnabled());

    // The keyboard chooses the selected row as well.
    okno->mshfgCIS->setFocus();
    // One row up from "Zmena" in the sorted list is "Povolenie", whose code is "01".
    QTest::keyClick(okno->mshfgCIS, Qt::Key_Up);
    EXPECT_EQ(okno->txtDruh->text(), QStringLiteral("Povolenie"));
    EXPECT_EQ(okno->txtKod->text(), QStringLiteral("01"));
}

TEST_P(Kinds, ReaderBrowsesButChangesNothing) {
    // Replaces the "Z" from SetUp before the window opens.
    PouzPrava = QStringLiteral("C");
    auto* okno = otvor();
    // A row is chosen first because the edit and delete buttons are grey without one for every
    // user; only then does the check say something about the right.
    zvol(okno, "01");
    EXPECT_EQ(okno->txtDruh->text(), QStringLiteral("Povolenie"));
    for (QPushButton* b : {okno->cmdVlozit, okno->cmdOpravit, okno->cmdOdstranit})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_P(Kinds, NewKindIsSavedAndOpenDecisionWindowsFollow) {
    auto* rozhodnutie = new OknoRozhodnutia();
    rozhodnutie->load();
    auto* okno = otvor();
    okno->cmdVlozit->click();
    EXPECT_TRUE(okno->txtKod->isEnabled());
    // The list is blocked while a kind is being entered, so another row cannot be chosen over the
    // unsaved values.
    EXPECT_FALSE(okno->mshfgCIS->isEnabled());
    EXPECT_EQ(platform::ui::plainCaption(okno->cmdZrusit->text()), QStringLiteral("Zrušiť"));

    struct Refusal {
        const char* kod;
        QString message;
        MsgIcon icon;
    };
    const Refusal refusals[] = {
        {"", "Musíte zadať kód vyjadrenia!", MsgIcon::Critical},
        {"a\"", "Kód vyjadrenia obsahuje nepovolené znaky", MsgIcon::Information},
        {"b'", "Kód vyjadrenia obsahuje nepovolené znaky", MsgIcon::Information},
        {"AB", kDuplicitny, MsgIcon::Critical},
    };
    // All four refusals use the same window one after another, which works because a refused save
    // leaves it in new mode.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.kod);
        env_.messages.clear();
        okno->txtKod->setText(QString::fromUtf8(r.kod));
        okno->cmdUlozit->click();
        ASSERT_EQ(env_.messages.boxes.size(), 1);
        EXPECT_EQ(env_.messages.lastText(), r.message);
        EXPECT_EQ(env_.messages.boxes[0].icon, r.icon);
        EXPECT_TRUE(okno->cmdUlozit->isEnabled());  // still in new mode
    }
    EXPECT_EQ(rozhodnutie->aktualizacie, 0);

    env_.messages.clear();
    okno->txtKod->setText("N1");
    okno->txtDruh->setText("Nový druh");
    // Only the file name is kept as the template: the folders are dropped and the dot inside the
    // name survives, giving "nove.rozh.doc".
    env_.messages.answerFile("/srv/sablony/nove.rozh.doc");
    okno->cmdCesta->click();
    EXPECT_EQ(okno->txtSablona->text(), QStringLiteral("nove.rozh.doc"));
    okno->cmdUlozit->click();
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
    EXPECT_EQ(
        db_->conn().query("SELECT TEXT, SABLONA FROM CISELNIK WHERE KOD = 'N1'").text(0, "SABLONA"),
        QStringLiteral("nove.rozh.doc"));
    EXPECT_GT(riadok(okno, "N1"), 0);
    // One save gives one notification; the four refusals before it gave none.
    EXPECT_EQ(rozhodnutie->aktualizacie, 1);
    EXPECT_FALSE(okno->cmdUlozit->isEnabled());
    EXPECT_FALSE(okno->txtKod->isEnabled());
    EXPECT_EQ(okno->txtKod->text(), QStringLiteral("N1"));  // the saved values stay shown
    EXPECT_EQ(platform::ui::plainCaption(okno->cmdZrusit->text()), QStringLiteral("Ukončiť"));
}

TEST_P(Kinds, EditRenamesDecisionsAndCancelWritesNothing) {
    auto* okno = otvor();
    zvol(okno, "01");
    okno->cmdOpravit->click();
    okno->txtKod->setText("02");
    okno->cmdUlozit->click();
    EXPECT_TRUE(env_.messages.boxes.isEmpty());
    EXPECT_EQ(rozhodnutiaDruhu("02"), 1);
    EXPECT_EQ(rozhodnutiaDruhu("01"), 0);

    // Chosen again by its code, as the edit of "01" has ended.
    zvol(okno, "AB");
    okno->cmdOpravit->click();
    okno->txtDruh->setText("Zmenené");
    // The same button has two roles: during an edit it drops the changes and leaves the window
    // open, and outside an edit it closes the window.
    okno->cmdZrusit->click();
    EXPECT_TRUE(okno->txtDruh->text().isEmpty());
    EXPECT_FALSE(okno->txtDruh->isEnabled());
    EXPECT_EQ(db_->conn().query("SELECT TEXT FROM CISELNIK WHERE KOD = 'AB'").text(0, "TEXT"),
              QStringLiteral("Čistenie"));
    EXPECT_FALSE(okno->isUnloaded());
    okno->cmdZrusit->click();  // "Ukončiť" closes
    EXPECT_TRUE(okno->isUnloaded());
}

TEST_P(Kinds, DeleteAsksAndRefusesAKindInUse) {
    auto* rozhodnutie = new OknoRozhodnutia();
    rozhodnutie->load();
    auto* okno = otvor();

    zvol(okno, "01");
    env_.messages.answer(MsgResult::No);
    okno->cmdOdstranit->click();
    EXPECT_EQ(env_.messages.texts(), QStringList{kOtazka});
    // Answering No also drops the choice, which is why the row is chosen again before the next
    // attempt.
    EXPECT_FALSE(okno->cmdOpravit->isEnabled());
    EXPECT_FALSE(okno->cmdOdstranit->isEnabled());
    EXPECT_TRUE(druhy::Existuje(db_->conn(), "01"));

    zvol(okno, "01");
    env_.messages.clear();
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit->click();
    // The question comes first and the use by a decision is found afterwards, so both boxes appear
    // in this order.
    EXPECT_EQ(env_.messages.texts(), (QStringList{kOtazka, kPouzivany}));
    EXPECT_TRUE(druhy::Existuje(db_->conn(), "01"));
    EXPECT_EQ(rozhodnutie->aktualizacie, 0);

    zvol(okno, "a?");
    env_.messages.clear();
    env_.messages.answer(MsgResult::Yes);
    okno->cmdOdstranit->click();
    EXPECT_EQ(env_.messages.texts(), QStringList{kOtazka});
    EXPECT_FALSE(druhy::Existuje(db_->conn(), "a?"));
    EXPECT_EQ(riadok(okno, "a?"), -1);
    EXPECT_TRUE(okno->txtKod->text().isEmpty());
    // The refused delete did not notify the decision windows; this one did, once.
    EXPECT_EQ(rozhodnutie->aktualizacie, 1);
}

TEST_P(Kinds, EmptyListShowsOneBlankRowThatChoosesNothing) {
    db_->conn().execute("DELETE FROM CISELNIK");
    auto* okno = otvor();
    // The heading and one blank row: the grid does not shrink to the heading alone when there are
    // no kinds.
    EXPECT_EQ(okno->mshfgCIS->rows(), 2);
    auto* grid = okno->mshfgCIS;
    // Model row 0 is that blank row. Clicking it must not count as a choice, as there is no code
    // behind it to edit or delete.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 2)).center());
    EXPECT_FALSE(okno->cmdOpravit->isEnabled());
    EXPECT_TRUE(okno->txtKod->text().isEmpty());
}

OZAR_ON_BOTH_ENGINES(Kinds);
