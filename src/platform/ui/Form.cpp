#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <functional>

#include "Application.h"
#include "KeyHandover.h"
#include "Keyboard.h"

namespace platform::ui {

namespace {

// The title bar and frame a window manager adds, and a margin for a desktop panel the screen
// does not report, in physical pixels (the window manager does not scale them with the program).
constexpr QSize kFramePixels(24, 72);

QList<QPointer<QWidget>>& registry() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void purge() {
    registry().removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}

}  // namespace

Form::Form(const QString& name, QWidget* parent) : QDialog(parent) {
    setObjectName(name);
    // Closing a window never ends the program; only the main window and "Koniec" do.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormRegistry::add(this);
    clickAltLettersAtOnce();
}

Form::~Form() {
    FormRegistry::remove(this);
}

void Form::setFixedDialog(bool closeButton) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (closeButton) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
}

void Form::setKeyPreview(bool on) {
    if (on == (keyPreview_ != nullptr)) return;
    if (on) {
        keyPreview_ = installKeyPreview(this, [this](QKeyEvent* key) { return onKeyPreview(key); });
    } else {
        delete keyPreview_;  // a deleted filter leaves the application's list by itself
        keyPreview_ = nullptr;
    }
}

bool Form::load() {
    if (!loadCalled_) {
        loadCalled_ = true;
        handover_ = KeyHandover::begin(this);
        loadedOk_ = onLoad();
    }
    return loadedOk_;
}

void Form::showModeless(QWidget* owner) {
    // A top-level window with a parent stays above it: the parent is its owner.
    if (owner && owner != parentWidget()) setParent(owner, windowFlags());
    show();
    raise();
    activateWindow();
}

int Form::showModal(QWidget* owner) {
    if (owner && owner != parentWidget()) setParent(owner, windowFlags());
    // Once the window is up, the keys the window system still sends to the opener would be
    // dropped unseen: the ones typed during the load are collected first.
    if (handover_) handover_->collectPending();
    if (unloaded_) return result();  // closed meanwhile: nothing to show
    return exec();
}

void Form::unload() {
    if (unloaded_) return;
    unloaded_ = true;  // before the closing code, so that it cannot run twice
    if (handover_) handover_->cancel();
    onUnload();

    // Windows this one owns outlive it (a detail window may stay open after its opener closed):
    // hand them to this window's own owner before this one is deleted with its children.
    QWidget* newOwner = parentWidget();
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        auto* owned = qobject_cast<Form*>(child);
        if (!owned || !owned->isWindow() || owned->isUnloaded()) continue;
        const bool wasVisible = owned->isVisible();
        owned->setParent(newOwner, owned->windowFlags());
        if (wasVisible) owned->show();
    }

    FormRegistry::remove(this);
    hide();  // also ends exec() of a modal window
    deleteLater();
}

void Form::setVisible(bool visible) {
    if (visible && !fitted_ && !isVisible()) {
        fitted_ = true;
        fitToScreen();
    }
    QDialog::setVisible(visible);
}

void Form::fitToScreen() {
    QLayout* contents = layout();
    if (!contents || !isWindow()) return;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner && !centeredOnScreen_ ? owner->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize room = windowRoom(this, screen);
    contents->activate();
    QSize need = size();
    if (!testAttribute(Qt::WA_Resized)) {
        // What Qt's own first size would be, without its cut to two thirds of the screen, and
        // with the height that wrapped texts take at the width the window really gets.
        const int width = std::max(sizeHint().width(), minimumWidth());
        need = QSize(width, contents->hasHeightForWidth() ? contents->totalHeightForWidth(width)
                                                          : sizeHint().height());
    }
    need = need.expandedTo(minimumSize()).expandedTo(contents->totalMinimumSize());
    if (need.width() <= room.width() && need.height() <= room.height()) {
        if (!testAttribute(Qt::WA_Resized)) resize(need);
        return;
    }

    auto* inside = new QWidget;
    inside->setObjectName(QStringLiteral("ozarObsah"));
    inside->setLayout(contents);  // takes the layout and the controls it places
    inside->setMinimumSize(need);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ozarPosuvnik"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inside);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);

    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    const QSize whole = need + QSize(bar, bar);
    setMinimumSize(QSize(std::min(whole.width(), room.width() / 2),
                         std::min(whole.height(), room.height() / 2)));
    setMaximumSize(whole);
    resize(whole.boundedTo(room));
    // Tab, an Alt letter or a click that reaches a control out of sight scrolls it into view.
    connect(qApp, &QApplication::focusChanged, area, [area, inside](QWidget*, QWidget* now) {
        if (now && inside->isAncestorOf(now)) area->ensureWidgetVisible(now);
    });
}

