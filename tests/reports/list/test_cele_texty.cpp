// Every report window shows its labels, buttons, tabs and grid headers whole at the font in use,
// and fits on a small screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <functional>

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

class ReportWindowsFit : public testing_support::ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        NaplnPolia();
        PouzPrava = QStringLiteral("Z");
        id_ = static_cast<qint32>(ConnGlob->insert(
            QStringLiteral("INSERT INTO TLAC (Nazov, Popis, Zahlavie, PodZahlavie, Zaklad, "
                           "Tabulka, Kriterium, Triedenie, Rozmiestnenie, Parametre, Uprava) "
                           "VALUES ('Obce', 'Zoznam obcí', 'Z', 'P', 'PODN.ICO AS ST0001', "
                           "' PODN', '', 'PODN.ICO', 'P1^ST0001^^^^^0^567^1134^B^H1', "
                           "'10200|0|True', TRUE)"),
            {}, QStringLiteral("IDTZ")));
    }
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
    const auto nacitane = [](platform::ui::Form* okno) {
        EXPECT_TRUE(okno->load());
        return okno;
    };
    const struct {
        const char* meno;
        std::function<platform::ui::Form*()> otvor;
    } okna[] = {
        {"frmTLAC", [&] { return nacitane(new frmTLAC()); }},
        {"frmTLAC_UPR new", [&] { return nacitane(new frmTLAC_UPR(frmTLAC_UPR::NovaZostava, 0)); }},
        {"frmTLAC_UPR edit",
         [&] { return nacitane(new frmTLAC_UPR(frmTLAC_UPR::UpravaZostavy, id_)); }},
        {"frmTLAC_UPR_T", [&] { return frmTLAC_UPR_T::Otvor(nullptr, id_); }},
    };
    for (const auto& o : okna) {
        SCOPED_TRACE(o.meno);
        QPointer<platform::ui::Form> okno = o.otvor();
        ASSERT_TRUE(okno);
        testing_support::OcakavajCeleTexty(okno, QString::fromUtf8(o.meno));
        okno->unload();
    }
}

OZAR_ON_BOTH_ENGINES(ReportWindowsFit);

}  // namespace
