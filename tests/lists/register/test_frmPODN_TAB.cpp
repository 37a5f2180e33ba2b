// The entity register window offscreen on both engines: list, markers, sort, quick search,
// detail panel, filter, delete under the record lock, the detail-window buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/locks/Zamky.h"
#include "core/mainwindow/MenuOkna.h"
#include "core/mainwindow/frmMain.h"
#include "core/services/Globals.h"
#include "editing/entity/frmPODN_DET.h"
#include "editing/protocol/DetailneOkno.h"
#include "lists/ListWindowTest.h"
#include "lists/Registracia.h"
#include "lists/common/Filter.h"
#include "lists/filter/frmPODN_VYH.h"
#include "lists/register/frmPODN_TAB.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PanelStatusBar.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/Klavesnica.h"
#include "support/Mriezka.h"
#include "support/WhenModal.h"

namespace {

using testing_support::SirkaStlpcov;

using platform::db::Provider;
using platform::ui::FlexGrid;
using platform::ui::MsgIcon;
using platform::ui::MsgResult;
using platform::ui::RowMarker;
using platform::ui::SortArrow;

// Answers like the scripted service, after running a step at the first question (another
// workstation acting while the user reads the question).
class MessagesWithStep : public platform::ui::ScriptedMessageService {
public:
    std::function<void()> step;
    platform::ui::MsgResult message(const QString& text, platform::ui::MsgIcon icon,
                                    platform::ui::MsgButtons buttons) override {
        if (step && buttons == platform::ui::MsgButtons::YesNo) std::exchange(step, nullptr)();
        return ScriptedMessageService::message(text, icon, buttons);
    }
};

class frmPODN_TABTest : public testing_support::ListWindowTest<frmPODN_TAB> {
protected:
    // The business names of the list, in grid order.
    QStringList Mena() {
        QStringList mena;
        for (int r = 1; r < Grid()->rows(); ++r) mena << Grid()->textMatrix(r, 4);
        return mena;
    }
    int Riadok(const QString& firma) { return Mena().indexOf(firma) + 1; }
    void Hlavicka(int stlpec) { emit Grid()->headerClicked(stlpec, Qt::LeftButton); }
    QString Box(int i) {
        QWidget* w = okno_->txtPodn[i];
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
    }
    int Pocet(const QString& sql) { return db_->conn().query(sql).value(0, 0).toInt(); }
    int Zamky() { return Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")); }
};

TEST_P(frmPODN_TABTest, LoadShowsListMarkersCountsAndModeOne) {
    frmPODN_TAB& okno = Otvor();
    EXPECT_EQ(okno.windowTitle(), NazovApl);
    EXPECT_EQ(Mena(), (QStringList{"Bez prevádzok", "Cyril", "Čierna", "Dvojník", "Dvojník", "Hrad",
                                   "Chata", "Kanova", "Nová doba", "SALA a.s.", "sala spol.",
                                   "Šaľa s.r.o.", "Trojka"}));
    EXPECT_EQ(okno.stbPODNTAB->panelText(2), QStringLiteral("Počet záznamov: 13"));
    EXPECT_EQ(Grid()->textMatrix(0, 4), QStringLiteral("Obchodné meno"));
    EXPECT_EQ(Grid()->colWidthTwips(4), 3060);
    EXPECT_EQ(Grid()->colWidthTwips(2), 0);
    EXPECT_EQ(Grid()->colWidthTwips(6), 0);
    // The grid's size follows the same font scale as its columns: they fit side by side.
    QApplication::processEvents();
    EXPECT_LE(SirkaStlpcov(Grid()), Grid()->viewport()->width());
    EXPECT_EQ(Grid()->horizontalScrollBar()->maximum(), 0);

    struct Znacky {
        const char* firma;
        RowMarker povod;
        RowMarker stav;
        bool sivy;
    };
    for (const Znacky& z : std::initializer_list<Znacky>{
             {"Šaľa s.r.o.", RowMarker::Pencil, RowMarker::None, false},
             {"SALA a.s.", RowMarker::None, RowMarker::Cross, true},        // "3"
             {"sala spol.", RowMarker::Pencil, RowMarker::Envelope, true},  // "A", own
             {"Čierna", RowMarker::None, RowMarker::Envelope, true},        // "a"
             {"Cyril", RowMarker::None, RowMarker::Cross, true},            // "2"
             {"Chata", RowMarker::Pencil, RowMarker::Cross, true},          // ""
             {"Hrad", RowMarker::None, RowMarker::Cross, true}}) {          // Null
        SCOPED_TRACE(z.firma);
        const int r = Riadok(QString::fromUtf8(z.firma));
        EXPECT_EQ(Grid()->cellPicture(r, 0), z.povod);
        EXPECT_EQ(Grid()->cellPicture(r, 1), z.stav);
        EXPECT_EQ(Grid()->isCellGrey(r, 4), z.sivy);
        EXPECT_EQ(Grid()->isCellGrey(r, 8), z.sivy);
    }
    EXPECT_TRUE(okno.cmdObnovit->isEnabled());
    EXPECT_TRUE(okno.cmdVlozit->isEnabled());
    EXPECT_FALSE(okno.cmdZobrazit->isEnabled());
    EXPECT_FALSE(okno.cmdOpravit->isEnabled());
    EXPECT_FALSE(okno.cmdOdstranit->isEnabled());
    EXPECT_FALSE(okno.txtKriterium->isEnabled());
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
}

TEST_P(frmPODN_TABTest, SortTogglesAndSurvivesReload) {
    frmPODN_TAB& okno = Otvor();
    QApplication::processEvents();
    std::vector<int> sirky;
    for (int c = 0; c < Grid()->cols(); ++c) sirky.push_back(Grid()->columnWidth(c));
    Hlavicka(4);
    EXPECT_EQ(Mena().first(), QStringLiteral("Bez prevádzok"));
    EXPECT_EQ(Grid()->headerPicture(4), SortArrow::Up);
    EXPECT_EQ(okno.lblStlpec->text(), QStringLiteral("Obchodné meno:"));
    Hlavicka(4);
    EXPECT_EQ(Mena().first(), QStringLiteral("Trojka"));
    EXPECT_EQ(Grid()->headerPicture(4), SortArrow::Down);
    EXPECT_EQ(Grid()->textMatrix(0, 4), QStringLiteral("     Obchodné meno"));

    // Reloads keep the last sort, also after a filter.
    okno.cmdObnovit->click();
    EXPECT_EQ(Mena().first(), QStringLiteral("Trojka"));
    EXPECT_EQ(Grid()->headerPicture(4), SortArrow::Down);
    okno.Aktualizuj();
    EXPECT_EQ(Mena().first(), QStringLiteral("Trojka"));

    Hlavicka(4);
    EXPECT_EQ(Mena().first(), QStringLiteral("Bez prevádzok"));

    // The status column groups active, transferred, cancelled rows; its label is ":".
    Hlavicka(1);
    EXPECT_EQ(okno.lblStlpec->text(), QStringLiteral(":"));
    EXPECT_EQ(Grid()->headerPicture(4), SortArrow::None);
    QStringList stavy;
    for (int r = 1; r < Grid()->rows(); ++r) stavy << Grid()->textMatrix(r, 1);
    EXPECT_EQ(stavy, (QStringList{"", "", "", "", "", "", "", " ", " ", "  ", "  ", "  ", "  "}));
    // Equal texts keep their order: the active rows stay in name order.
    EXPECT_EQ(Mena().first(), QStringLiteral("Bez prevádzok"));

    // No sort widens a column, the narrow marker columns included: the grid never scrolls
    // sideways.
    for (int c : {0, 1, 3, 5, 1, 0}) {
        Hlavicka(c);
        QApplication::processEvents();
        for (int k = 0; k < Grid()->cols(); ++k)
            EXPECT_EQ(Grid()->columnWidth(k), sirky[k]) << "column " << k << " after " << c;
        EXPECT_EQ(Grid()->horizontalScrollBar()->maximum(), 0) << c;
    }
}

TEST_P(frmPODN_TABTest, QuickSearchFindsPrefixInAnyCase) {
    frmPODN_TAB& okno = Otvor();
    Grid()->setFixedHeight(60);  // a few visible rows, so that any row can come to the top
    QApplication::processEvents();
    okno.txtKriterium->setEnabled(true);
    okno.txtKriterium->setText(QStringLiteral("č"));
    EXPECT_EQ(Grid()->topRow(), 1);  // not armed yet: nothing moves

    Hlavicka(4);
    ASSERT_TRUE(okno.txtKriterium->isEnabled());
    ASSERT_TRUE(okno.txtKriterium->text().isEmpty());
    okno.txtKriterium->setText(QStringLiteral("č"));
    EXPECT_EQ(Grid()->topRow(), Riadok(QStringLiteral("Čierna")));
    okno.txtKriterium->clear();
    EXPECT_EQ(Grid()->topRow(), 1);
    QTest::keyClicks(okno.txtKriterium, QStringLiteral("DVO"));
    EXPECT_EQ(Grid()->topRow(), Riadok(QStringLiteral("Dvojník")));
    QTest::keyClicks(okno.txtKriterium, QStringLiteral("x"));  // no match: stays
    EXPECT_EQ(Grid()->topRow(), Riadok(QStringLiteral("Dvojník")));

    // Descending, "nov" finds the name that begins with it, not the one holding it inside.
    Hlavicka(4);
    QTest::keyClicks(okno.txtKriterium, QStringLiteral("nov"));
    EXPECT_EQ(Grid()->topRow(), Riadok(QStringLiteral("Nová doba")));
    EXPECT_LT(Riadok(QStringLiteral("Nová doba")), Riadok(QStringLiteral("Kanova")));

    // A click on a data row disarms it.
    Klik(1);
    EXPECT_FALSE(okno.txtKriterium->isEnabled());
    EXPECT_TRUE(okno.lblStlpec->text().isEmpty());
}

TEST_P(frmPODN_TABTest, RowChoiceFillsThePanel) {
    frmPODN_TAB& okno = Otvor();
    Klik(Riadok(QStringLiteral("Trojka")));
    EXPECT_EQ(okno.VybraneID, reg_.podn["troj"]);
    EXPECT_TRUE(okno.cmdZobrazit->isEnabled());
    EXPECT_TRUE(okno.cmdOpravit->isEnabled());
    EXPECT_TRUE(okno.cmdOdstranit->isEnabled());
    EXPECT_EQ(Box(1), QStringLiteral("Trojka"));
    EXPECT_EQ(Box(5), QStringLiteral("92701"));
    EXPECT_EQ(Box(8), QStringLiteral("pozn."));
    EXPECT_EQ(Box(6), QStringLiteral("Ján"));    // MENO
    EXPECT_EQ(Box(9), QStringLiteral("Kováč"));  // PRIEZ
    EXPECT_FALSE(okno.chkZruseny->isChecked());

    // The establishments in code order with their markers; a missing post code is "".
    FlexGrid* prev = okno.mshfgPrev;
    ASSERT_EQ(prev->rows(), 4);
    EXPECT_EQ(prev->textMatrix(0, 2), QStringLiteral("Adresa prevádzky"));
    EXPECT_EQ(prev->textMatrix(1, 3), QStringLiteral("Kiosk"));
    EXPECT_EQ(prev->textMatrix(1, 2), QStringLiteral("Kostolná Nitra "));
    EXPECT_EQ(prev->cellPicture(1, 1), RowMarker::Envelope);
    EXPECT_EQ(prev->cellPicture(1, 0), RowMarker::Pencil);
    EXPECT_EQ(prev->cellPicture(2, 1), RowMarker::Cross);
    EXPECT_TRUE(prev->isCellGrey(2, 3));
    EXPECT_EQ(prev->textMatrix(3, 3), QStringLiteral("Bufet"));
    EXPECT_FALSE(prev->isCellGrey(3, 3));

    // A cancelled entity ticks the read-only box, which a click does not change.
    Klik(Riadok(QStringLiteral("Hrad")));
    EXPECT_TRUE(okno.chkZruseny->isChecked());
    okno.chkZruseny->click();
    EXPECT_TRUE(okno.chkZruseny->isChecked());
    ASSERT_EQ(prev->rows(), 2);  // no establishments: one empty row
    EXPECT_EQ(prev->textMatrix(1, 2), QString());

    // Moving the selection changes the chosen entity, not the panel.
    Grid()->setRow(Riadok(QStringLiteral("Cyril")));
    EXPECT_EQ(okno.VybraneID, reg_.podn["cyril"]);
    EXPECT_EQ(Box(1), QStringLiteral("Hrad"));

    // An entity deleted elsewhere: an empty panel and the error.
    Klik(Riadok(QStringLiteral("Trojka")));
    db_->conn().execute(QStringLiteral("DELETE FROM PODN WHERE IDPODN = ?"), {reg_.podn["kanova"]});
    Klik(Riadok(QStringLiteral("Kanova")));
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(Box(1), QString());
    EXPECT_EQ(prev->rows(), 2);
    EXPECT_EQ(prev->textMatrix(1, 3), QString());
}

TEST_P(frmPODN_TABTest, TabsAndCtrlTab) {
    frmPODN_TAB& okno = Otvor();
    ASSERT_EQ(okno.tbsPodn->count(), 3);
    EXPECT_EQ(platform::ui::plainCaption(okno.tbsPodn->tabText(2)), QStringLiteral("Prevádzky"));
    for (const int ocakavana : {1, 2, 0}) {
        QTest::keyClick(Grid(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(okno.tbsPodn->currentIndex(), ocakavana);
    }
}

// The filter is committed by OK only; a cancel leaves the list and the filter as they were.
TEST_P(frmPODN_TABTest, FilterCommittedOnOkOnly) {
    frmPODN_TAB& okno = Otvor();
    Filter([](frmPODN_VYH* d) {
        d->txtfields[1]->setText(QStringLiteral("Kostolná"));
        d->cmdOK->click();
    });
    EXPECT_EQ(Mena(), QStringList{"Trojka"});
    EXPECT_EQ(okno.stbPODNTAB->panelText(2), QStringLiteral("Počet záznamov: 1"));
    EXPECT_TRUE(FilterPREV);

    Filter([](frmPODN_VYH* d) {
        d->txtfields[1]->setText(QStringLiteral("Hlavná"));
        d->cmdZrusit->click();
    });
    EXPECT_TRUE(FilterStorno);
    EXPECT_EQ(Mena(), QStringList{"Trojka"});
    okno.Aktualizuj();
    EXPECT_EQ(Mena(), QStringList{"Trojka"});
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();

    // An untouched OK is a filter too: the whole register.
    Filter([](frmPODN_VYH* d) { d->cmdOK->click(); });
    EXPECT_EQ(Mena().size(), 13);

    Filter([](frmPODN_VYH* d) {
        d->txtPodn[1]->setText(QStringLiteral("Dvojník"));
        d->cmdOK->click();
    });
    EXPECT_EQ(Mena().size(), 2);
    okno.cmdObnovit->click();
    EXPECT_EQ(Mena().size(), 13);
    EXPECT_TRUE(FilterSQL.isEmpty());
}

TEST_P(frmPODN_TABTest, DeleteRefusedWithEstablishmentAndAnswerNo) {
    frmPODN_TAB& okno = Otvor();
    Klik(Riadok(QStringLiteral("Trojka")));
    env_.messages.answer(MsgResult::Yes);
    okno.cmdOdstranit->click();
    ASSERT_EQ(env_.messages.boxes.size(), 2);
    EXPECT_EQ(env_.messages.boxes[0].text,
              QStringLiteral("Naozaj chcete odstrániť podnikateľský subjekt z evidencie?"));
    EXPECT_EQ(env_.messages.boxes[1].text,
              QStringLiteral("Nemôžete odstrániť podnikateľský subjekt z evidencie, pretože má "
                             "ešte evidované prevádzky!"));
    EXPECT_EQ(Zamky(), 0);
    EXPECT_EQ(Mena().size(), 13);
    EXPECT_EQ(Box(1), QStringLiteral("Trojka"));  // the panel keeps the entity
    EXPECT_FALSE(okno.cmdOdstranit->isEnabled());

    Klik(Riadok(QStringLiteral("Bez prevádzok")));
    env_.messages.clear();
    env_.messages.answer(MsgResult::No);
    okno.cmdOdstranit->click();
    EXPECT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(Zamky(), 0);
    EXPECT_EQ(Mena().size(), 13);
}

TEST_P(frmPODN_TABTest, DeleteWithoutEstablishmentsReloads) {
    frmPODN_TAB& okno = Otvor();
    Klik(Riadok(QStringLiteral("Bez prevádzok")));
    env_.messages.answer(MsgResult::Yes);
    okno.cmdOdstranit->click();
    EXPECT_EQ(Mena().size(), 12);
    EXPECT_EQ(Riadok(QStringLiteral("Bez prevádzok")), 0);
    EXPECT_EQ(Zamky(), 0);
    EXPECT_EQ(env_.messages.boxes.size(), 1);
}

TEST_P(frmPODN_TABTest, DeleteRefusedWhenLockedOrEstablishmentAppears) {
    frmPODN_TAB& okno = Otvor();
    const qint64 bez = reg_.podn["bez"];
    Klik(Riadok(QStringLiteral("Bez prevádzok")));

    // Another user edits it: the lock message, no question.
    auto druhe = db_->connect();
    druhe->execute(QStringLiteral("INSERT INTO SEMAFR (XTAB, XID) VALUES ('PODN', ?)"), {bez});
    okno.cmdOdstranit->click();
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(env_.messages.boxes[0].text, editing::SpravaUpravovany(true));
    EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Information);
    druhe->execute(QStringLiteral("DELETE FROM SEMAFR"));

    // Another workstation adds an establishment while the question is open.
    MessagesWithStep sprava;
    sprava.step = [&] {
        druhe->execute(QStringLiteral("INSERT INTO PREV (IDPODN, ULICA) VALUES (?, 'Nová')"),
                       {bez});
    };
    sprava.answer(MsgResult::Yes);
    Klik(Riadok(QStringLiteral("Bez prevádzok")));
    okno.cmdOdstranit->click();
    ASSERT_EQ(sprava.boxes.size(), 2);
    EXPECT_TRUE(sprava.boxes[1].text.startsWith(QStringLiteral("Nemôžete odstrániť")))
        << sprava.boxes[1].text.toStdString();
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN WHERE IDPODN = %1").arg(bez)), 1);
    EXPECT_EQ(Zamky(), 0);
}

// A delete that succeeded reloads the list also when the lock cannot be released; the failed
// release is reported.
TEST_P(frmPODN_TABTest, DeletedEntityLeavesTheListWhenReleaseFails) {
    frmPODN_TAB& okno = Otvor();
    Klik(Riadok(QStringLiteral("Bez prevádzok")));
    MessagesWithStep sprava;
    sprava.step = [&] { db_->conn().execute(QStringLiteral("DROP TABLE SEMAFR")); };
    sprava.answer(MsgResult::Yes);
    okno.cmdOdstranit->click();
    ASSERT_EQ(sprava.boxes.size(), 2);
    // The fixed text, then the engine's own cause.
    const QString text = sprava.boxes[1].text;
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Chyba pri odomknutí záznamu!\nKontaktujte správcu aplikácie\n\nChyba č.:")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("semafr"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(Mena().size(), 12);
    EXPECT_EQ(Riadok(QStringLiteral("Bez prevádzok")), 0);
}

// A delete that the database refuses is reported and leaves no lock behind.
TEST_P(frmPODN_TABTest, FailingDeleteLeavesNoLock) {
    if (GetParam() == Provider::SQLite) {
        db_->conn().execute(
            QStringLiteral("CREATE TRIGGER len_citanie BEFORE DELETE ON PODN BEGIN "
                           "SELECT RAISE(ABORT, 'register je len na čítanie'); END"));
    } else {
        db_->conn().executeScript(
            QStringLiteral("CREATE FUNCTION len_citanie() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION 'register je len na čítanie'; END $$;\n"
                           "CREATE TRIGGER len_citanie BEFORE DELETE ON PODN FOR EACH ROW "
                           "EXECUTE FUNCTION len_citanie();"));
    }
    frmPODN_TAB& okno = Otvor();
    Klik(Riadok(QStringLiteral("Bez prevádzok")));
    env_.messages.answer(MsgResult::Yes);
    okno.cmdOdstranit->click();
    ASSERT_EQ(env_.messages.boxes.size(), 2);
    EXPECT_EQ(env_.messages.boxes[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(env_.messages.boxes[1].text.startsWith(QStringLiteral("Chyba č.:")))
        << env_.messages.boxes[1].text.toStdString();
    EXPECT_EQ(Zamky(), 0);
    EXPECT_EQ(Mena().size(), 13);
}

TEST_P(frmPODN_TABTest, ReadOnlyRightIsRefusedInTheHandlers) {
    PouzPrava = QStringLiteral("C");
    frmPODN_TAB& okno = Otvor();
    Klik(Riadok(QStringLiteral("Bez prevádzok")));
    EXPECT_TRUE(okno.cmdZobrazit->isEnabled());
    EXPECT_FALSE(okno.cmdVlozit->isEnabled());
    EXPECT_FALSE(okno.cmdOpravit->isEnabled());
    EXPECT_FALSE(okno.cmdOdstranit->isEnabled());
    env_.messages.answer(MsgResult::Yes);
    for (auto handler : {&frmPODN_TAB::cmdOdstranit_Click, &frmPODN_TAB::cmdOpravit_Click,
                         &frmPODN_TAB::cmdVlozit_Click}) {
        env_.messages.clear();
        (okno.*handler)();
        ASSERT_EQ(env_.messages.boxes.size(), 1);
        EXPECT_EQ(env_.messages.boxes[0].text,
                  QStringLiteral("Nemáte oprávnenie meniť údaje v evidencii!"));
    }
    EXPECT_EQ(Zamky(), 0);
    EXPECT_EQ(Mena().size(), 13);
}

frmPODN_DET* Detail() {
    return qobject_cast<frmPODN_DET*>(
        platform::ui::FormRegistry::find(QStringLiteral("frmPODN_DET")));
}

// The opener's side of the detail-window protocol: the lock for an edit, the busy mode while
// the entity window is open, the call back when it closes.
TEST_P(frmPODN_TABTest, DetailButtonsOpenTheEntityWindow) {
    frmPODN_TAB& okno = Otvor();
    Klik(Riadok(QStringLiteral("Trojka")));
    okno.cmdOpravit->click();
    frmPODN_DET* detail = Detail();
    ASSERT_NE(detail, nullptr) << env_.messages.lastText().toStdString();
    EXPECT_TRUE(detail->Uprav);
    EXPECT_EQ(detail->parentWidget(), &okno);
    EXPECT_EQ(AktIDPODN, reg_.podn["troj"]);
    EXPECT_EQ(Zamky(), 1);
    EXPECT_FALSE(Grid()->isEnabled());
    for (QPushButton* b :
         {okno.cmdObnovit, okno.cmdVlozit, okno.cmdNastavitFilter, okno.cmdTlacVyh})
        EXPECT_FALSE(b->isEnabled());
    detail->unload();  // closed without a save: PovolForm
    EXPECT_EQ(Zamky(), 0);
    EXPECT_TRUE(Grid()->isEnabled());
    EXPECT_TRUE(okno.cmdVlozit->isEnabled());
    EXPECT_FALSE(okno.cmdOpravit->isEnabled());
    QApplication::processEvents();

    // A double click views the selected entity; Vložiť opens an empty one.
    Klik(Riadok(QStringLiteral("Cyril")));
    emit Grid()->rowDoubleClicked(Riadok(QStringLiteral("Cyril")));
    ASSERT_NE(Detail(), nullptr);
    EXPECT_TRUE(Detail()->Zobraz);
    EXPECT_EQ(AktIDPODN, reg_.podn["cyril"]);
    Detail()->unload();
    QApplication::processEvents();
    okno.cmdVlozit->click();
    ASSERT_NE(Detail(), nullptr);
    EXPECT_TRUE(Detail()->Novy);
    Detail()->unload();
    QApplication::processEvents();

    // A row held by another user: the lock message and nothing else.
    Klik(Riadok(QStringLiteral("Cyril")));
    db_->conn().execute(QStringLiteral("INSERT INTO SEMAFR (XTAB, XID) VALUES ('PODN', ?)"),
                        {reg_.podn["cyril"]});
    env_.messages.clear();
    okno.cmdOpravit->click();
    EXPECT_EQ(env_.messages.texts(), QStringList{editing::SpravaUpravovany(false)});
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_TRUE(okno.cmdOpravit->isEnabled());
    EXPECT_TRUE(Grid()->isEnabled());
}

// The menu opens one instance owned by the main window and switches the other list's item.
TEST_P(frmPODN_TABTest, MenuOpensOneInstance) {
    auto* hlavne = new frmMain();
    RegistrujOknaZoznamov();
    OtvorEvidenciu(hlavne);
    auto* okno =
        qobject_cast<frmPODN_TAB*>(platform::ui::FormRegistry::find(QStringLiteral("frmPODN_TAB")));
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->parentWidget(), hlavne);
    EXPECT_FALSE(hlavne->mnuEvidPrev->isEnabled());
    OtvorEvidenciu(hlavne);
    int pocet = 0;
    for (QWidget* w : platform::ui::FormRegistry::loaded())
        pocet += w->objectName() == QLatin1String("frmPODN_TAB");
    EXPECT_EQ(pocet, 1);
    okno->close();
    EXPECT_TRUE(hlavne->mnuEvidPrev->isEnabled());
    EXPECT_TRUE(hlavne->mnuEvidPodnTab->isEnabled());
    delete hlavne;
}

// A clerk's day by keyboard: the list has the focus and a current cell after every load, so the
// arrows move at once; Enter chooses; Ctrl+T sorts by the current column as a header click does;
// Esc keeps the window; Tab passes the read-only panel.
TEST_P(frmPODN_TABTest, KeyboardAlone) {
    frmPODN_TAB& okno = Otvor();
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    EXPECT_EQ(okno.focusWidget(), Grid());
    EXPECT_EQ(Grid()->row(), 1);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->row(), 2);
    EXPECT_EQ(okno.VybraneID, reg_.podn["cyril"]);
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Box(1), QStringLiteral("Cyril"));
    EXPECT_TRUE(okno.cmdOpravit->isEnabled());
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->row(), 3);
    QTest::keyClick(Grid(), Qt::Key_Up);
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Box(1), QStringLiteral("Cyril"));

