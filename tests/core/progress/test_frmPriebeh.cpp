// The progress window: "Zrušiť" sets the cancel flag of the job named by Zdroj, nothing else.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include "core/progress/frmPriebeh.h"
#include "support/AppEnv.h"

namespace {

class frmPriebehTest : public ::testing::Test {
protected:
    frmPriebehTest() {
        frmPriebeh::registerFlag(QStringLiteral("Tlac"), &tlac_);
        frmPriebeh::registerFlag(QStringLiteral("ExportMDB"), &export_);
        frmPriebeh::registerFlag(QStringLiteral("ExportMDBPrehlad"), &prehlad_);
    }
    ~frmPriebehTest() override {
        frmPriebeh::unregisterFlag(QStringLiteral("Tlac"), &tlac_);
        frmPriebeh::unregisterFlag(QStringLiteral("ExportMDB"), &export_);
        frmPriebeh::unregisterFlag(QStringLiteral("ExportMDBPrehlad"), &prehlad_);
    }
    QString Priznaky() const {
        return QString::number(tlac_) + QString::number(export_) + QString::number(prehlad_);
    }
    void Vynuluj() { tlac_ = export_ = prehlad_ = false; }

    testing_support::AppEnv env_;
    bool tlac_ = false;
    bool export_ = false;
    bool prehlad_ = false;
};

TEST_F(frmPriebehTest, CancelSetsTheFlagOfItsJob) {
    const struct {
        const char* zdroj;
        const char* priznaky;
    } pripady[] = {
        {"Tlac", "100"}, {"ExportMDB", "010"}, {"ExportMDBPrehlad", "001"},
        {"", "000"},     {"tlac", "000"},      {"ExportMDB ", "000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zdroj);
        Vynuluj();
        frmPriebeh okno;
        okno.Zdroj = QString::fromLatin1(p.zdroj);
        okno.showModeless(nullptr);
        okno.cmdZrusit->click();
        EXPECT_EQ(Priznaky(), QLatin1String(p.priznaky));
        // The button does not close the window; the job unloads it.
        EXPECT_TRUE(okno.isVisible());
        EXPECT_FALSE(okno.isUnloaded());
    }
}

TEST_F(frmPriebehTest, EscPressesCancelAndTheTitleBarCannotCloseIt) {
    frmPriebeh okno;
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(okno.cmdZrusit->text(), QStringLiteral("Zrušiť"));
    okno.Zdroj = QStringLiteral("ExportMDB");
    okno.showModeless(nullptr);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&okno, &esc);
    EXPECT_EQ(Priznaky(), QLatin1String("010"));
    EXPECT_TRUE(okno.isVisible());

    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_FALSE(okno.isUnloaded());
}

// The protocol as a job runs it: the bar follows the rows until the user cancels.
TEST_F(frmPriebehTest, JobStopsAtTheNextTestAfterCancel) {
    auto* okno = new frmPriebeh;
    okno->Zdroj = QStringLiteral("Tlac");
    tlac_ = false;
    okno->setWindowTitle(QStringLiteral("Priebeh exportu tlačovej zostavy do MS Excel"));
    okno->prbPriebeh->setMinimum(0);
    okno->prbPriebeh->setMaximum(50);
    okno->showModeless(nullptr);
    int spracovane = 0;
    for (int riadok = 1; riadok <= 50; ++riadok) {
        if (tlac_) break;
        ++spracovane;
        okno->prbPriebeh->setValue(riadok);
        if (riadok == 20) okno->cmdZrusit->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(spracovane, 20);
    EXPECT_EQ(okno->prbPriebeh->value(), 20);
    okno->unload();
    EXPECT_TRUE(okno->isUnloaded());
    EXPECT_FALSE(okno->isVisible());
}

// A job's flag that was withdrawn is set no more.
TEST_F(frmPriebehTest, WithdrawnFlagIsNotSet) {
    bool iny = false;
    frmPriebeh::registerFlag(QStringLiteral("Tlac"), &iny);
    frmPriebeh::unregisterFlag(QStringLiteral("Tlac"), &iny);
    frmPriebeh okno;
    okno.Zdroj = QStringLiteral("Tlac");
    okno.cmdZrusit->click();
    EXPECT_FALSE(iny);
    EXPECT_FALSE(tlac_);
}

}  // namespace
