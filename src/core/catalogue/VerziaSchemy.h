#pragma once

namespace platform::db {
class Connection;
}

// The version of the register's schema, kept in the register itself (table VERZIA_SCHEMY, one
// row). A register made before versions were kept is version 1. The program brings an older
// register to its own version when it opens one: one step per version, each in one transaction
// that holds the register against other workstations' writes, so that a step runs once even when
// two workstations open the register at the same moment, and a failed step leaves the register
// as it was.
namespace verzia_schemy {

// The version that schema/sqlite.sql and schema/postgresql.sql create and this program writes.
inline constexpr int kAktualna = 7;

// The register's version: 1 when it keeps none.
int Verzia(platform::db::Connection& conn);

// Runs the missing steps and fills in the derived values that a program of an older version,
// still running on another workstation, left out. A register of a newer version is refused
// (AppError with a Slovak text): this program would write rows without what the newer one
// derives from them.
void Aktualizuj(platform::db::Connection& conn);

}  // namespace verzia_schemy