    // After a filter typed in the dialog (its first box has the focus, Enter is OK).
    Filter([](frmPODN_VYH* d) {
        EXPECT_EQ(d->focusWidget(), d->txtPodn[0]);
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), d->txtPodn[1]);
        QTest::keyClicks(d->focusWidget(), QStringLiteral("dvojn"));
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(Mena(), (QStringList{"Dvojník", "Dvojník"}));
    EXPECT_EQ(Grid()->row(), 1);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->row(), 2);
    okno.cmdObnovit->click();

    // Ctrl+T on the name column: ascending, the search armed with the focus; again descending.
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Right);
    ASSERT_EQ(Grid()->currentIndex().column(), 4);
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Grid()->headerPicture(4), SortArrow::Up);
    EXPECT_EQ(okno.lblStlpec->text(), QStringLiteral("Obchodné meno:"));
    EXPECT_EQ(okno.focusWidget(), okno.txtKriterium);
    EXPECT_FALSE(okno.cmdOpravit->isEnabled());
    QTest::keyClicks(okno.txtKriterium, QStringLiteral("tro"));
    QTest::keyClick(okno.txtKriterium, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Grid()->headerPicture(4), SortArrow::Down);
    EXPECT_EQ(Mena().first(), QStringLiteral("Trojka"));
    EXPECT_TRUE(okno.txtKriterium->text().isEmpty());

    // Esc leaves the window with its sort.
    QTest::keyClick(Grid(), Qt::Key_Escape);
    EXPECT_FALSE(okno.isUnloaded());
    EXPECT_TRUE(okno.isVisible());

    // Tab: the list first, the read-only boxes of the panel are no stops.
    okno.PovolForm();
    Grid()->setFocus();
    const QStringList zastavenia = testing_support::ZastaveniaTab(&okno);
    EXPECT_EQ(zastavenia.value(0), QStringLiteral("mshfgPODN"));
    EXPECT_TRUE(zastavenia.filter(QStringLiteral("txtPodn")).isEmpty())
        << zastavenia.join(u' ').toStdString();
    EXPECT_FALSE(zastavenia.contains(QStringLiteral("chkZruseny")));
    EXPECT_TRUE(zastavenia.contains(QStringLiteral("cmdNastavitFilter")));
}

