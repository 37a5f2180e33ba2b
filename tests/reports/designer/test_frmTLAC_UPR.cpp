#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "core/catalogue/Katalog.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridCellEditor.h"
#include "reports/definitions/Definicia.h"
#include "reports/designer/frmTLAC_UPR.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

using platform::ui::FlexGrid;
using platform::ui::MsgResult;

namespace {

void klikni(FlexGrid* g, int row, int col = 2, bool dvojklik = false) {
    const QPoint bod = g->visualRect(g->model()->index(row, col)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, bod);
    if (dvojklik) QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, bod);
}

int riadokSo(const FlexGrid* g, int col, const QString& text) {
    for (int r = 0; r < g->rows(); ++r)
        if (g->textMatrix(r, col) == text) return r;
    return -1;
}

class Navrhar : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        NaplnPolia();
        okno_ = new frmTLAC_UPR(frmTLAC_UPR::NovaZostava, 0);
        ASSERT_TRUE(okno_->load());
        okno_->show();
    }
    void TearDown() override {
        if (okno_ && !okno_->isUnloaded()) okno_->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConnGlobTest::TearDown();
    }

    testing_support::AppEnv env_;
    QPointer<frmTLAC_UPR> okno_;
};

}  // namespace

TEST_P(Navrhar, DesignsItemsOrderAndCriteria) {
    frmTLAC_UPR& w = *okno_;
    EXPECT_EQ(w.windowTitle(), "Editor tlačových zostáv");
    EXPECT_FALSE(w.cmdNaspat->isEnabled());
    EXPECT_FALSE(w.cmdUlozit->isEnabled());
    EXPECT_FALSE(w.cmdNahlad->isEnabled());
    EXPECT_EQ(w.cboTabulky->itemText(2), "Rozhodnutie - RO");
    EXPECT_EQ(w.flxData[1]->rows(), 38);

    // Step 1: an empty name is refused.
    w.cmdDalej->click();
    EXPECT_EQ(env_.messages.lastText(), "Zadajte názov tlačovej zostavy!");
    EXPECT_EQ(w.Krok(), 0);
    QTest::keyClicks(w.txtNazovTZ, "Subjekty");
    w.optLand->click();
    w.cmdDalej->click();
    ASSERT_EQ(w.Krok(), 1);
    EXPECT_EQ(w.SirkaStrany(), 15100);
    EXPECT_EQ(w.SirkaPolozky(), 2773);

    // Step 2: no item refused; choose IČO and the next column, give IČO back, choose it again.
    w.cmdDalej->click();
    EXPECT_EQ(env_.messages.lastText(), "Zvoľte vybrané položky pre tlačovú zostavu!");
    EXPECT_EQ(w.Krok(), 1);
    FlexGrid* podn = w.flxData[0];
    klikni(podn, 1);
    ASSERT_TRUE(w.cmdVpravoVyb->isEnabled());
    w.cmdVpravoVyb->click();
    w.cmdVpravoVyb->click();
    ASSERT_EQ(w.flxVyber->rows(), 2);
    EXPECT_EQ(w.flxVyber->textMatrix(0, 3), "PODN.ICO");
    EXPECT_EQ(w.flxVyber->textMatrix(1, 3), "PODN.FIRMA");
    EXPECT_EQ(podn->rows(), 13);
    klikni(w.flxVyber, 0);
    EXPECT_FALSE(w.cmdVpravoVyb->isEnabled());
    w.cmdVlavoVyb->click();
    EXPECT_EQ(podn->textMatrix(podn->rows() - 1, 3), "PODN.ICO");  // back at the end
    ASSERT_EQ(w.RsTZ.pocet(), 1);
    EXPECT_EQ(w.RsTZ.polozky()[0].ALIAS, "ST0002");
    klikni(podn, podn->rows() - 1);
    w.cmdVpravoVyb->click();
    EXPECT_EQ(w.RsTZ.polozky().back().ALIAS, "ST0003");
    // Giving back every item empties the list, the row-number item included.
    w.cmdDalej->click();
    ASSERT_EQ(w.Krok(), 2);
    EXPECT_NE(w.RsTZ.NajdiAlias("PC"), nullptr);
    w.cmdNaspat->click();
    w.chkPorCislo->setChecked(false);
    w.cmdDalej->click();
    EXPECT_EQ(w.RsTZ.NajdiAlias("PC"), nullptr);
    EXPECT_EQ(zostavy::ZapisZaklad(w.RsTZ.polozky()), "PODN.FIRMA AS ST0002, PODN.ICO AS ST0003");

    // Step 3: the same key twice is one key; a double click turns its direction.
    FlexGrid* xpodn = w.flxXData[0];
    klikni(xpodn, 2);
    w.cmdVpravoUsp->click();
    w.cmdVpravoUsp->click();
    klikni(xpodn, 1);
    w.cmdVpravoUsp->click();
    ASSERT_EQ(w.flxUsp->rows(), 2);
    klikni(w.flxUsp, 0, 2, true);
    EXPECT_EQ(w.flxUsp->cellPicture(0, 0), platform::ui::RowMarker::Descending);
    klikni(w.flxUsp, 1);
    w.cmdHoreUsp->click();
    EXPECT_EQ(zostavy::ZapisTriedenie(zostavy::navrh::ZaznamyTriedenia(w.Usporiadanie())),
              "PS^PODN.ICO^ASC|PS^PODN.FIRMA^DESC");

    // Step 4: the criteria grid lists the database's columns with the catalogue's captions.
    w.cmdDalej->click();
    ASSERT_EQ(w.Krok(), 3);
    FlexGrid* krit = w.flxKrit;
    const int ico = riadokSo(krit, 5, "PODN.ICO");
    ASSERT_GE(ico, 0);
    EXPECT_EQ(krit->textMatrix(ico, 2), "IČO");
    EXPECT_EQ(krit->textMatrix(ico, 3), "Text");
    EXPECT_EQ(krit->textMatrix(riadokSo(krit, 5, "ROZH.DAT_ROZH"), 3), "Dátum, čas");
    EXPECT_EQ(krit->textMatrix(riadokSo(krit, 5, "PREV.VLASTNY"), 2), "Zaevidovaná obecným úradom");
    EXPECT_EQ(krit->textMatrix(riadokSo(krit, 5, "PODN.IDPODN"), 3), "Celé číslo");
    const int obec = riadokSo(krit, 5, "PODN.FOBEC");
    klikni(krit, obec, 4);
    QLineEdit* editor = w.txtEdit->lineBox();
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClicks(editor, "= <?>|^");  // the separators cannot be typed
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(krit->textMatrix(obec, 4), "= <?>");
    // A typed letter replaces the old text; Esc keeps the old one.
    QTest::keyClick(krit, 'x');
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text(), "x");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(krit->textMatrix(obec + 1, 4), "");
    EXPECT_EQ(zostavy::ZapisKriteria(w.Kriteria()), "PS^PODN.FOBEC^= <?>");

    // Step 5: the items placed five to a line; a left offset past the page is cut to it.
    w.cmdDalej->click();
    ASSERT_EQ(w.Krok(), 4);
    FlexGrid* rozm = w.flxXRozm;
    ASSERT_EQ(rozm->rows(), 3);
    EXPECT_EQ(rozm->textMatrix(1, 7), "PODN.FIRMA");
    EXPECT_EQ(rozm->textMatrix(2, 3), "54");
    EXPECT_EQ(rozm->textMatrix(2, 4), "49");
    QTest::mouseClick(rozm->viewport(), Qt::LeftButton, {},
                      rozm->visualRect(rozm->model()->index(1, 3)).center());
    ASSERT_TRUE(w.txtPom->lineBox()->isVisible());
    QTest::keyClick(w.txtPom->lineBox(), Qt::Key_Backspace);
    QTest::keyClick(w.txtPom->lineBox(), Qt::Key_Backspace);
    QTest::keyClicks(w.txtPom->lineBox(), "500");
    QTest::keyClick(w.txtPom->lineBox(), Qt::Key_Return);
    EXPECT_EQ(rozm->textMatrix(2, 3), "266");
    // 266 mm from the left reaches past the page: the step is refused.
    w.cmdDalej->click();
    EXPECT_EQ(w.Krok(), 4);
    EXPECT_TRUE(env_.messages.lastText().startsWith("Šírka položky IČO a jej umiestnenie"));
    rozm->setTextMatrix(2, 3, "54");

    // Step 6 and the buttons.
    w.cmdDalej->click();
    ASSERT_EQ(w.Krok(), 5);
    EXPECT_TRUE(w.cmdUlozit->isEnabled());
    EXPECT_FALSE(w.cmdDalej->isEnabled());
    EXPECT_EQ(w.Spojenie(), 0);
    w.optFrom[4]->click();
    EXPECT_EQ(w.Spojenie(), 4);

    // The preview opens modal; close it as soon as it shows.
    bool nahlad = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            nahlad = m->windowTitle() == "DataReport1";
            m->close();
        }
    });
    w.cmdNahlad->click();
    EXPECT_TRUE(nahlad);

    env_.messages.answer(MsgResult::No);
    w.cmdZrusit->click();
    EXPECT_FALSE(w.isUnloaded());
    env_.messages.answer(MsgResult::Yes);
    w.cmdZrusit->click();
    EXPECT_EQ(env_.messages.lastText(), "Naozaj chcete ukočiť prácu s editorom tlačových zostáv?");
    EXPECT_TRUE(w.isUnloaded());
}

