// The search and filter dialog: its controls, OK committing the whole filter, cancel changing
// nothing, refused quotes and patterns, the accent colour and the two tab strips.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/services/Globals.h"
#include "lists/RegisterFixture.h"
#include "lists/common/Filter.h"
#include "lists/filter/frmPODN_VYH.h"
#include "platform/ui/Keyboard.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"

namespace {

using platform::ui::MsgIcon;

// The filter in force before the dialog opens. It is not empty, so a cancel that wrongly cleared
// the filter would differ from one that left it alone.
const zoznamy::Filter kPredtym{
    QStringLiteral(" JETLIKE(PODN.ICO, ?)"), {QStringLiteral("%1%")}, false, false};

// Opens a fresh dialog over a filled register for each test, with kPredtym committed and the
// cancel flag down.
class frmPODN_VYHTest : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        testing_support::NaplnRegister(db_->conn());
        zoznamy::PotvrdFilter(kPredtym);
        // Lowered before the dialog loads, so a raised flag in a test can only come from the
        // dialog.
        FilterStorno = false;
        dialog_ = new frmPODN_VYH();
        dialog_->load();
        dialog_->show();
    }
    void TearDown() override {
        // The dialog goes before the base closes the connection. After a skipped SetUp the pointer
        // is null and the delete does nothing.
        delete dialog_.data();
        zoznamy::VymazFilter();
        ConnGlobTest::TearDown();
    }

    testing_support::AppEnv env_;
    QPointer<frmPODN_VYH> dialog_;
};

TEST_P(frmPODN_VYHTest, OpensEmptyWithKindsAndTickedBoxes) {
    frmPODN_VYH& d = *dialog_;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vyhľadávanie podnikateľského subjektu"));
    QStringList druhy;
    for (int i = 0; i < d.cboRozhod->count(); ++i) druhy << d.cboRozhod->itemText(i);
    // The first entry is blank and stands for no restriction; the position of the others matters,
    // as OK turns entry 1 into the value 1.
    EXPECT_EQ(druhy, (QStringList{"", "Povolenie", "Zmena", "Zrušenie"}));
    EXPECT_EQ(d.cboRozhod->currentIndex(), 0);
    for (QCheckBox* c :
         {d.chkAkt, d.chkZrus, d.chkSZK, d.chkZO, d.chkAktP, d.chkZrusP, d.chkSZKP, d.chkZOP})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(d.chkCitVyh->isChecked());
    EXPECT_EQ(platform::ui::plainCaption(d.chkZrus->text()), QStringLiteral("       Zrušený"));
    EXPECT_EQ(platform::ui::plainCaption(d.chkSZKP->text()),
              QStringLiteral("       obecným úradom"));
    // The table of criteria drives the check: each entry names its box and the longest text it may
    // take, so a new criterion without a box fails here.
    for (const filter::Kriterium& k : filter::kKriteria) {
        auto* box = d.findChild<QLineEdit*>(QLatin1String(k.box));
        ASSERT_NE(box, nullptr) << k.box;
        EXPECT_EQ(box->maxLength(), k.dlzka) << k.box;
        EXPECT_TRUE(box->text().isEmpty());
    }
    EXPECT_FALSE(FilterStorno);
}