// The row a quick search finds is the list's current row: Enter, the arrows and the buttons take
// the row the clerk sees. The panel and the buttons change only when the row is chosen.
TEST_P(frmPODN_TABTest, QuickSearchMakesTheFoundRowCurrent) {
    frmPODN_TAB& okno = Otvor();
    Grid()->setFixedHeight(60);  // a few visible rows: the found row is out of the first view
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    QTest::keyClick(Grid(), Qt::Key_Right);
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(okno.focusWidget(), okno.txtKriterium);
    QTest::keyClicks(okno.txtKriterium, QStringLiteral("tro"));
    const int trojka = Riadok(QStringLiteral("Trojka"));
    EXPECT_EQ(Grid()->row(), trojka);
    const int y = Grid()->rowViewportPosition(trojka - 1);  // on screen
    EXPECT_TRUE(y >= 0 && y < Grid()->viewport()->height()) << y;
    EXPECT_EQ(okno.VybraneID, reg_.podn["troj"]);
    // Not chosen yet: an empty panel, the buttons of no choice.
    EXPECT_EQ(Box(1), QString());
    EXPECT_FALSE(okno.cmdOpravit->isEnabled());

    QTest::keyClick(okno.txtKriterium, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(okno.focusWidget(), Grid());
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Box(1), QStringLiteral("Trojka"));
    EXPECT_EQ(okno.VybraneID, reg_.podn["troj"]);
    EXPECT_TRUE(okno.cmdOdstranit->isEnabled());

    // A shorter text finds an earlier row; the arrows move on from the row found.
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);  // ascending again
    QTest::keyClicks(okno.txtKriterium, QStringLiteral("dvo"));
    const int dvojnik = Riadok(QStringLiteral("Dvojník"));
    EXPECT_EQ(Grid()->row(), dvojnik);
    QTest::keyClick(okno.txtKriterium, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->row(), dvojnik + 2);
    EXPECT_EQ(Grid()->textMatrix(Grid()->row(), 4), QStringLiteral("Hrad"));
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Box(1), QStringLiteral("Hrad"));
    // Ctrl+T still sorts by the searched column.
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Grid()->headerPicture(4), SortArrow::Down);
}