TEST_P(Navrhar, FortyItemWarningEndsAndSurvivesClosing) {
    if (GetParam() != platform::db::Provider::SQLite)
        GTEST_SKIP() << "the warning is the same on both engines; it waits two seconds";
    frmTLAC_UPR& w = *okno_;
    QTest::keyClicks(w.txtNazovTZ, "Vela");
    w.cmdDalej->click();
    klikni(w.flxData[0], 0);
    for (int i = 0; i < 15; ++i) w.cmdVpravoVyb->click();
    w.cboTabulky->setCurrentIndex(1);
    emit w.cboTabulky->activated(1);
    EXPECT_FALSE(w.cmdVpravoVyb->isEnabled());
    klikni(w.flxData[1], 0);
    for (int i = 0; i < 25; ++i) w.cmdVpravoVyb->click();
    ASSERT_EQ(w.flxVyber->rows(), 40);
    QElapsedTimer hodiny;
    hodiny.start();
    w.cmdVpravoVyb->click();
    EXPECT_EQ(w.flxVyber->rows(), 40);
    EXPECT_EQ(w.RsTZ.pocet(), 40);
    EXPECT_TRUE(w.frMax->isVisible());
    EXPECT_FALSE(w.cmdVpravoVyb->isEnabled());
    EXPECT_EQ(w.lblMax->text(), "40");

    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.frMax->isVisible(); }, 30000));
    EXPECT_GE(hodiny.elapsed(), 1900);
    EXPECT_FALSE(w.cmdVpravoVyb->isEnabled());

    // The warning again, and the window closed while it is up: the warning's end, due after
    // two seconds, must not reach the deleted window. A timer of the same length started after
    // it fires after it, so once that one has fired the warning's end has passed.
    klikni(w.flxData[1], 0);
    w.cmdVpravoVyb->click();
    EXPECT_TRUE(w.frMax->isVisible());
    bool poVarovani = false;
    w.unload();
    QTimer::singleShot(2000, Qt::PreciseTimer, [&poVarovani] { poVarovani = true; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno_.isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return poVarovani; }, 30000));
}

OZAR_ON_BOTH_ENGINES(Navrhar);
