#pragma once

#include <QString>

namespace platform::settings {

// Temporary files of work that writes a result whole and then gives it its name (an export, a
// workbook, a PDF). While one exists it is listed in a journal in the data folder; a run that is
// killed leaves it listed, and the next start of the program (or the next run of such work)
// removes it, so that it is never taken for a result.
//
// Only what this program made is ever removed: a hidden file ".<target's name>.XXXXXX" that is
// still the very file made (its device and inode, recorded when it was made), of a process that
// has ended (its id together with its start, so that a process that got the same id later is not
// taken for it), with the engine's journal files beside it. A final result, any other name, and
// a line of the journal that does not prove all of this are never removed; such a line is
// dropped once its process has ended.
//
// The journal, one line per file: the process id, its start ("<boot id>:<start in clock ticks>"),
// the file's device and inode, and its path (with "%", tab, CR and LF written as %25, %09, %0D
// and %0A), separated by tabs.

// A new empty file beside target, hidden and readable by its owner only
// (".<target's name>.XXXXXX"), already listed; "" when it cannot be made (errorString says why).
QString createTemporaryBeside(const QString& target, QString* errorString = nullptr);

enum class ExistingTarget { Replace, Keep };
// Gives the complete file the target's name in one step and takes it off the list. With Keep an
// existing target is left as it is and the call fails. False when the file cannot be given the
// name (errorString says why); it stays listed then, for removeTemporary.
bool renameTemporary(const QString& path, const QString& target,
                     ExistingTarget existing = ExistingTarget::Replace,
                     QString* errorString = nullptr);
// Removes a file that this process made with createTemporaryBeside, with the engine's journal
// files beside it, and takes it off the list. Any other path is left alone.
void removeTemporary(const QString& path);
// Removes every listed file whose process has ended (see above) and drops the lines of ended
// processes; returns how many files were removed.
int removeLeftTemporaries();

}  // namespace platform::settings
