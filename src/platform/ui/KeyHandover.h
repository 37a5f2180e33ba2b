#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QWidget;
class QWindow;

namespace platform::ui {

// The keys a clerk types while a window opens belong to that window. The window system sends
// them to the window that had the keyboard until the new one is shown and active: a window that
// reads the database before it shows, or a window manager that is slow to move the focus, would
// leave them with the opener (or, under a modal window, nowhere). From the start of the opening
// until the new window is active, the keys sent to the opener are kept and its shortcuts do not
// fire; when the new window becomes active they reach it in the order typed, as if typed there.
// A mouse press on the opener before the new window shows is dropped, as a modal window would
// drop it; one after it shows ends the handover. Nothing is handed over to a window that closes
// before it becomes active.
class KeyHandover : public QObject {
public:
    // Starts a handover to `window` from the windows shown now (the one with the keyboard among
    // them); nullptr when no window has the keyboard or `window` has it. Windows that show later
    // (a message of the load) keep their own keys. The handover is a child of `window` and ends
    // with it.
    static KeyHandover* begin(QWidget* window);

    // Lets the events queued so far run, keeping the keys among them (and dropping the mouse
    // presses, which the modal window would refuse). Before a modal window shows: once it is
    // up, the window system's keys for the opener would be dropped unseen.
    void collectPending();
    // Ends the handover; the keys kept so far are dropped.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat;
    };

    explicit KeyHandover(QWidget* window);
    bool windowIsActive() const;
    bool isOpener(const QWindow* window) const;
    bool keep(QEvent* event);
    // Gives the kept keys to the window and ends the handover.
    void handOver();
    void finish();

    QPointer<QWidget> window_;
    QList<QPointer<QWindow>> openers_;
    QList<Key> kept_;
    QSet<int> pressed_;  // keys whose press was kept: their release is kept as well
    bool collecting_ = false;
    bool finished_ = false;
};

}  // namespace platform::ui
