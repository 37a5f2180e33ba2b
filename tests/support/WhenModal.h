#pragma once

// Acting on a modal window from a test without waiting in real time.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <memory>

namespace testing_support {

template <typename T>
void WhenModal(std::function<void(T*)> act, std::weak_ptr<int> token, int tries = 1000);

namespace detail {

// Waits for the next window to show (a progress window while long work runs off the window
// thread, then the window sought), and looks again then.
template <typename T>
class NextWindowShown : public QObject {
public:
    NextWindowShown(std::function<void(T*)> act, std::weak_ptr<int> token)
        : act_(std::move(act)), token_(std::move(token)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_) return false;
        if (token_.expired()) {
            done_ = true;
            deleteLater();
        } else if (event->type() == QEvent::Show && watched->isWidgetType() &&
                   static_cast<QWidget*>(watched)->isWindow()) {
            done_ = true;
            WhenModal<T>(act_, token_);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void(T*)> act_;
    std::weak_ptr<int> token_;
    bool done_ = false;
};

}  // namespace detail

// Runs act on the modal window of type T as soon as the event loop shows it (each modal window
// runs its own loop, so the next one is caught from inside the one before). The retries stop
// when the caller's token is dropped, so none outlives the test that asked for it.
template <typename T>
void WhenModal(std::function<void(T*)> act, std::weak_ptr<int> token, int tries) {
    QTimer::singleShot(0, [act, token, tries] {
        if (token.expired()) return;
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) return act(w);
        if (tries > 0) return WhenModal<T>(act, token, tries - 1);
        new detail::NextWindowShown<T>(act, token);
    });
}

}  // namespace testing_support
