#pragma once

#include <QString>

namespace platform::settings {

// Temporary files of work that writes a result whole and then gives it its name (an export, a
// workbook, a PDF). While one exists it is listed, with the process that made it, in a journal in
// the data folder; a run that is killed leaves it listed, and the next start of the program (or
// the next run of such work) removes it, so that it is never taken for a result.

// A new empty file beside target, hidden and readable by its owner only
// (".<target's name>.XXXXXX"), already listed; "" when it cannot be made (errorString says why).
QString createTemporaryBeside(const QString& target, QString* errorString = nullptr);
// Lists a file (a name reserved for a result that is not complete yet).
void listTemporary(const QString& path);
// Takes the file off the list (it became the result, or was removed).
void unlistTemporary(const QString& path);
// Removes the file with the engine's journal beside it, and takes it off the list.
void removeTemporary(const QString& path);
// Removes every listed file whose process has ended; returns how many were removed.
int removeLeftTemporaries();

}  // namespace platform::settings