// After every reload of the list, and when a detail window closes, the focus is in the list on
// its current row, so that the arrows move it at once.
TEST_P(frmPODN_TABTest, EveryReloadGivesTheListTheFocus) {
    frmPODN_TAB& okno = Otvor();
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    const auto sipkaDole = [&](const char* po) {
        SCOPED_TRACE(po);
        QApplication::processEvents();
        ASSERT_EQ(okno.focusWidget(), Grid());
        const int riadok = Grid()->row();
        ASSERT_GE(riadok, 1);
        QTest::keyClick(okno.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(Grid()->row(), riadok + 1);
    };

    Filter([](frmPODN_VYH* d) {
        QTest::keyClicks(d->txtPodn[1], QStringLiteral("dvojn"));
        QTest::keyClick(d->txtPodn[1], Qt::Key_Return);
    });
    sipkaDole("filter OK");

    okno.cmdObnovit->setFocus();
    okno.cmdObnovit->click();
    sipkaDole("Obnoviť");

    // A detail window closed without a save, and after one.
    Klik(Riadok(QStringLiteral("Trojka")));
    okno.cmdOpravit->setFocus();
    okno.cmdOpravit->click();
    ASSERT_NE(Detail(), nullptr);
    Detail()->unload();
    sipkaDole("closed without a save");

    Klik(Riadok(QStringLiteral("Trojka")));
    okno.cmdOpravit->click();
    ASSERT_NE(Detail(), nullptr);
    Detail()->cmdUlozit->click();
    ASSERT_FALSE(Detail()->Uprav) << env_.messages.lastText().toStdString();
    Detail()->unload();
    sipkaDole("closed after a save");

    Klik(Riadok(QStringLiteral("Bez prevádzok")));
    okno.cmdOdstranit->setFocus();
    env_.messages.answer(MsgResult::Yes);
    okno.cmdOdstranit->click();
    ASSERT_EQ(Riadok(QStringLiteral("Bez prevádzok")), 0);
    sipkaDole("delete");
}

// What a fast clerk types right after the key that opens a window reaches that window whole:
// the filter dialog (modal) and the entity window (modeless), each opened by its Alt letter.
TEST_P(frmPODN_TABTest, KeysTypedWhileAWindowOpensReachIt) {
    frmPODN_TAB& okno = Otvor();
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    ASSERT_EQ(okno.focusWidget(), Grid());
    const auto pismeno = [](QAbstractButton* b) { return platform::ui::mnemonicOf(b->text()); };

    QString napisane;
    auto token = std::make_shared<int>();
    testing_support::WhenModal<frmPODN_VYH>(
        [&](frmPODN_VYH* d) {
            (void)QTest::qWaitFor([&] { return d->txtPodn[0]->text().size() >= 8; });
            napisane = d->txtPodn[0]->text();
            d->cmdZrusit->click();
        },
        token);
    testing_support::ZaradKlavesy(
        testing_support::AltPismenoKlavesy(pismeno(okno.cmdNastavitFilter).toLatin1()) +
        testing_support::TextKlavesy(QStringLiteral("45027390")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !napisane.isNull(); }));
    EXPECT_EQ(napisane, QStringLiteral("45027390"));
    EXPECT_EQ(Mena().size(), 13);  // the list did not take a key either

    QApplication::processEvents();
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    Grid()->setFocus();
    testing_support::ZaradKlavesy(
        testing_support::AltPismenoKlavesy(pismeno(okno.cmdVlozit).toLatin1()) +
        testing_support::TextKlavesy(QStringLiteral("12345678")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Detail() && Detail()->Text(0).size() >= 8; }))
        << (Detail() ? Detail()->Text(0).toStdString() : "no window");
    EXPECT_EQ(Detail()->Text(0), QStringLiteral("12345678"));
    EXPECT_EQ(Grid()->row(), 1);
    Detail()->unload();
    QApplication::processEvents();

    // An Alt letter typed at once belongs to the new window too: the list's button with that
    // letter is not pressed.
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    Grid()->setFocus();
    QSignalSpy obnovene(okno.cmdObnovit, &QPushButton::clicked);
    testing_support::ZaradKlavesy(
        testing_support::AltPismenoKlavesy(pismeno(okno.cmdVlozit).toLatin1()) +
        testing_support::AltPismenoKlavesy(pismeno(okno.cmdObnovit).toLatin1()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Detail() && Detail()->isActiveWindow(); }));
    QApplication::processEvents();
    EXPECT_EQ(obnovene.count(), 0);
    if (Detail()) Detail()->unload();
    QApplication::processEvents();
}