TEST_P(frmPODN_VYHTest, OkCommitsTheWholeFilter) {
    frmPODN_VYH& d = *dialog_;
    d.txtPodn[4]->setText(QStringLiteral("Šaľa"));
    d.txtfields[1]->setText(QStringLiteral("Hlavná"));
    // Turns on the search that ignores accents, which is why the patterns below contain letter
    // classes.
    d.chkCitVyh->click();
    d.cboRozhod->setCurrentIndex(1);
    // With only the active establishments left ticked, the filter gains a condition on PREV.STAV.
    // Its value is a literal, so it adds no entry to the list of values.
    d.chkZrusP->setChecked(false);
    EXPECT_EQ(zoznamy::AktualnyFilter(), kPredtym);  // nothing changes before OK
    d.cmdOK->click();
    EXPECT_TRUE(d.isUnloaded());
    const zoznamy::Filter f = zoznamy::AktualnyFilter();
    // The searched columns are narrowed through their substring indexes, each engine its way.
    if (GetParam() == platform::db::Provider::SQLite) {
        // Each text gives two conditions: JETLIKE decides the match and the index only narrows the
        // candidates. The ids from the ZMENY tables are added so that those rows reach JETLIKE
        // even without an index hit.
        EXPECT_EQ(f.sql, QStringLiteral(" JETLIKE(PODN.FOBEC, ?) and PODN.IDPODN IN (SELECT rowid "
                                        "FROM PODN_HLADAJ_FOBEC WHERE PODN_HLADAJ_FOBEC MATCH ? "
                                        "UNION ALL SELECT IDPODN FROM PODN_ZMENY) "
                                        "and JETLIKE(PREV.ULICA, ?) and PREV.IDPREV IN (SELECT "
                                        "rowid FROM PREV_HLADAJ_ULICA WHERE PREV_HLADAJ_ULICA "
                                        "MATCH ? UNION ALL SELECT IDPREV FROM PREV_ZMENY) and "
                                        "ROZH.DRUH_ROZH = ? and JETLIKE(PREV.STAV, '1')"));
        // The values follow the order of the question marks. Šaľa becomes one class per letter for
        // JETLIKE, and without accents its overlapping triples sal and ala for the index; Hlavná
        // gives four triples.
        EXPECT_EQ(f.hodnoty,
                  (QVariantList{
                      QStringLiteral("%[sš][aáä][lľĺ][aáä]%"), QStringLiteral("\"sal\" \"ala\""),
                      QStringLiteral("%h[lľĺ][aáä]v[nň][aáä]%"),
                      QStringLiteral("\"hla\" \"lav\" \"avn\" \"vna\""), QStringLiteral("1")}));
    } else {
        // Here the index is a plain column searched by LIKE, with the whole word without accents
        // between percent signs. Rows where that column is Null stay candidates, and JETLIKE
        // decides about them.
        EXPECT_EQ(f.sql,
                  QStringLiteral(" JETLIKE(PODN.FOBEC, ?) and PODN.IDPODN IN (SELECT rowid FROM "
                                 "PODN_HLADAJ_FOBEC WHERE FOBEC LIKE ? OR FOBEC IS NULL) and "
                                 "JETLIKE(PREV.ULICA, ?) and PREV.IDPREV IN (SELECT rowid FROM "
                                 "PREV_HLADAJ_ULICA WHERE ULICA LIKE ? OR ULICA IS NULL) and "
                                 "ROZH.DRUH_ROZH = ? and JETLIKE(PREV.STAV, "
                                 "'1')"));
        EXPECT_EQ(f.hodnoty,
                  (QVariantList{QStringLiteral("%[sš][aáä][lľĺ][aáä]%"), QStringLiteral("%sala%"),
                                QStringLiteral("%h[lľĺ][aáä]v[nň][aáä]%"),
                                QStringLiteral("%hlavna%"), QStringLiteral("1")}));
    }
    // The filter has conditions on both PREV and ROZH, so both flags are up.
    EXPECT_TRUE(f.prev);
    EXPECT_TRUE(f.vyj);
    EXPECT_FALSE(FilterStorno);
}

TEST_P(frmPODN_VYHTest, CancelAndCloseBoxChangeNothing) {
    dialog_->txtfields[1]->setText(QStringLiteral("Hlavná"));
    dialog_->cboRozhod->setCurrentIndex(2);
    dialog_->cmdZrusit->click();
    EXPECT_TRUE(FilterStorno);
    EXPECT_EQ(zoznamy::AktualnyFilter(), kPredtym);

    // Lowered again so that the close box has to raise it by itself.
    FilterStorno = false;
    auto* druhy = new frmPODN_VYH();
    druhy->load();
    druhy->show();
    druhy->txtPodn[0]->setText(QStringLiteral("9"));
    druhy->close();
    EXPECT_TRUE(druhy->isUnloaded());
    EXPECT_TRUE(FilterStorno);
    EXPECT_EQ(zoznamy::AktualnyFilter(), kPredtym);
    // The fixture deletes only its own dialog, so this second one is freed here.
    delete druhy;
}

