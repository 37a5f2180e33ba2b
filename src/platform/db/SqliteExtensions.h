#pragma once

#include <QString>

struct sqlite3;

namespace platform::db {

// Installs on one SQLite connection what the register's SQL expects on every engine:
// the collation SK, JETLIKE(value, pattern), Unicode-aware UPPER / LOWER and FOLDCASE(value).
// False (and *error) when SQLite refuses one of them.
bool registerSqliteExtensions(sqlite3* handle, QString* error);

// FOLDCASE: the case fold of names compared without regard to case; PostgreSQL's foldcase()
// gives the same text.
QString foldCase(QStringView text);

// The text SQLite reports for a malformed JETLIKE pattern; the error mapping looks for it.
inline constexpr char kBadPatternMarker[] = "invalid JETLIKE pattern";

}  // namespace platform::db