// Every button has its own Alt letter; a letter obeys the same rights as its button.
TEST_P(frmPODN_TABTest, AltLettersFollowTheRights) {
    PouzPrava = QStringLiteral("C");
    frmPODN_TAB& okno = Otvor();
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    EXPECT_TRUE(platform::ui::mnemonicProblems(&okno).isEmpty())
        << platform::ui::mnemonicProblems(&okno).join(u'\n').toStdString();
    const QChar vlozit = platform::ui::mnemonicOf(okno.cmdVlozit->text());
    ASSERT_FALSE(vlozit.isNull());
    EXPECT_FALSE(testing_support::AltPismeno(&okno, vlozit.toLatin1(), okno.cmdVlozit));
    EXPECT_EQ(platform::ui::FormRegistry::find(QStringLiteral("frmPODN_DET")), nullptr);
    // Sorting changes no data: a reader sorts too.
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_NE(Grid()->headerPicture(3), SortArrow::None);
    // The filter button works by its letter.
    auto token = std::make_shared<int>();
    bool otvoreny = false;
    QObject::connect(okno.cmdNastavitFilter, &QPushButton::released, &okno, [&] {
        testing_support::WhenModal<frmPODN_VYH>(
            [&](frmPODN_VYH* d) {
                otvoreny = true;
                d->cmdZrusit->click();
            },
            token);
    });
    const QChar filter = platform::ui::mnemonicOf(okno.cmdNastavitFilter->text());
    EXPECT_TRUE(testing_support::AltPismeno(&okno, filter.toLatin1(), okno.cmdNastavitFilter));
    EXPECT_TRUE(otvoreny);
}

OZAR_ON_BOTH_ENGINES(frmPODN_TABTest);

}  // namespace
