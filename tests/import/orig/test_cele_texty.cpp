// Both import windows show their labels and buttons whole at the font in use, and fit on a
// small screen.
#include <gtest/gtest.h>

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
    using testing_support::Nacitane;
    testing_support::OcakavajCeleTextyOkien({
        {"frmIMPORT_ORIG", [] { return Nacitane(new frmIMPORT_ORIG()); }},
        {"frmIMPORTfast", [] { return Nacitane(new frmIMPORTfast()); }},
    });
}

OZAR_ON_BOTH_ENGINES(ImportWindowsFit);

}  // namespace
