#include "Application.h"

#include <malloc.h>

#include <QApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::ui {

namespace {

std::function<void()>& endHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& atEnd() {
    static std::function<void()> work;
    return work;
}

std::vector<std::function<void()>>& moreAtEnd() {
    static std::vector<std::function<void()>> work;
    return work;
}

// Without a GUI application (logic tests) the pointer state is only remembered.
bool fallbackWaitCursor = false;

// Qt's Slovak file still keeps the standard buttons' texts under their old context; the
// dialogs of Qt 6 ask for them under the platform theme's.
class SlovakQtTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
        return text;
    }
};

bool haveGui() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

void Application::endProgram() {
    if (endHook()) {
        endHook()();
        return;
    }
    // Ends at once: no window gets a close event, so no closing code runs (locks held by open
    // windows stay in the database, as they would after a crash).
    // Static destructors are skipped as well: they would run after Qt's own globals are gone.
    for (const auto& work : moreAtEnd()) work();
    if (atEnd()) atEnd()();
    std::fflush(nullptr);
    std::_Exit(0);
}

void Application::setAtEnd(std::function<void()> work) {
    atEnd() = std::move(work);
}

void Application::addAtEnd(std::function<void()> work) {
    moreAtEnd().push_back(std::move(work));
}

void Application::setEndHook(std::function<void()> hook) {
    endHook() = std::move(hook);
}

bool Application::installTranslations() {
    static QTranslator* installed = nullptr;
    if (installed) return true;
    if (!QCoreApplication::instance()) return false;
    auto* translator = new SlovakQtTranslator(QCoreApplication::instance());
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    if (!translator->load(slovak, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

QLocale Application::formatLocale(const QLocale& system) {
    if (system.language() == QLocale::C || system.language() == QLocale::English)
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    return system;
}

void Application::useFormatLocale() {
    QLocale::setDefault(formatLocale(QLocale::system()));
}

void Application::keepFreedMemory() {
    // Setting the trim threshold stops the library from raising its mmap threshold as it
    // would: set that too, or every large buffer (a print's page stream) is mapped and unmapped
    // anew each time it grows.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TOP_PAD, 4 * 1024 * 1024);
}

void Application::yield() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void Application::setWaitCursor(bool on) {
    if (!haveGui()) {
        fallbackWaitCursor = on;
        return;
    }
    if (on) {
        if (!waitCursor()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
        // Qt stacks override cursors; the hourglass here is absolute, so pop every level.
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }
}

bool Application::waitCursor() {
    if (!haveGui()) return fallbackWaitCursor;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace platform::ui
