// Both import windows show their labels and buttons whole at the font in use, and fit on a
// small screen.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "import/frmIMPORT_ORIG.h"
#include "import/frmIMPORTfast.h"
#include "support/AppEnv.h"
#include "support/CeleTexty.h"
#include "support/ConnGlobTest.h"

namespace {

class ImportWindowsFit : public testing_support::ConnGlobTest {
protected:
    testing_support::AppEnv env_;
};

TEST_P(ImportWindowsFit, NoTextCutAndTheWindowFitsTheScreen) {
    const struct {
        const char* meno;
        std::function<platform::ui::Form*()> vytvor;
    } okna[] = {
        {"frmIMPORT_ORIG", [] { return new frmIMPORT_ORIG(); }},
        {"frmIMPORTfast", [] { return new frmIMPORTfast(); }},
    };
    for (const auto& o : okna) {
        SCOPED_TRACE(o.meno);
        QPointer<platform::ui::Form> okno = o.vytvor();
        ASSERT_TRUE(okno->load());
        testing_support::OcakavajCeleTexty(okno, QString::fromUtf8(o.meno));
        okno->unload();
    }
}

OZAR_ON_BOTH_ENGINES(ImportWindowsFit);

}  // namespace
