#include "KeyHandover.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

// QtGui's entry for a key from the window system, the one QtTest types with: the kept keys take
// the whole way a typed key takes (shortcuts and Alt letters, the focused box, the default
// button), which no public call offers.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace platform::ui {

namespace {

bool isMouseButton(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
}

}  // namespace

KeyHandover* KeyHandover::begin(QWidget* window) {
    if (!window || window->isVisible()) return nullptr;
    const QWindow* keyboard = QGuiApplication::focusWindow();
    if (!keyboard || keyboard == window->windowHandle()) return nullptr;
    return new KeyHandover(window);
}

KeyHandover::KeyHandover(QWidget* window) : QObject(window), window_(window) {
    // All of them: the keyboard may be passing from a closing menu to the main window.
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible()) openers_.append(w);
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyHandover::isOpener(const QWindow* window) const {
    for (const QPointer<QWindow>& w : openers_)
        if (w == window) return true;
    return false;
}

void KeyHandover::collectPending() {
    if (finished_) return;
    collecting_ = true;
    QCoreApplication::processEvents();
    collecting_ = false;
}

void KeyHandover::cancel() {
    kept_.clear();
    finish();
}

void KeyHandover::finish() {
    if (finished_) return;
    finished_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
}

bool KeyHandover::windowIsActive() const {
    return window_ && window_->windowHandle() &&
           QGuiApplication::focusWindow() == window_->windowHandle();
}

void KeyHandover::handOver() {
    const QList<Key> keys = std::exchange(kept_, {});
    const QPointer<QWindow> target = window_ ? window_->windowHandle() : nullptr;
    finish();  // the keys given now must not be kept again
    for (const Key& k : keys) {
        if (!target) return;  // a key given before (Esc, Enter) closed the window
        qt_handleKeyEvent(target, k.type, k.key, k.modifiers, k.text, k.autoRepeat, 1);
    }
}

bool KeyHandover::keep(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed, so that no shortcut of the opener fires: the press follows as a key.
            event->accept();
            return true;
        case QEvent::KeyPress:
            kept_.append(
                {QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat()});
            pressed_.insert(key->key());
            return true;
        case QEvent::KeyRelease:
            // The release of a key pressed before the opening (the opening key itself) stays.
            if (!pressed_.contains(key->key())) return false;
            kept_.append({QEvent::KeyRelease, key->key(), key->modifiers(), key->text(),
                          key->isAutoRepeat()});
            return true;
        default:
            return false;
    }
}

bool KeyHandover::eventFilter(QObject* watched, QEvent* event) {
    if (finished_) return false;
    if (!window_) {
        cancel();
        return false;
    }
    const QEvent::Type type = event->type();
    if (watched == window_) {
        if (type == QEvent::Hide) {
            cancel();
        } else if (type == QEvent::WindowActivate && !window_->focusWidget()) {
            handOver();
        }
        return false;
    }
    // The window's own focus arrives once it is active: its focused box takes the keys now.
    if (type == QEvent::FocusIn && watched->isWidgetType() && windowIsActive() &&
        window_->isAncestorOf(static_cast<QWidget*>(watched))) {
        handOver();
        return false;
    }
    // The window system delivers input to a top-level window first; keys and clicks are taken
    // there, before they reach a control.
    if (!watched->isWindowType()) return false;
    auto* target = static_cast<QWindow*>(watched);
    if (isMouseButton(type)) {
        // A release ends a press made before; only a new press or the wheel is the clerk's.
        if (target == window_->windowHandle() || type == QEvent::MouseButtonRelease) return false;
        if (!window_->isVisible()) return collecting_ || isOpener(target);
        if (isOpener(target)) handOver();  // the clerk went back to the opener
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (windowIsActive()) {
        // A key for the window itself: the kept ones go first.
        if (target == window_->windowHandle()) handOver();
        return false;
    }
    return isOpener(target) && keep(event);
}

}  // namespace platform::ui
