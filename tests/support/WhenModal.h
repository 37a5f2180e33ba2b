#pragma once

// Acting on a modal window from a test without waiting in real time.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace testing_support {

// Runs act on the modal window of type T as soon as the event loop shows it (each modal window
// runs its own loop, so the next one is caught from inside the one before). The retries stop
// when the caller's token is dropped, so none outlives the test that asked for it.
template <typename T>
void WhenModal(std::function<void(T*)> act, std::weak_ptr<int> token, int tries = 1000) {
    QTimer::singleShot(0, [act, token, tries] {
        if (token.expired()) return;
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) return act(w);
        if (tries > 0) WhenModal<T>(act, token, tries - 1);
    });
}

}  // namespace testing_support
