// "Tlač" of the entity register window: the options dialog, then the preview of every row of the
// filter, past the row limit; the window's list stays as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/services/Globals.h"
#include "lists/RegisterFixture.h"
#include "lists/Registracia.h"
#include "lists/common/Filter.h"
#include "lists/overview/frmPREHLAD.h"
#include "lists/prints/frmTLAC_VYH.h"
#include "lists/register/frmPODN_TAB.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/FlexGrid.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/WhenModal.h"

namespace {

using testing_support::WhenModal;

// Drives printing from two list windows: a click on cmdTlacVyh opens the options dialog, cmdTlac
// confirms it, and the preview's page count is read. The windows are modal, so a WhenModal
// callback must be queued before the click that leads to its window; the preview's callback is
// therefore queued from inside the dialog's. The callbacks write into locals of the test, which
// are checked once the click has returned. The fixture fills the register past the list's row
// limit, so a print that took just the visible rows would come out too short.
class RegisterPrint : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone; without this check the
        // lines below would still run and use db_.
        if (IsSkipped()) return;
        testing_support::NaplnRegister(db_->conn());
        platform::db::Transaction t(db_->conn());
        // Adds "Firma 000" to "Firma 109". The padding to three digits makes text order equal
        // number order. With the 13 entities of the register fixture this gives 123.
        for (int i = 0; i < 110; ++i)
            db_->conn().execute("INSERT INTO PODN (FIRMA, STAV, VLASTNY) VALUES (?, '1', ?)",
                                {QStringLiteral("Firma %1").arg(i, 3, 10, QChar('0')), false});
        t.commit();
        PouzPrava = QStringLiteral("C");  // every right may print
        // The list stops at 100 of the 123 rows, which is what lets the test tell a full print
        // from a print of the list.
        PocetTab = 100;
        RegistrujOknaZoznamov();
    }
    // Runs after a skipped SetUp too, when okno_ is null and the delete does nothing. The window
    // goes before the base fixture is torn down, and the filter and PouzPrava are reset because
    // globals outlive the test.
    void TearDown() override {
        if (okno_) okno_->unload();
        delete okno_.data();
        zoznamy::VymazFilter();
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }

    QStringList Mena() {
        QStringList mena;
        // Row 0 holds the headings, so the data starts at 1; column 4 is the business name.
        for (int r = 1; r < okno_->mshfgPODN->rows(); ++r)
            mena << okno_->mshfgPODN->textMatrix(r, 4);
        return mena;
    }

    testing_support::AppEnv env_;
    // Becomes null by itself when the window is destroyed, so TearDown cannot delete it twice.
    QPointer<frmPODN_TAB> okno_;
};

}  // namespace

TEST_P(RegisterPrint, TlacPrintsEveryRowOfTheFilterAndLeavesTheListAsItWas) {
    okno_ = new frmPODN_TAB();
    ASSERT_TRUE(okno_->load());
    okno_->show();
    emit okno_->mshfgPODN->headerClicked(4, Qt::LeftButton);  // the list's own sort
    // The second click on the same heading turns the sort to descending, an order that a reload by
    // default would not give.
    emit okno_->mshfgPODN->headerClicked(4, Qt::LeftButton);
    // Emitting rowClicked by hand skips the grid's mouse handling, so the current row is set
    // first.
    okno_->mshfgPODN->setRow(5);
    emit okno_->mshfgPODN->rowClicked(5, Qt::LeftButton);
    const QStringList pred = Mena();
    const qint32 vybrane = okno_->VybraneID;
    ASSERT_NE(vybrane, 0);
    ASSERT_EQ(okno_->mshfgPODN->row(), 5);
    ASSERT_EQ(pred.size(), 100);

    auto token = std::make_shared<int>(0);
    int pages = 0;
    QString caption;
    WhenModal<frmTLAC_VYH>(
        [&](frmTLAC_VYH* dialog) {
            EXPECT_EQ(dialog->Zdroj(), ZdrojTlace::Evidencia);
            dialog->cboTried->setCurrentIndex(3);  // "Právna forma" prints too
            WhenModal<platform::report::ReportPreview>(
                [&](platform::report::ReportPreview* preview) {
                    caption = preview->windowTitle();
                    // The first page shows while the rest are still being laid out.
                    EXPECT_TRUE(
                        QTest::qWaitFor([&] { return preview->layout().complete(); }, 60000));
                    pages = preview->pageCount();
                    preview->close();
                },
                token);
            dialog->cmdTlac->click();
        },
        token);
    okno_->cmdTlacVyh->click();
    token = std::make_shared<int>(0);  // the first print's retries end here
    EXPECT_EQ(caption, "Tlačová zostava");
    EXPECT_EQ(pages, 3);  // 123 entities: 53 + 55 + 15 rows, beyond the list's 100
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
    // Names, chosen entity and current row are compared separately: a reload could bring back the
    // same names and still lose the selection.
    EXPECT_EQ(Mena(), pred);
    EXPECT_EQ(okno_->VybraneID, vybrane);
    EXPECT_EQ(okno_->mshfgPODN->row(), 5);

    // Closed by "Ukončiť": nothing is printed.
    bool preview = false;
    WhenModal<frmTLAC_VYH>(
        [&](frmTLAC_VYH* dialog) {
            WhenModal<platform::report::ReportPreview>(
                [&](platform::report::ReportPreview* p) {
                    preview = true;
                    p->close();
                },
                token, 20);
            dialog->cmdZrusit->click();
        },
        token);
    okno_->cmdTlacVyh->click();
    // Gives a preview that opens late the chance to appear before the flag is read.
    for (int i = 0; i < 30; ++i) QApplication::processEvents();
    // Dropped while the locals captured by reference still exist.
    token.reset();
    EXPECT_FALSE(preview);
}

TEST_P(RegisterPrint, OverviewPrintsTheChosenReportOfEveryEstablishment) {
    auto* prehlad = new frmPREHLAD();
    // Null if unload has already destroyed the window, which makes the final delete harmless.
    QPointer<frmPREHLAD> guard(prehlad);
    ASSERT_TRUE(prehlad->load());
    prehlad->show();
    const int riadky = prehlad->mshfgPODN->rows();

    auto token = std::make_shared<int>(0);
    int pages = 0;
    WhenModal<frmTLAC_VYH>(
        [&](frmTLAC_VYH* dialog) {
            EXPECT_EQ(dialog->Zdroj(), ZdrojTlace::Prehlad);
            EXPECT_TRUE(dialog->frPrehlad->isVisible());
            dialog->optDetail->setChecked(true);
            dialog->cboTried->setCurrentIndex(5);
            WhenModal<platform::report::ReportPreview>(
                [&](platform::report::ReportPreview* preview) {
                    pages = preview->pageCount();
                    preview->close();
                },
                token);
            dialog->cmdTlac->click();
        },
        token);
    prehlad->cmdTlacVyh->click();
    token.reset();
    // The count is read without waiting for the layout to complete, so just a lower bound can be
    // checked; 0 would mean that no preview appeared.
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(env_.messages.boxes.isEmpty()) << env_.messages.lastText().toStdString();
    EXPECT_EQ(prehlad->mshfgPODN->rows(), riadky);
    prehlad->unload();
    delete guard.data();
}

// A TEST_P body runs only when its suite is instantiated, here for both database engines.
OZAR_ON_BOTH_ENGINES(RegisterPrint);
