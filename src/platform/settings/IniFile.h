#pragma once

#include <QString>

namespace platform::settings {

// Windows profile-file semantics: sections and keys matched without regard to case (keys may
// hold blanks), a missing file, section or key reads as "", a value is read whole, blanks around
// a value are trimmed and one pair of enclosing quotes is removed.
// A write creates the file and the section when missing, replaces the key in place or appends
// it at the end of its section, and keeps every other line byte for byte. A value reads back as
// written: one with blanks around it or enclosed in quotes is written between quotes; a line
// break in a value is written as a blank. Writes of several
// processes wait for each other (a lock file beside the file) and replace the file at once.
// Lines are UTF-8; a line that is not valid UTF-8 is read as Windows-1250. Lines may end in
// CR LF, LF or a lone CR; new lines are written with the ending most of the file's lines have.
QString readIni(const QString& section, const QString& key, const QString& file);
// False when the file could not be written.
bool writeIni(const QString& section, const QString& key, const QString& value,
              const QString& file);

}  // namespace platform::settings