TEST_P(frmPODN_VYHTest, QuotesAndOpenBracketsAreRefused) {
    frmPODN_VYH& d = *dialog_;
    // One box from each of the two groups, so the check can't cover only the entity's or only the
    // establishment's entries.
    for (QLineEdit* box : {d.txtPodn[8], d.txtfields[7]}) {
        for (const QString& text : {QStringLiteral("O'Neil"), QStringLiteral("a\"b")}) {
            env_.messages.clear();
            box->setText(text);
            d.cmdOK->click();
            ASSERT_EQ(env_.messages.boxes.size(), 1);
            EXPECT_EQ(env_.messages.boxes[0].text,
                      QStringLiteral("Nepoužívajte v podmienkach výberu úvodzovky a apostrofy!"));
            EXPECT_EQ(env_.messages.boxes[0].icon, MsgIcon::Exclamation);
            EXPECT_FALSE(d.isUnloaded());
            EXPECT_EQ(box->text(), text);  // every entry stays
            // Emptied so that the next round is refused for its own text and not for this one.
            box->clear();
        }
    }
    env_.messages.clear();
    // A bracket opens a letter class in a pattern and here it is never closed, so OK must refuse
    // it and keep the dialog open.
    d.txtPodn[1]->setText(QStringLiteral("ab[c"));
    d.cmdOK->click();
    EXPECT_EQ(env_.messages.boxes.size(), 1);
    EXPECT_FALSE(d.isUnloaded());
    EXPECT_EQ(zoznamy::AktualnyFilter(), kPredtym);
}

TEST_P(frmPODN_VYHTest, AccentBoxesTurnLightBlue) {
    frmPODN_VYH& d = *dialog_;
    const QColor modra(0xC0, 0xC0, 0xFF);
    d.chkCitVyh->click();
    for (const filter::Kriterium& k : filter::kKriteria) {
        auto* box = d.findChild<QLineEdit*>(QLatin1String(k.box));
        // Boxes whose criterion can ignore accents turn blue, with txtPodn_12 as the one
        // exception.
        const bool ocakavane =
            k.bezDiakritiky && QLatin1String(k.box) != QLatin1String("txtPodn_12");
        EXPECT_EQ(box->palette().color(QPalette::Base) == modra, ocakavane) << k.box;
    }
    d.chkCitVyh->click();
    EXPECT_EQ(d.txtPodn[1]->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_P(frmPODN_VYHTest, BothTabStripsMoveTogether) {
    frmPODN_VYH& d = *dialog_;
    d.tbsPREV->setCurrentIndex(2);
    // The key goes to a text box, yet both strips move one page on: the first from 0 to 1, the
    // second from its last page, 2, round to 0. The next key takes both back.
    QTest::keyClick(d.txtPodn[0], Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(d.tbsPODN->currentIndex(), 1);
    EXPECT_EQ(d.tbsPREV->currentIndex(), 0);
    QTest::keyClick(d.txtPodn[0], Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.tbsPODN->currentIndex(), 0);
    EXPECT_EQ(d.tbsPREV->currentIndex(), 2);

    d.cboRozhod->setCurrentIndex(1);
    EXPECT_FALSE(FilterVYJ);  // the combo alone changes no flag
    // The button returns the combo to its blank first entry.
    d.cmdGuma->click();
    EXPECT_EQ(d.cboRozhod->currentIndex(), 0);
}

OZAR_ON_BOTH_ENGINES(frmPODN_VYHTest);

}  // namespace
