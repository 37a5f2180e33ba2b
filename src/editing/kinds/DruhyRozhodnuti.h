#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

// The SQL of the decision kinds (table CISELNIK) and of their use in ROZH.DRUH_ROZH.
//
// Codes are compared exactly, as the database compares text, and always passed as parameters,
// so a code holding "*", "?", "#" or "[" means only itself. Each change is one transaction and
// holds also when other workstations change kinds or save decisions at the same moment:
//  - the unique index on CISELNIK(KOD) decides whether a code is free;
//  - a code change renames every decision of the kind in the same transaction;
//  - a delete removes the kind and then looks for decisions of it, undoing the delete when it
//    finds one. A decision save that calls ZamkniDruh in its own transaction waits for such a
//    delete or rename to end (and the other way round), so no decision is left with a kind that
//    no longer exists.
namespace druhy {

inline constexpr int MaxDlzkaKodu = 2;
inline constexpr int MaxDlzkaTextu = 40;

struct Druh {
    QString kod;
    QString text;
    QString sablona;  // the template's file name, without a directory
};

// The kinds list for OtvorRS (without the word SELECT), in Slovak order of the names.
QString DotazZoznamu();

enum class Vysledok { Ulozene, Duplicitny, Pouzivany };

// True when a kind has exactly this code.
bool Existuje(platform::db::Connection& conn, const QString& kod);

// Adds the kind, its values exactly as typed. Duplicitny when the code is taken.
Vysledok Vloz(platform::db::Connection& conn, const Druh& druh);

// Writes the kind that had the code staryKod and renames the decisions of that code when the
// code changes. Duplicitny when the new code is taken by another kind; AppError DB_E_NOROW
// when the kind no longer exists (deleted at another workstation): nothing is changed.
Vysledok Uprav(platform::db::Connection& conn, const QString& staryKod, const Druh& druh);

// Deletes the kind. Pouzivany when a decision of that kind exists: nothing is deleted.
Vysledok Odstran(platform::db::Connection& conn, const QString& kod);

// For a decision save, inside its transaction: locks the kind's row until the transaction ends,
// so that the kind can be neither deleted nor renamed meanwhile. False when the kind does not
// exist.
bool ZamkniDruh(platform::db::Connection& conn, const QString& kod);

}  // namespace druhy
