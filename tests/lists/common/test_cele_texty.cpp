// Every list window shows its labels, buttons, tabs and grid headers whole at the font in use,
// and fits on a small screen.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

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

struct Okno {
    const char* meno;
    std::function<platform::ui::Form*()> vytvor;
};

const Okno kOkna[] = {
    {"frmPODN_TAB", [] { return new frmPODN_TAB(); }},
    {"frmPREHLAD", [] { return new frmPREHLAD(); }},
    {"frmPODN_VYH", [] { return new frmPODN_VYH(); }},
    {"frmTLAC_VYH evidencia", [] { return new frmTLAC_VYH(ZdrojTlace::Evidencia); }},
    {"frmTLAC_VYH prehlad", [] { return new frmTLAC_VYH(ZdrojTlace::Prehlad); }},
};

class ListWindowsFit : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        testing_support::NaplnRegister(db_->conn());
        PouzPrava = QStringLiteral("Z");
    }
    void TearDown() override {
        zoznamy::VymazFilter();
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }

    testing_support::AppEnv env_;
};

TEST_P(ListWindowsFit, NoTextCutAndTheWindowFitsTheScreen) {
    for (const Okno& o : kOkna) {
        SCOPED_TRACE(o.meno);
        QPointer<platform::ui::Form> okno = o.vytvor();
        ASSERT_TRUE(okno->load());
        testing_support::OcakavajCeleTexty(okno, QString::fromUtf8(o.meno));
        okno->unload();
        delete okno.data();
    }
}

OZAR_ON_BOTH_ENGINES(ListWindowsFit);

}  // namespace
