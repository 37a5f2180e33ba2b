/*
 * Tests the life of windows built on Form, from load through showing to unload, the registry that
 * lists loaded windows, and a few application-wide switches. A form enters the registry when it is
 * constructed and leaves it on unload, but the object itself lives until its deferred deletion is
 * delivered, so tests deliver that by hand when they want it gone. The registry is shared by the
 * whole process, and the fixture empties it after each test. TestForm counts the calls to its
 * hooks, which shows which way of closing asks first and which runs the closing code. Later tests
 * cover waiting keys, scrolling and placement on the screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "support/Klavesnica.h"

using namespace platform::ui;

namespace {

// Deferred deletions wait for an event loop, which a test body does not run, so they are delivered
// here for all objects. Until then a pointer to an unloaded form can still be read.
void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A form whose answers the test sets and whose hook calls it counts. The log is borrowed and may
// be null; otherwise it must outlive every form that can still unload, since onUnload writes to
// it.
class TestForm : public Form {
public:
    TestForm(const QString& name, QStringList* log = nullptr, bool loadOk = true)
        : Form(name), log_(log), loadOk_(loadOk) {}

    int loads = 0;
    int queries = 0;
    int unloads = 0;
    bool allowClose = true;
    // Runs inside onUnload, after counting and logging, so a test can look at the registry or open
    // a window in the middle of closing.
    std::function<void()> closingCode;

protected:
    bool onLoad() override {
        ++loads;
        return loadOk_;
    }
    bool onQueryUnload() override {
        ++queries;
        return allowClose;
    }
    void onUnload() override {
        ++unloads;
        if (log_) *log_ << objectName();
        // Calling an empty std::function throws, so forms without closing code skip it.
        if (closingCode) closingCode();
    }

private:
    QStringList* log_;
    bool loadOk_;
};

QStringList loadedNames() {
    QStringList names;
    for (QWidget* w : FormRegistry::loaded()) names << w->objectName();
    return names;
}

class FormTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Closes whatever a test left behind, including forms it kept no pointer to, so the next
        // test starts with an empty registry.
        FormRegistry::unloadAllExcept(nullptr);
        runDeferredDeletes();
        ASSERT_TRUE(FormRegistry::loaded().isEmpty());
    }
};

}  // namespace

TEST_F(FormTest, FailedLoadIsReportedOnceAndTheWindowStillUnloads) {
    // QPointer turns null when the object is deleted, which lets the test see the moment of
    // deletion.
    QPointer<TestForm> form = new TestForm("frmPODN_DET", nullptr, false);
    EXPECT_FALSE(form->load());
    // The second call gives back the remembered failure without running onLoad again, so loads
    // stays at 1.
    EXPECT_FALSE(form->load());
    EXPECT_EQ(form->loads, 1);
    EXPECT_FALSE(form->isLoadedOk());
    // A failed load does not take the window out of the registry; unload is still needed for that.
    EXPECT_TRUE(FormRegistry::isLoaded("frmPODN_DET"));

    form->unload();
    EXPECT_EQ(form->unloads, 1);
    // The name is free at once, though the object goes only with the deferred delete below.
    EXPECT_FALSE(FormRegistry::isLoaded("frmPODN_DET"));
    runDeferredDeletes();
    EXPECT_TRUE(form.isNull());
}

TEST_F(FormTest, ClosingCodeRunsOnceWhicheverWayTheWindowCloses) {
    QPointer<TestForm> form = new TestForm("frmSEMAF");
    form->load();
    form->showModeless(nullptr);
    form->unload();
    // These further calls reach a form that is unloaded but not yet deleted, and must do nothing.
    form->unload();
    form->close();
    EXPECT_EQ(form->unloads, 1);
    EXPECT_EQ(form->queries, 0) << "unload itself asks nothing";
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormTest, CloseBoxAndEscapeAskFirst) {
    auto* form = new TestForm("frmCIS_ROZ");
    form->showModeless(nullptr);

    // Close box and Escape both go through onQueryUnload, so two refused attempts make two queries
    // and no unload.
    form->allowClose = false;
    EXPECT_FALSE(form->close());
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_EQ(form->queries, 2);
    EXPECT_EQ(form->unloads, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(FormRegistry::isLoaded("frmCIS_ROZ"));

    form->allowClose = true;
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_EQ(form->unloads, 1);
    EXPECT_FALSE(FormRegistry::isLoaded("frmCIS_ROZ"));
}

TEST_F(FormTest, AcceptUnloadsTooAndADestructorRunsNoClosingCode) {
    QStringList log;
    auto* accepted = new TestForm("frmOK", &log);
    // Accepting a dialog has to run the same closing code as unload, or a form's tidying up would
    // be missed.
    accepted->accept();
    EXPECT_EQ(log, QStringList{"frmOK"});
    EXPECT_FALSE(FormRegistry::isLoaded("frmOK"));

    auto* destroyed = new TestForm("frmGone", &log);
    // A base class destructor can no longer reach the overridden onUnload, so direct deletion logs
    // nothing. The registry must still drop the form.
    delete destroyed;
    EXPECT_EQ(log, QStringList{"frmOK"});
    EXPECT_FALSE(FormRegistry::isLoaded("frmGone"));
}

TEST_F(FormTest, RegistryKeepsLoadOrderAndFindsNamesExactly) {
    auto* mainWindow = new QWidget;
    mainWindow->setObjectName("frmMain");
    FormRegistry::add(mainWindow);
    FormRegistry::add(mainWindow);  // twice is once
    auto* a = new TestForm("frmPODN_TAB");
    // No pointer is kept: the registry knows the form and TearDown unloads it.
    new TestForm("frmPODN_DET");
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmPODN_TAB", "frmPODN_DET"}));

    EXPECT_EQ(FormRegistry::find("frmPODN_TAB"), a);
    EXPECT_FALSE(FormRegistry::isLoaded("frmmain"));
    EXPECT_FALSE(FormRegistry::isLoaded("FRMPODN_TAB"));
    EXPECT_TRUE(FormRegistry::isLoaded("frmMain"));

    a->unload();
    EXPECT_EQ(loadedNames(), (QStringList{"frmMain", "frmPODN_DET"}));
    // A plain widget has no unload, so the registry has to notice its destruction by itself.
    delete mainWindow;  // a widget that is gone is no longer loaded
    EXPECT_EQ(loadedNames(), QStringList{"frmPODN_DET"});
}

TEST_F(FormTest, UnloadAllExceptClosesOneAtATimeAndRereadsTheList) {
    QWidget mainWindow;
    mainWindow.setObjectName("frmMain");
    FormRegistry::add(&mainWindow);

    QStringList log;
    QList<int> stillLoaded;  // how many windows each closing code sees
    auto* list = new TestForm("frmPODN_TAB", &log);
    auto* detail = new TestForm("frmPODN_DET", &log);
    auto* report = new TestForm("frmTLAC", &log);
    // The same counting code goes to all three; the one for detail is replaced just below.
    for (TestForm* f : {list, detail, report})
        f->closingCode = [&stillLoaded] {
            stillLoaded << static_cast<int>(FormRegistry::loaded().size());
        };
    // Closing code that opens another window: that one is closed as well.
    detail->closingCode = [&] {
        stillLoaded << static_cast<int>(FormRegistry::loaded().size());
        // Joins the end of the registry while the closing round is under way, so a list copied at
        // the start would miss it.
        new TestForm("frmOpenedLate", &log);
    };
    // A window that refuses the close box is still closed: its query is not asked.
    report->allowClose = false;
    // A plain widget in the registry gets close().
    auto* other = new QWidget;
    other->setObjectName("other");
    // close() then schedules the widget's deletion; otherAlive turns null once the deferred
    // deletes have run.
    other->setAttribute(Qt::WA_DeleteOnClose);
    FormRegistry::add(other);
    QPointer<QWidget> otherAlive = other;

    FormRegistry::unloadAllExcept(&mainWindow);
    runDeferredDeletes();

    EXPECT_EQ(log, (QStringList{"frmPODN_TAB", "frmPODN_DET", "frmTLAC", "frmOpenedLate"}));
    // A form is still listed while its own closing code runs. The first sees frmMain, the three
    // forms and other, which is 5. The second sees 4 and opens one more, and after it has left the
    // third sees 4 again.
    EXPECT_EQ(stillLoaded, (QList<int>{5, 4, 4}));
    EXPECT_TRUE(otherAlive.isNull());
    EXPECT_EQ(loadedNames(), QStringList{"frmMain"});
    FormRegistry::remove(&mainWindow);
}

TEST_F(FormTest, UnloadAllExceptEndsWhenAWidgetStaysLoaded) {
    QWidget stubborn;  // never leaves the registry on close
    stubborn.setObjectName("stubborn");
    FormRegistry::add(&stubborn);
    auto* form = new TestForm("frmX");
    // The widget is only hidden by close() and stays listed, so a loop waiting for an empty
    // registry would never end. The call must return after closing what it can.
    FormRegistry::unloadAllExcept(nullptr);
    EXPECT_EQ(form->unloads, 1);
    EXPECT_EQ(loadedNames(), QStringList{"stubborn"});
    FormRegistry::remove(&stubborn);
}

TEST_F(FormTest, ModalWindowReturnsWhenItUnloads) {
    QPointer<TestForm> form = new TestForm("frmNASTAVENIA");
    // showModal blocks in its own event loop, so the unload is queued beforehand and runs inside
    // that loop.
    QTimer::singleShot(0, form, [form] { form->unload(); });
    form->showModal(nullptr);
    ASSERT_FALSE(form.isNull()) << "the caller may still read the window after exec()";
    EXPECT_EQ(form->unloads, 1);
    runDeferredDeletes();
    EXPECT_TRUE(form.isNull());

    QPointer<TestForm> closed = new TestForm("frmLOGIN");
    QTimer::singleShot(0, closed, [closed] { closed->close(); });
    closed->showModal(nullptr);
    // Closing through the close box asks once even when the window is modal, while the unload
    // above asked nothing.
    EXPECT_EQ(closed->queries, 1);
    EXPECT_EQ(closed->unloads, 1);
}

TEST_F(FormTest, OwnedWindowStaysAboveItsOwnerAndOutlivesIt) {
    QWidget mainWindow;
    mainWindow.show();
    auto* list = new TestForm("frmPODN_TAB");
    list->showModeless(&mainWindow);
    QPointer<TestForm> detail = new TestForm("frmPODN_DET");
    detail->showModeless(list);
    // The owner becomes the Qt parent, yet the form stays a window of its own and is not drawn
    // inside the owner.
    EXPECT_EQ(detail->parentWidget(), list);
    EXPECT_TRUE(detail->isWindow());
    EXPECT_TRUE(detail->isVisible());

    list->unload();
    runDeferredDeletes();
    ASSERT_FALSE(detail.isNull());
    EXPECT_EQ(detail->unloads, 0);
    // Qt deletes children along with their parent, so before the owner goes, its windows must pass
    // to the owner's own owner, here mainWindow.
    EXPECT_EQ(detail->parentWidget(), &mainWindow);
    // Changing the parent of a widget hides it in Qt, so it has to be shown again after the move.
    EXPECT_TRUE(detail->isVisible());
    EXPECT_TRUE(FormRegistry::isLoaded("frmPODN_DET"));
}

// A window with one box, for typing into.
class TypingForm : public Form {
public:
    TypingForm() : Form(QStringLiteral("frmPisanie")), box(new QLineEdit(this)) {
        (new QVBoxLayout(this))->addWidget(box);
    }
    QLineEdit* box;
};

// Keys typed while a window loads are kept from the window that had the keyboard and reach the
// new window once it is active; a window that closes first gets none, and the keys typed after
// it closed go where they always went.
TEST_F(FormTest, KeysTypedWhileAWindowOpensReachItOrNobody) {
    QWidget opener;
    auto* typed = new QLineEdit(&opener);
    (new QVBoxLayout(&opener))->addWidget(typed);
    ASSERT_TRUE(testing_support::Aktivuj(&opener));
    // The old box must hold the keyboard first, or its staying empty would prove nothing.
    typed->setFocus();

    QPointer<TypingForm> form;
    // Queued and not called directly, so form is still null when the keys are handed over below;
    // the window opens only once events are processed.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            form = new TypingForm;
            form->load();
            form->showModeless(&opener);
        },
        Qt::QueuedConnection);
    testing_support::ZaradKlavesy(testing_support::TextKlavesy(QStringLiteral("abc")));
    // The condition is polled before the window exists, so form is tested before its box is read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form && form->box->text().size() >= 3; }));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->box->text(), QStringLiteral("abc"));
    EXPECT_EQ(typed->text(), QString());
    form->unload();
    runDeferredDeletes();

    // The closed window had the keyboard, so the opener needs activating again before the second
    // half.
    ASSERT_TRUE(testing_support::Aktivuj(&opener));
    typed->setFocus();
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            form = new TypingForm;
            form->load();  // a load that ends in closing the window
        },
        Qt::QueuedConnection);
    testing_support::ZaradKlavesy(testing_support::TextKlavesy(QStringLiteral("xyz")));
    // Queued calls to the same object run in the order they were posted, so form is set by the
    // time this one uses it. It stands between the two groups of keys: "xyz" comes before the
    // closing, "q" after it.
    QMetaObject::invokeMethod(
        qApp, [&] { form->unload(); }, Qt::QueuedConnection);
    testing_support::ZaradKlavesy(testing_support::TextKlavesy(QStringLiteral("q")));
    // Waits for any text at all and then compares it whole, so a leaked x, y or z would show up
    // beside the q.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !typed->text().isEmpty(); }));
    EXPECT_EQ(typed->text(), QStringLiteral("q"));
}

// A window taller than its screen opens as tall as the screen holds, its contents in a scroll
// area; a control the focus reaches out of sight scrolls into view.
TEST_F(FormTest, WindowTallerThanTheScreenScrollsToTheFocus) {
    auto* form = new TestForm(QStringLiteral("frmVysoke"));
    auto* layout = new QVBoxLayout(form);
    auto* first = new QLineEdit(form);
    auto* last = new QPushButton(QStringLiteral("Uložiť"), form);
    auto* spacer = new QWidget(form);
    // Twice the height of the screen, so the form cannot fit whatever the font or style.
    spacer->setFixedHeight(form->screen()->availableGeometry().height() * 2);
    layout->addWidget(first);
    layout->addWidget(spacer);
    layout->addWidget(last);
    // This constraint normally pins a window to the full height its layout asks for, so the form
    // must limit its height in spite of it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    form->load();
    form->showModeless(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));

    const QRect screen = form->screen()->availableGeometry();
    EXPECT_LE(form->frameGeometry().height(), screen.height());
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << form->frameGeometry().y();
    // The test builds no scroll area itself, so one found here was put in by the form.
    auto* area = form->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const auto inView = [area](QWidget* w) {
        // The widget's rectangle is mapped into the viewport and must lie wholly inside; a control
        // that is partly cut off does not count as in view.
        const QRect kde(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        return area->viewport()->rect().contains(kde);
    };
    EXPECT_EQ(form->focusWidget(), first);
    EXPECT_FALSE(inView(last));
    // The spacer takes no focus, so one Tab goes from the first control straight to the last,
    // which lies below the visible part.
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(form->focusWidget(), last);
    EXPECT_TRUE(inView(last));
    form->unload();
}

TEST_F(FormTest, KeyPreviewAndCentringOnTheScreen) {
    struct Okno : Form {
        Okno() : Form(QStringLiteral("frmOKNO")) {
            setCenteredOnScreen(true);
            setKeyPreview(true);
            setFixedSize(200, 100);
        }
        QList<int> keys;
        bool onKeyPreview(const QKeyEvent* key) override {
            keys << key->key();
            // True keeps the key from the focused control, false lets it go on; both are recorded
            // first.
            return key->key() == Qt::Key_F2;  // F2 is the window's own
        }
    };
    auto* owner = new TestForm(QStringLiteral("frmVLASTNIK"));
    // The owner sits in a corner, so centring on the screen and centring over the owner give
    // clearly different places.
    owner->setGeometry(0, 0, 100, 100);
    owner->showModeless(nullptr);
    auto* okno = new Okno();
    auto* box = new QLineEdit(okno);
    okno->showModeless(owner);
    const QRect screen = okno->screen()->availableGeometry();
    // Two pixels are allowed for rounding when sizes are odd.
    EXPECT_LE((okno->frameGeometry().center() - screen.center()).manhattanLength(), 2);

    // Sent to the box and not to the window, so the window sees it only if preview comes before
    // the focused child.
    QTest::keyClick(box, Qt::Key_F2);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(okno->keys, (QList<int>{Qt::Key_F2, Qt::Key_A}));
    EXPECT_EQ(box->text(), QStringLiteral("a"));  // only the previewed key was kept back
    okno->unload();
    owner->unload();
}

// A window centred over its owner shows whole even when the owner stands at the screen's edge.
TEST_F(FormTest, WindowOverItsOwnerStaysOnTheScreen) {
    auto* owner = new TestForm(QStringLiteral("frmVLASTNIK"));
    owner->showModeless(nullptr);
    const QRect screen = owner->screen()->availableGeometry();
    // The first place leaves room all round, the second pushes half of the owner off the bottom
    // right, the third is the very corner. There plain centring of 300x200 over 120x80 would start
    // 90 pixels left of the screen and 60 above it.
    const QPoint corners[] = {screen.topLeft() + QPoint(200, 150),
                              screen.bottomRight() - QPoint(60, 40), screen.topLeft()};
    for (const QPoint& roh : corners) {
        owner->setGeometry(QRect(roh, QSize(120, 80)));
        auto* okno = new TestForm(QStringLiteral("frmOKNO"));
        okno->setFixedSize(300, 200);
        okno->showModeless(owner);
        EXPECT_TRUE(screen.contains(okno->frameGeometry())) << roh.x() << "," << roh.y();
        // The centres are compared only where the window fits around the owner. It needs 90 and 60
        // pixels beyond the owner on each side, and the margins of 150 and 110 leave room for its
        // frame. Elsewhere it has to be shifted and the centres differ.
        if (screen.contains(QRect(roh, QSize(120, 80)).adjusted(-150, -110, 150, 110))) {
            EXPECT_LE((okno->frameGeometry().center() - owner->frameGeometry().center())
                          .manhattanLength(),
                      2);
        }
        okno->unload();
    }
    owner->unload();
}

TEST(ApplicationTest, WaitCursorIsAbsolute) {
    Application::setWaitCursor(true);
    // Qt stacks override cursors, so switching on twice must not need switching off twice.
    Application::setWaitCursor(true);
    EXPECT_TRUE(Application::waitCursor());
    Application::setWaitCursor(false);
    EXPECT_FALSE(Application::waitCursor());
    // Null only when the stack of override cursors is empty.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Off also clears override cursors pushed by anything else.
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    Application::setWaitCursor(true);
    EXPECT_TRUE(Application::waitCursor());
    Application::setWaitCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Switching off with no cursor set must do no harm, so callers need not check first.
    Application::setWaitCursor(false);
    EXPECT_FALSE(Application::waitCursor());
}

TEST(ApplicationTest, EndHookAndYield) {
    int ended = 0;
    Application::setEndHook([&ended] { ++ended; });
    Application::endProgram();
    // The hook refers to a local variable, so it is removed before that variable goes out of
    // scope.
    Application::setEndHook(nullptr);
    EXPECT_EQ(ended, 1);

    bool ran = false;
    // Queued, so it cannot run on the spot; ran turns true only if yield processes the waiting
    // events.
    QMetaObject::invokeMethod(
        qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    Application::yield();
    EXPECT_TRUE(ran);
}