void Form::prepareKeyboard() {
    keyboardPrepared_ = true;
    assignMnemonics(this);
    if (QWidget* chosen = focusWidget(); chosen && chosen != this) return;
    if (openingFocus_ && isTabStop(openingFocus_))
        openingFocus_->setFocus(Qt::TabFocusReason);
    else
        focusFirst(this);
}

bool Form::focusNextPrevChild(bool next) {
    if (QWidget* target = nextTabStop(this, focusWidget(), next)) {
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

void Form::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        // A focused button takes Enter itself, as Space; only then the default button.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->isEnabled() && button->window() == this) {
            button->click();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !escapeCloses_) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!keyboardPrepared_) prepareKeyboard();
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!centeredOnScreen_ && !owner) return;
    QScreen* screen = owner && !centeredOnScreen_ ? owner->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(centeredOnScreen_ ? available.center() : owner->frameGeometry().center());
    // Over an owner near the edge of the screen the window still shows whole.
    if (frame.right() > available.right()) frame.moveRight(available.right());
    if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
    if (frame.left() < available.left()) frame.moveLeft(available.left());
    if (frame.top() < available.top()) frame.moveTop(available.top());
    move(frame.topLeft());
}

void Form::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!onQueryUnload()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

void Form::reject() {
    close();
}

void Form::done(int result) {
    setResult(result);
    unload();
}

QSize screenRoom(const QScreen* screen) {
    if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Room for them in physical pixels, and for a desktop panel the screen may not report.
    const qreal scale = screen->devicePixelRatio();
    return screen->availableGeometry().size() -
           QSize(qCeil(kFramePixels.width() / scale), qCeil(kFramePixels.height() / scale));
}

QSize windowRoom(QWidget* window, const QScreen* screen) {
    QSize room = screenRoom(screen);
    if (!window->windowHandle()) window->winId();  // the frame is known from here on
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins frame = handle->frameMargins();
        room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    return room;
}

void FormRegistry::add(QWidget* window) {
    if (!window) return;
    purge();
    if (!registry().contains(window)) registry().append(window);
}

void FormRegistry::remove(QWidget* window) {
    registry().removeIf([window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
}

QList<QWidget*> FormRegistry::loaded() {
    purge();
    QList<QWidget*> result;
    result.reserve(registry().size());
    for (const QPointer<QWidget>& w : registry()) result.append(w.data());
    return result;
}

QWidget* FormRegistry::find(const QString& name) {
    for (QWidget* w : loaded())
        if (w->objectName() == name) return w;
    return nullptr;
}

void FormRegistry::unloadAllExcept(QWidget* keep) {
    // A window that refuses to close (or a widget that does not leave the registry) is tried
    // once only, so that the loop always ends.
    QList<QPointer<QWidget>> tried;
    for (;;) {
        QWidget* next = nullptr;
        for (QWidget* w : loaded()) {
            if (w != keep && !tried.contains(w)) {
                next = w;
                break;
            }
        }
        if (!next) return;
        tried.append(next);
        if (auto* form = qobject_cast<Form*>(next))
            form->unload();
        else
            next->close();
    }
}

void openForm(QWidget* owner, const OpenMode& mode, const std::function<Form*()>& make) {
    if (!mode.single.isEmpty()) {
        if (QWidget* open = FormRegistry::find(mode.single)) {
            open->show();
            open->raise();
            open->activateWindow();
            return;
        }
    }
    if (mode.waitCursor) Application::setWaitCursor(true);
    Form* form = make();
    if (!form->load() && mode.closeIfLoadFails) {
        form->unload();
    } else if (mode.modal) {
        if (mode.waitCursor) Application::setWaitCursor(false);
        form->showModal(owner);
        Application::yield();
    } else {
        form->showModeless(owner);
    }
    if (mode.waitCursor) Application::setWaitCursor(false);
}

}  // namespace platform::ui
