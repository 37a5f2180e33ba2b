/*
 * Checks and normalises what the user enters in the settings, without touching any widget.
 */
#include "core/settings/Nastavenia.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

bool PocetTabPlatny(const QString& text) {
    bool ok = false;
    // The fraction counts: 9999.5 is refused, while 100.5 passes and PocetTabPoKontrole keeps its
    // text unrounded.
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    return ok && value >= 100 && value <= 9999;
}

QString PocetTabPoKontrole(const QString& text) {
    return PocetTabPlatny(text) ? text : QStringLiteral("1000");
}

QString AdresarSLomkou(const QString& path) {
    if (path.trimmed().isEmpty()) return QString();
    // "/data" becomes "/data/"; "/" is unchanged.
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

bool DiskDostupny(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir() || !info.isReadable()) return false;
    const QStorageInfo storage(path);
    return storage.isValid() && storage.isReady();
}
