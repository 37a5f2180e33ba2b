#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform::office {

// Small helpers over libzip for packages held in memory (.docx and the like).
struct ZipEntry {
    QString name;
    QByteArray data;
};

// Every entry of the package in its order, read whole. Raises TemplateError when the bytes are
// not a zip package or an entry is larger than kMaxTemplateBytes, or there are more than
// kMaxZipEntries entries.
QList<ZipEntry> readZip(const QByteArray& package);

// A new package of these entries in this order, compressed.
QByteArray writeZip(const QList<ZipEntry>& entries);

inline constexpr int kMaxZipEntries = 10000;

}  // namespace platform::office
