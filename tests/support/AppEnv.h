#pragma once

// Test environment of the program's windows: private config and data directories, the scripted
// message service, and an end-of-program hook that records the end instead of ending the test.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/ui/Application.h"
#include "platform/ui/ScriptedMessageService.h"

namespace testing_support {

class AppEnv {
public:
    AppEnv() {
        qputenv("XDG_CONFIG_HOME", QDir(dir_.path()).filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", QDir(dir_.path()).filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", QDir(dir_.path()).filePath(QStringLiteral("run")).toUtf8());
        QDir().mkpath(QDir(dir_.path()).filePath(QStringLiteral("run")));
        // QSettings keeps the user path it found first; point it here for every test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(dir_.path()).filePath(QStringLiteral("config")));
        platform::ui::Application::setEndHook([this] { ++ended; });
    }
    ~AppEnv() { platform::ui::Application::setEndHook(nullptr); }

    QString path() const { return dir_.path(); }

    platform::ui::ScriptedMessageService messages;
    int ended = 0;

private:
    QTemporaryDir dir_;
};

}  // namespace testing_support
