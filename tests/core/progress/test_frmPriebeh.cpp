// The progress window: "Zrušiť" sets the cancel flag of the job named by Zdroj, nothing else.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "core/progress/frmPriebeh.h"
#include "support/AppEnv.h"

namespace {

// A job window as the exporting windows are: a loaded window with its Prerusenie flag.
class Uloha : public platform::ui::Form {
    Q_OBJECT
    Q_PROPERTY(bool Prerusenie MEMBER Prerusenie)
public:
    using Form::Form;
    // The Q_PROPERTY above makes the flag writable by name through the meta-object, without
    // knowledge of this class.
    bool Prerusenie = false;
};

// Keeps three job windows loaded side by side, so that each test sees the flag that was set and
// also those that were not.
class frmPriebehTest : public ::testing::Test {
protected:
    frmPriebehTest()
        : tlac_(new Uloha(QStringLiteral("frmTLAC"))),
          export_(new Uloha(QStringLiteral("frmPODN_TAB"))),
          prehlad_(new Uloha(QStringLiteral("frmPREHLAD"))) {}
    ~frmPriebehTest() override {
        // A test that unloads a window itself sets its pointer to null. The deferred deletions are
        // then delivered at once, so that no window of the same name is left for the next test.
        for (Uloha* u : {tlac_, export_, prehlad_})
            if (u) u->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One digit per job in the order print, export, overview: "010" means that only the export was
    // cancelled.
    QString Priznaky() const {
        return QString::number(tlac_->Prerusenie) + QString::number(export_->Prerusenie) +
               QString::number(prehlad_->Prerusenie);
    }
    void Vynuluj() { tlac_->Prerusenie = export_->Prerusenie = prehlad_->Prerusenie = false; }

    testing_support::AppEnv env_;
    Uloha* tlac_;
    Uloha* export_;
    Uloha* prehlad_;
};

TEST_F(frmPriebehTest, CancelSetsTheFlagOfItsJob) {
    const struct {
        const char* zdroj;
        const char* priznaky;
    } pripady[] = {
        {"Tlac", "100"}, {"ExportMDB", "010"}, {"ExportMDBPrehlad", "001"},
        {"", "000"},     {"tlac", "000"},      {"ExportMDB ", "000"},
    };
    // The flags are cleared and a new progress window is made in each pass. The last three sources
    // show that the name must match exactly: empty, in lower case or with a trailing space it sets
    // nothing.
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
    // Sent straight to the window, so the test does not depend on which window is active.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&okno, &esc);
    EXPECT_EQ(Priznaky(), QLatin1String("010"));
    EXPECT_TRUE(okno.isVisible());

    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_FALSE(okno.isUnloaded());
}

// A job window that is gone is left alone: nothing is written anywhere.
TEST_F(frmPriebehTest, CancelAfterTheJobWindowIsGoneDoesNothing) {
    tlac_->unload();
    // Without this the job window could still exist, waiting for its deletion, and the click would
    // not meet the case being tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tlac_ = nullptr;
    frmPriebeh okno;
    okno.Zdroj = QStringLiteral("Tlac");
    okno.cmdZrusit->click();
    EXPECT_EQ(QString::number(export_->Prerusenie) + QString::number(prehlad_->Prerusenie),
              QStringLiteral("00"));
    tlac_ = new Uloha(QStringLiteral("frmTLAC"));
}

}  // namespace

#include "test_frmPriebeh.moc"
