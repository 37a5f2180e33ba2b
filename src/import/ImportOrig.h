#pragma once

#include <QString>
#include <QStringList>

#include "import/PriebehImportu.h"
#include "platform/db/Connection.h"

// The legacy database import without its window: copies a directory of the old MS-DOS
// program's FoxPro tables into an emptied register (PODN, PREV, ROZH, CISELNIK) and puts the
// users' names in place of the operator codes.
//
// Guarantees:
//  - The emptying of the four tables and the whole copy run in one transaction: any failure
//    rolls everything back, so the register is exactly as before.
//  - An establishment finds its entity, and a decision its establishment, among the rows this
//    import stored, by the legacy key as read (untrimmed, letter case disregarded); of several,
//    the first stored.
//  - A value that does not fit its register column fails the import with the table, the row
//    and the column named.
namespace importorig {

// The files a legacy directory must hold, in the order they are tested, each with its message.
struct PotrebnySubor {
    QString nazov;
    QString sprava;
};
const QList<PotrebnySubor>& PotrebneSubory();
// The message of the first file the directory lacks (names matched without regard to case),
// or "" when all are there.
QString ChybajuciSubor(const QString& adresar);

// The register's four tables in the order they are emptied, each with its question.
struct Tabulka {
    QString nazov;
    QString otazka;
};
const QList<Tabulka>& Tabulky();
// Whether the table holds at least one row.
bool MaZaznamy(platform::db::Connection& conn, const QString& tabulka);

// Empties the tables named in `odstranit` (the user agreed) and copies the legacy directory.
// A table not named there must still be empty when the transaction starts.
void Importuj(platform::db::Connection& conn, const QString& adresar, const QStringList& odstranit,
              PriebehImportu& priebeh);

}  // namespace importorig
