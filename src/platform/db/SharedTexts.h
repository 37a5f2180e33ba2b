#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform::db {

// Decodes UTF-8 texts into QStrings exactly as QString::fromUtf8 does, but into one block of
// memory: each non-empty string holds a reference to the block, which is freed with the last of
// them. A row of a list read from the engine then costs one allocation instead of one per text.
// The strings are ordinary QStrings: a change to one copies its text first.
void decodeUtf8Shared(const QByteArrayView* texts, qsizetype count, QString* out);

}  // namespace platform::db
