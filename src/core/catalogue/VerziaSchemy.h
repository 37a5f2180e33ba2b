#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {
class Connection;
}

// The version of the register's schema, kept in the register itself (table VERZIA_SCHEMY, one
// row). A register made before versions were kept is version 1. The program brings an older
// register to its own version when it opens one: one step per version, all of them in one
// transaction that holds the register against other workstations' writes, so that the steps run
// once even when two workstations open the register at the same moment, and a failure, a cancel
// or a killed program leaves the register at the version it had.
namespace verzia_schemy {

// The version that schema/sqlite.sql and schema/postgresql.sql create and this program writes.
inline constexpr int kAktualna = 9;

// The register's version: 1 when it keeps none.
int Verzia(platform::db::Connection& conn);

// What an upgrade tells its progress window: done of all (0 of 0: not known) and what runs.
// May throw to cancel; the upgrade then rolls back.
using Priebeh = std::function<void(int hotovo, int celkom, const QString& text)>;

// Runs the missing steps. A register of a newer version is refused (AppError with a Slovak text):
// this program would write rows without what the newer one derives from them.
void Aktualizuj(platform::db::Connection& conn, const Priebeh& priebeh = {});

// Fills in the user names' folds that a tool or a program of version 1 left out. Returns the
// names it could not give one (their fold is another row's): they cannot log in until the
// administrator removes the surplus rows; every other name can.
QStringList DoplnMena(platform::db::Connection& conn);

}  // namespace verzia_schemy
