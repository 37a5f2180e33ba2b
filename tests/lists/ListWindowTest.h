#pragma once

// The fixture of the list window tests: the small register on each engine, a user who may edit,
// a row limit of 100 with the full count, and the window under test unloaded and the shared
// filter cleared afterwards.
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/services/Globals.h"
#include "editing/Registracia.h"
#include "lists/RegisterFixture.h"
#include "lists/common/Filter.h"
#include "lists/filter/frmPODN_VYH.h"
#include "platform/ui/FlexGrid.h"
#include "support/AppEnv.h"
#include "support/ConnGlobTest.h"
#include "support/WhenModal.h"

namespace testing_support {

template <class Okno>
class ListWindowTest : public ConnGlobTest {
protected:
    void SetUp() override {
        ConnGlobTest::SetUp();
        if (IsSkipped()) return;
        reg_ = NaplnRegister(db_->conn());
        RegistrujDetailneOkna();  // the register opens the entity's window by table name
        PouzPrava = QStringLiteral("Z");
        PocetTab = 100;
        CelPocet = true;
    }
    void TearDown() override {
        if (okno_) okno_->unload();
        delete okno_.data();
        zoznamy::VymazFilter();
        CelPocet = false;
        PouzPrava.clear();
        ConnGlobTest::TearDown();
    }

    Okno& Otvor() {
        okno_ = new Okno();
        EXPECT_TRUE(okno_->load());
        okno_->show();
        return *okno_;
    }
    platform::ui::FlexGrid* Grid() { return okno_->mshfgPODN; }
    void Klik(int riadok) { emit Grid()->rowClicked(riadok, Qt::LeftButton); }
    // Runs the filter dialog that the window's button opens; co works on it once it is up.
    void Filter(const std::function<void(frmPODN_VYH*)>& co) {
        auto token = std::make_shared<int>();
        bool hotovo = false;
        WhenModal<frmPODN_VYH>(
            [&](frmPODN_VYH* d) {
                hotovo = true;
                co(d);
            },
            token);
        okno_->cmdNastavitFilter->click();
        EXPECT_TRUE(hotovo);
    }

    AppEnv env_;
    Register reg_;
    QPointer<Okno> okno_;
};

}  // namespace testing_support
