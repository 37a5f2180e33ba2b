#pragma once

#include <QString>

#include "CaseFold.h"

struct sqlite3;

namespace platform::db {

// Installs on one SQLite connection what the register's SQL expects on every engine:
// the collation SK, JETLIKE(value, pattern), Unicode-aware UPPER / LOWER and FOLDCASE(value);
// and the collation CASELESS, equality by UPPER that an index can serve.
// False (and *error) when SQLite refuses one of them.
bool registerSqliteExtensions(sqlite3* handle, QString* error);

// The text SQLite reports for a malformed JETLIKE pattern; the error mapping looks for it.
inline constexpr char kBadPatternMarker[] = "invalid JETLIKE pattern";

}  // namespace platform::db
