// Every report window shows its labels, buttons, tabs and grid headers whole at the font in use,
// and fits on a small screen.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/catalogue/Katalog.h"
#include "core/services/Globals.h"
#include "reports/designer/frmTLAC_UPR.h"
#include "reports/editor/frmTLAC_UPR_T.h"
#include "reports/list/frmTLAC.h"
#include "support/AppEnv.h"
#include "support/CeleTexty.h"
#include "support/ConnGlobTest.h"
#include "support/Okna.h"

namespace {

// Stores one report and opens each report window on it or empty, leaving the measuring of texts
// and window size to the shared helper.
class ReportWindowsFit : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        NaplnPolia();
        PouzPrava = QStringLiteral("Z");
        // The same row serves the designer and the text editor; its filled texts give the windows
        // real content to lay out.
        id_ = static_cast<qint32>(ConnGlob->insert(
            QStringLiteral("INSERT INTO TLAC (Nazov, Popis, Zahlavie, PodZahlavie, Zaklad, "
                           "Tabulka, Kriterium, Triedenie, Rozmiestnenie, Parametre, Uprava) "
                           "VALUES ('Obce', 'Zoznam obcí', 'Z', 'P', 'PODN.ICO AS ST0001', "
                           "' PODN', '', 'PODN.ICO', 'P1^ST0001^^^^^0^567^1134^B^H1', "
                           "'10200|0|True', TRUE)"),
            {}, QStringLiteral("IDTZ")));
    }
    // Windows go first, and pending events are processed so that deferred deletions finish while
    // the right and the connection still exist. This also runs after a skipped SetUp.
    void TearDown() override {
        testing_support::UvolniVsetkyOkna();
        QApplication::processEvents();
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }

    testing_support::AppEnv env_;
    qint32 id_ = 0;
};

TEST_P(ReportWindowsFit, NoTextCutAndTheWindowFitsTheScreen) {
    using testing_support::Nacitane;
    // Each entry is a name and a function, so a window is created only when the helper calls for
    // it. frmTLAC_UPR_T comes from its own Otvor, the others are built and loaded here.
    testing_support::OcakavajCeleTextyOkien({
        {"frmTLAC", [&] { return Nacitane(new frmTLAC()); }},
        {"frmTLAC_UPR new", [&] { return Nacitane(new frmTLAC_UPR(frmTLAC_UPR::NovaZostava, 0)); }},
        {"frmTLAC_UPR edit",
         [&] { return Nacitane(new frmTLAC_UPR(frmTLAC_UPR::UpravaZostavy, id_)); }},
        {"frmTLAC_UPR_T", [&] { return frmTLAC_UPR_T::Otvor(nullptr, id_); }},
    });
}

OZAR_ON_BOTH_ENGINES(ReportWindowsFit);

}  // namespace
