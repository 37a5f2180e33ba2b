#include "AppPaths.h"

#include <QDir>

namespace platform::settings {

namespace {

// An XDG base directory: the variable when it holds an absolute path (relative ones are
// invalid and ignored), else the fallback under the home directory.
QString xdgDir(const char* variable, const QString& homeFallback) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + homeFallback);
}

}  // namespace

QString AppPaths::configDir() {
    return xdgDir("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/Ozar");
}

QString AppPaths::dataDir() {
    return xdgDir("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/Ozar");
}

QString AppPaths::iniFile() {
    return configDir() + QStringLiteral("/Ozar.ini");
}

QString AppPaths::errorLog() {
    return dataDir() + QStringLiteral("/error.log");
}

QString AppPaths::defaultDatabase() {
    return dataDir() + QStringLiteral("/ozar.db");
}

QString AppPaths::helpFile() {
    return QStringLiteral(":/help/index.html");
}

}  // namespace platform::settings
