// Every list window shows its labels, buttons, tabs and grid headers whole at the font in use,
// and fits on a small screen.
#include <gtest/gtest.h>

#include "core/services/Globals.h"
#include "lists/RegisterFixture.h"
#include "lists/common/Filter.h"
#include "lists/filter/frmPODN_VYH.h"
#include "lists/overview/frmPREHLAD.h"
#include "lists/prints/frmTLAC_VYH.h"
#include "lists/register/frmPODN_TAB.h"
#include "support/AppEnv.h"
#include "support/CeleTexty.h"
#include "support/ConnGlobTest.h"

namespace {

// Fills the register and sets the global PouzPrava before the test body builds any window, then
// resets the shared filter and PouzPrava so that later tests don't inherit them.
class ListWindowsFit : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the filling below would still run.
        if (IsSkipped()) return;
        testing_support::NaplnRegister(db_->conn());
        PouzPrava = QStringLiteral("Z");
    }
    void TearDown() override {
        // TearDown runs even after a skipped SetUp, so these resets must not rely on the register
        // having been filled.
        zoznamy::VymazFilter();
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }

    testing_support::AppEnv env_;
};

TEST_P(ListWindowsFit, NoTextCutAndTheWindowFitsTheScreen) {
    using testing_support::Nacitane;
    // Each window comes as a function, so none is constructed while the list is being built;
    // frmTLAC_VYH appears twice because its constructor takes the print source.
    testing_support::OcakavajCeleTextyOkien({
        {"frmPODN_TAB", [] { return Nacitane(new frmPODN_TAB()); }},
        {"frmPREHLAD", [] { return Nacitane(new frmPREHLAD()); }},
        {"frmPODN_VYH", [] { return Nacitane(new frmPODN_VYH()); }},
        {"frmTLAC_VYH evidencia", [] { return Nacitane(new frmTLAC_VYH(ZdrojTlace::Evidencia)); }},
        {"frmTLAC_VYH prehlad", [] { return Nacitane(new frmTLAC_VYH(ZdrojTlace::Prehlad)); }},
    });
}

OZAR_ON_BOTH_ENGINES(ListWindowsFit);

}  // namespace
