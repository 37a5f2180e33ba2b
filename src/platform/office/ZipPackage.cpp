/*
 * Moves a whole package between bytes and a list of entries: reading goes by index through one
 * ZipReader, writing through one ZipWriter, so the entries keep their order both ways.
 */
#include "platform/office/ZipPackage.h"

#include <zip.h>

#include "platform/office/Placeholders.h"
#include "platform/office/ZipSupport.h"

namespace platform::office {

QList<ZipEntry> readZip(const QByteArray& package) {
    ZipReader reader(package);
    QList<ZipEntry> entries;
    for (zip_int64_t i = 0; i < reader.count(); ++i)
        entries.append({reader.name(i), reader.read(i)});
    return entries;
}

QByteArray writeZip(const QList<ZipEntry>& entries) {
    ZipWriter writer;
    for (const ZipEntry& entry : entries) writer.add(entry.name, entry.data);
    return writer.finish();
}

}  // namespace platform::office
