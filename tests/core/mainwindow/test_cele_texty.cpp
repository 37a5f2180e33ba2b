// Every window of the core shows its texts whole, fits on the small screen with every button in
// reach and has its Alt letters; the fit tests of the subsystems' windows live beside them.
#include <gtest/gtest.h>

#include "core/locks/frmSEMAF.h"
#include "core/mainwindow/frmMain.h"
#include "core/mainwindow/frmOPROG.h"
#include "core/progress/frmPriebeh.h"
#include "core/services/Globals.h"
#include "core/settings/frmCESTA.h"
#include "core/settings/frmNASTAVENIA.h"
#include "core/startup/frmLOGIN.h"
#include "core/users/frmMENOaHESLO.h"
#include "core/users/frmPOUZIVATEL.h"
#include "support/AppEnv.h"
#include "support/CeleTexty.h"
#include "support/ConnGlobTest.h"

namespace {

// Fixture for a user who is already logged in, with the globals set before a window is built.
class CoreWindowsFit : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        // GTEST_SKIP in the base SetUp() leaves only that function, so the skip has to be asked
        // for here before going on.
        if (IsSkipped()) return;
        PouzMeno = QStringLiteral("Admin");
        PouzPrava = QStringLiteral("S");
    }
    // GoogleTest runs this after a skipped SetUp() too. The globals outlive the fixture, so they
    // are emptied for the next test.
    void TearDown() override {
        PouzMeno.clear();
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }

    testing_support::AppEnv env_;
};

TEST_P(CoreWindowsFit, NoTextCutAndTheWindowFitsTheScreen) {
    using testing_support::Nacitane;
    // Each entry is a name and a function that builds the window, so a window comes into being
    // only when its function is called.
    testing_support::OcakavajCeleTextyOkien({
        {"frmLOGIN", [] { return Nacitane(new frmLOGIN()); }},
        {"frmOPROG", [] { return Nacitane(new frmOPROG()); }},
        {"frmNASTAVENIA", [] { return Nacitane(new frmNASTAVENIA()); }},
        {"frmCESTA", [] { return Nacitane(new frmCESTA()); }},
        {"frmMENOaHESLO", [] { return Nacitane(new frmMENOaHESLO()); }},
        {"frmPOUZIVATEL", [] { return Nacitane(new frmPOUZIVATEL()); }},
        {"frmSEMAF", [] { return Nacitane(new frmSEMAF()); }},
        {"frmPriebeh", [] { return Nacitane(new frmPriebeh()); }},
    });

    // The main window is checked by hand because Inicializacia() has to run for the user before it
    // is shown.
    auto* hlavne = new frmMain();
    hlavne->Inicializacia();
    hlavne->show();
    // The cut texts are joined and compared with an empty string, so a failure prints them.
    EXPECT_EQ(testing_support::OrezaneTexty(hlavne).join('\n').toStdString(), "");
    EXPECT_EQ(testing_support::PresahObrazovky(hlavne).toStdString(), "");
    testing_support::UlozSnimku(hlavne, QStringLiteral("frmMain"));
    delete hlavne;
}

OZAR_ON_BOTH_ENGINES(CoreWindowsFit);

}  // namespace
