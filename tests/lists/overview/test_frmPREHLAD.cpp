// The establishment overview offscreen on both engines: its list and grey rules, the name
// column, the six-tab panel for a full and an orphan row, the INI keys and the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "core/mainwindow/MenuOkna.h"
#include "core/mainwindow/frmMain.h"
#include "core/services/Globals.h"
#include "core/services/Sluzby.h"
#include "lists/ListWindowTest.h"
#include "lists/Registracia.h"
#include "lists/common/Filter.h"
#include "lists/common/Panel.h"
#include "lists/filter/frmPODN_VYH.h"
#include "lists/overview/Prevadzky.h"
#include "lists/overview/frmPREHLAD.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MaskBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/Klavesnica.h"
#include "support/Mriezka.h"

namespace {

using testing_support::SirkaStlpcov;

using platform::ui::FlexGrid;
using platform::ui::RowMarker;

class frmPREHLADTest : public testing_support::ListWindowTest<frmPREHLAD> {
protected:
    // Each row as "street|entity", for example "Hlavná|Šaľa s.r.o."; row 0 is the heading and is
    // left out.
    QStringList Riadky() {
        QStringList r;
        for (int i = 1; i < Grid()->rows(); ++i)
            r << Grid()->textMatrix(i, 4) + u'|' + Grid()->textMatrix(i, 9);
        return r;
    }
    // Searches column 5, the establishment's name, which holds its text even while its width is 0.
    // A name that isn't found gives 0, the heading row, so callers must ask for names the test
    // data has.
    int Riadok(const QString& nazov) {
        for (int i = 1; i < Grid()->rows(); ++i)
            if (Grid()->textMatrix(i, 5) == nazov) return i;
        return 0;
    }
    QString Podn(int i) { return zoznamy::TextPola(okno_->txtPodn[i]); }
    QString Prev(int i) { return zoznamy::TextPola(okno_->txtfields[i]); }
};

TEST_P(frmPREHLADTest, ListColumnsAndGreyRules) {
    frmPREHLAD& okno = Otvor();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Prehľad prevádzok"));
    // Ordered by street in Slovak order: Ábelova stands first and Šafárikova before Záhradná.
    // Nothing follows the bar in the first row because that establishment has no entity.
    EXPECT_EQ(Riadky(), (QStringList{"Ábelova|", "Hlavná|Šaľa s.r.o.", "Kostolná|Trojka",
                                     "Kostolná|Trojka", "Kostolná|Trojka", "Nitrianska|Dvojník",
                                     "Šafárikova|SALA a.s.", "Záhradná|sala spol."}));
    EXPECT_EQ(okno.stbPODNTAB->panelText(2), QStringLiteral("Počet záznamov: 8"));
    EXPECT_FALSE(okno.chkNazov->isChecked());  // no INI value: the name column hidden
    EXPECT_EQ(okno.tbsPodn->currentIndex(), 0);
    // Read afresh at each call, so the same lambda gives the widths before and after the name
    // column is switched.
    const auto sirky = [this] {
        return QList<int>{Grid()->colWidthTwips(3), Grid()->colWidthTwips(4),
                          Grid()->colWidthTwips(5), Grid()->colWidthTwips(9)};
    };
    // Column 5 is hidden by width 0. The four widths add up to 6865 twips here and to 6875 with
    // the name shown, so the name takes its room from its neighbours and the grid hardly widens.
    EXPECT_EQ(sirky(), (QList<int>{1600, 2250, 0, 3015}));
    // The grid's size follows the same font scale as its columns: they fit side by side.
    QApplication::processEvents();
    // Measured after the pending events have run, when the viewport has its final size.
    EXPECT_LE(SirkaStlpcov(Grid()), Grid()->viewport()->width());
    EXPECT_EQ(Grid()->textMatrix(0, 9), QStringLiteral("Podnikateľský subjekt"));

    // Cancelled: grey up to the establishment's name; transferred: the whole row.
    const int zruseny = Riadok(QStringLiteral("Sklad"));
    // Column 1 carries the state's picture and column 0 the pencil. The grey is checked on both
    // sides of its limit: column 5 is still grey, column 9 is not.
    EXPECT_EQ(Grid()->cellPicture(zruseny, 1), RowMarker::Cross);
    EXPECT_TRUE(Grid()->isCellGrey(zruseny, 5));
    EXPECT_FALSE(Grid()->isCellGrey(zruseny, 9));
    const int prevedeny = Riadok(QStringLiteral("Kiosk"));
    EXPECT_EQ(Grid()->cellPicture(prevedeny, 1), RowMarker::Envelope);
    EXPECT_EQ(Grid()->cellPicture(prevedeny, 0), RowMarker::Pencil);
    EXPECT_TRUE(Grid()->isCellGrey(prevedeny, 9));
    const int aktivny = Riadok(QStringLiteral("Bufet"));
    EXPECT_FALSE(Grid()->isCellGrey(aktivny, 4));
    // The entity column has its own background in every data row, whatever the row's state.
    for (int r = 1; r < Grid()->rows(); ++r)
        EXPECT_EQ(Grid()->cellBackColor(r, 9), QColor(0xE0, 0xE0, 0xE0));
    for (QPushButton* b :
         {okno.cmdObnovit, okno.cmdNastavitFilter, okno.cmdExport, okno.cmdTlacVyh})
        EXPECT_TRUE(b->isEnabled());

    // The name column: widths at once, rows and sort kept.
    emit Grid()->headerClicked(9, Qt::LeftButton);
    // The second click turns the order round: Trojka comes first, the last of the entities by
    // letters.
    emit Grid()->headerClicked(9, Qt::LeftButton);
    const QStringList zoradene = Riadky();
    EXPECT_EQ(zoradene.first(), QStringLiteral("Kostolná|Trojka"));
    // From here on the rows are compared with the sorted list and not with the opening order, so a
    // reload that dropped the clerk's sort would fail, both after the tick and after the refresh.
    okno.chkNazov->click();
    EXPECT_EQ(sirky(), (QList<int>{900, 1450, 2000, 2525}));
    EXPECT_EQ(Grid()->textMatrix(0, 5), QStringLiteral("Názov prevádzky"));
    EXPECT_EQ(Riadky(), zoradene);
    EXPECT_TRUE(okno.txtKriterium->isEnabled());
    okno.cmdObnovit->click();
    EXPECT_EQ(Riadky(), zoradene);
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
}

TEST_P(frmPREHLADTest, SixTabsOfAFullRow) {
    frmPREHLAD& okno = Otvor();
    // The click fills the whole panel, so the entity's fields, the establishment's and the
    // decisions below all come from this one row.
    Klik(Riadok(QStringLiteral("Bufet")));
    EXPECT_EQ(Podn(1), QStringLiteral("Trojka"));
    EXPECT_EQ(Podn(6), QStringLiteral("Ján"));
    EXPECT_FALSE(okno.chkZruseny->isChecked());
    EXPECT_EQ(Prev(0), QStringLiteral("Bufet"));
    EXPECT_EQ(Prev(1), QStringLiteral("Kostolná"));
    EXPECT_EQ(Prev(6), QStringLiteral("Obec"));
    EXPECT_EQ(Prev(11), QStringLiteral("ZL-1"));
    EXPECT_EQ(Prev(15), QStringLiteral("cez leto"));
    EXPECT_FALSE(okno.chkZrusena->isChecked());
    EXPECT_EQ(okno.mebPCas[0]->maskedText(), QStringLiteral("08:00"));
    EXPECT_EQ(okno.mebPCas[1]->maskedText(), QStringLiteral("16:30"));
    // A missing time shows the bare mask with its placeholders, not 00:00.
    EXPECT_EQ(okno.mebPCas[2]->maskedText(), QStringLiteral("__:__"));
    // The decisions: a kind missing from the code list is listed with an empty kind.
    FlexGrid* rozh = okno.mshfgRozh;
    // The heading and three decisions. The last has neither part of its number, so only the slash
    // between them is left.
    ASSERT_EQ(rozh->rows(), 4);
    EXPECT_EQ(rozh->textMatrix(0, 0), QStringLiteral("Evidenčné číslo"));
    EXPECT_EQ(rozh->textMatrix(1, 0), QStringLiteral("2005/1"));
    EXPECT_EQ(rozh->textMatrix(1, 1), QStringLiteral("Povolenie"));
    EXPECT_EQ(rozh->textMatrix(3, 0), QStringLiteral("/"));
    EXPECT_EQ(rozh->textMatrix(3, 1), QString());
    EXPECT_EQ(rozh->textMatrix(3, 2), QString());
    // The current cell is row 1 in the hidden column: no decision shows as chosen.
    EXPECT_EQ(rozh->row(), 1);
    EXPECT_EQ(rozh->col(), 5);
    EXPECT_TRUE(rozh->isColumnHidden(5));
    // The selection is read from the model as well, since the current cell and the selected cells
    // are separate things in Qt.
    const QModelIndexList vybrane = rozh->selectionModel()->selectedIndexes();
    ASSERT_EQ(vybrane.size(), 1);
    EXPECT_EQ(vybrane[0].column(), 5);

    // Moving to a row with one decision must also take away the rows left from the three before.
    Klik(Riadok(QStringLiteral("Predajňa")));
    EXPECT_EQ(okno.rtbPopCinn->toPlainText(), QStringLiteral("predaj potravín"));
    ASSERT_EQ(rozh->rows(), 2);
    // The expected date is formatted with the system's locale, so the test holds on a machine with
    // other regional settings.
    EXPECT_EQ(rozh->textMatrix(1, 2),
              QLocale::system().toString(QDate(2003, 5, 13), QLocale::ShortFormat));

    // A cancelled establishment ticks its read-only box.
    Klik(Riadok(QStringLiteral("Sklad")));
    EXPECT_TRUE(okno.chkZrusena->isChecked());
    EXPECT_TRUE(okno.chkZruseny->isChecked());
    // The click must leave the tick as it was: the box shows the state and can't change it.
    okno.chkZrusena->click();
    EXPECT_TRUE(okno.chkZrusena->isChecked());
    // The key goes to the grid each time, so the tabs turn while the list keeps the keyboard. From
    // tab 0 six presses pass through 1 to 5 and come round to 0.
    for (const int ocakavana : {1, 2, 3, 4, 5, 0}) {
        QTest::keyClick(Grid(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(okno.tbsPodn->currentIndex(), ocakavana);
    }
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
}

// An orphan shows its own tabs and an empty entity tab; a failed read leaves an empty panel.
TEST_P(frmPREHLADTest, OrphanRowAndFailedRead) {
    frmPREHLAD& okno = Otvor();
    // A full row is shown first; otherwise the empty entity fields below would prove nothing, as
    // they might have been empty from the start.
    Klik(Riadok(QStringLiteral("Bufet")));
    ASSERT_EQ(Podn(1), QStringLiteral("Trojka"));
    Klik(Riadok(QStringLiteral("Sirota")));
    EXPECT_EQ(Podn(1), QString());
    EXPECT_FALSE(okno.chkZruseny->isChecked());
    EXPECT_EQ(Prev(0), QStringLiteral("Sirota"));
    EXPECT_EQ(Prev(2), QStringLiteral("Sirota"));
    EXPECT_EQ(okno.mshfgRozh->rows(), 2);
    EXPECT_TRUE(env_.messages.boxes.isEmpty());

    // The panel is filled again, so that the failed read has something to clear.
    Klik(Riadok(QStringLiteral("Bufet")));
    // The row is deleted behind the open window. The grid still lists it, so it can be clicked,
    // but reading its details finds nothing.
    db_->conn().execute(QStringLiteral("DELETE FROM PREV WHERE IDPREV = ?"), {reg_.prev["p6"]});
    Klik(Riadok(QStringLiteral("Potraviny")));
    ASSERT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_EQ(Podn(1), QString());  // the entity was read, but is not left beside nothing
    EXPECT_EQ(Prev(0), QString());
    EXPECT_EQ(okno.mshfgRozh->textMatrix(1, 0), QString());
}

// An establishment may have several decisions of the chosen kind, and a plain join would list it
// once for each. The panel's count is checked too, as it must not count the decisions either.
TEST_P(frmPREHLADTest, FilterWithKindListsEachEstablishmentOnce) {
    Otvor();
    Filter([](frmPODN_VYH* d) {
        // The kind is picked by its stored code, not by its place in the box, so the order of the
        // code list doesn't matter.
        d->cboRozhod->setCurrentIndex(d->cboRozhod->findData(QStringLiteral("1")));
        d->cmdOK->click();
    });
    EXPECT_EQ(Riadky(), (QStringList{"Hlavná|Šaľa s.r.o.", "Kostolná|Trojka"}));
    EXPECT_EQ(okno_->stbPODNTAB->panelText(2), QStringLiteral("Počet záznamov: 2"));
}

// The name column and the last tab survive closing the window.
TEST_P(frmPREHLADTest, IniKeysReadAtLoadAndWrittenAtUnload) {
    // Both keys must be in the file before Otvor(), because the window reads them as it loads.
    const QString ini = SuborINI();
    ZapisINI(QStringLiteral("PARAMETRE"), QStringLiteral("NP"), QStringLiteral("true"), ini);
    ZapisINI(QStringLiteral("PARAMETRE"), QStringLiteral("TB"), QStringLiteral(" 4"), ini);
    frmPREHLAD& okno = Otvor();
    EXPECT_TRUE(okno.chkNazov->isChecked());
    // The key counts tabs from 1 and the widget from 0: " 4" opens index 3, and index 5 is written
    // back as " 6".
    EXPECT_EQ(okno.tbsPodn->currentIndex(), 3);
    EXPECT_EQ(Grid()->colWidthTwips(5), 2000);
    // The box was ticked from the file, so one click clears it and "False" is what has to be
    // saved.
    okno.chkNazov->click();
    okno.tbsPodn->setCurrentIndex(5);
    okno.unload();
    EXPECT_EQ(CitajINI(QStringLiteral("PARAMETRE"), QStringLiteral("NP"), ini),
              QStringLiteral("False"));
    // Written with one blank before the number (kept between quotes, so that it reads back).
    EXPECT_EQ(CitajINI(QStringLiteral("PARAMETRE"), QStringLiteral("TB"), ini),
              QStringLiteral(" 6"));
    // The file is read raw because CitajINI gives the value without its quotes and so can't show
    // that they were written.
    QFile subor(ini);
    ASSERT_TRUE(subor.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(subor.readAll()).contains(QLatin1String("TB=\" 6\"")));
}

// The menu opens one instance and switches the register's item off while it is open.
TEST_P(frmPREHLADTest, MenuOpensOneInstance) {
    // Created on the heap and deleted at the end, as the overview is its child and has to be
    // closed while its parent still lives.
    auto* hlavne = new frmMain();
    RegistrujOknaZoznamov();
    OtvorPrehladPrevadzok(hlavne);
    // The second call must find the window that is already open; the count over the loaded forms
    // below shows whether it made another.
    OtvorPrehladPrevadzok(hlavne);
    int pocet = 0;
    QWidget* okno = nullptr;
    for (QWidget* w : platform::ui::FormRegistry::loaded())
        if (w->objectName() == QLatin1String("frmPREHLAD")) {
            ++pocet;
            okno = w;
        }
    ASSERT_EQ(pocet, 1);
    EXPECT_EQ(okno->parentWidget(), hlavne);
    EXPECT_FALSE(hlavne->mnuEvidPodnTab->isEnabled());
    EXPECT_TRUE(hlavne->mnuEvidPrev->isEnabled());
    // Closing has to give the register's menu item back, or the clerk could not open the register
    // again.
    okno->close();
    EXPECT_TRUE(hlavne->mnuEvidPodnTab->isEnabled());
    delete hlavne;
}

// By keyboard: the list has the focus and moves at once, Ctrl+T sorts by the current column,
// Esc keeps the window.
TEST_P(frmPREHLADTest, KeyboardAlone) {
    frmPREHLAD& okno = Otvor();
    // Offscreen, too, focus is reported properly only in an active window, so nothing below makes
    // sense if this fails.
    ASSERT_TRUE(testing_support::Aktivuj(&okno));
    EXPECT_EQ(okno.focusWidget(), Grid());
    ASSERT_GE(Grid()->rows(), 3);
    // Row 1 is current straight after loading, so a single Down reaches row 2 with no click before
    // it.
    EXPECT_EQ(Grid()->row(), 1);
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->row(), 2);
    // Taken before Ctrl+T, while the current cell is still the one whose column is to be sorted.
    const int stlpec = Grid()->currentIndex().column();
    QTest::keyClick(Grid(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Grid()->headerPicture(stlpec), platform::ui::SortArrow::Up);
    // Sorting hands the focus to the search box, so the Esc that must not close the window is sent
    // there.
    EXPECT_EQ(okno.focusWidget(), okno.txtKriterium);
    QTest::keyClick(okno.txtKriterium, Qt::Key_Escape);
    EXPECT_FALSE(okno.isUnloaded());
    EXPECT_TRUE(platform::ui::mnemonicProblems(&okno).isEmpty());
}

// The window tests above run once for each engine; the INI rules below need no database and are
// plain tests.
OZAR_ON_BOTH_ENGINES(frmPREHLADTest);

TEST(PrevadzkyIni, TabAndNameRules) {
    // Tabs are numbered 1 to 6. A fraction is cut, not rounded, so "3.9" gives 3; a number outside
    // the range, such as 0 or 7, and a text that is no number give the first tab.
    const std::pair<const char*, int> zalozky[] = {{" 3", 3},  {"3.9", 3}, {"0", 1}, {"7", 1},
                                                   {"abc", 1}, {"-1", 1},  {"", 1},  {"6", 6}};
    for (const auto& [text, zalozka] : zalozky)
        EXPECT_EQ(prevadzky::VybranaZalozka(QLatin1String(text)), zalozka) << text;
    // Only the word "true" shows the name column, in capitals or small letters; "1" and an empty
    // value leave it hidden.
    const std::pair<const char*, bool> nazvy[] = {{"TRUE", true}, {"true", true}, {"True", true},
                                                  {"1", false},   {"", false},    {"áno", false}};
    for (const auto& [text, zobrazeny] : nazvy)
        EXPECT_EQ(prevadzky::NazovZobrazeny(QString::fromUtf8(text)), zobrazeny) << text;
}

}  // namespace
