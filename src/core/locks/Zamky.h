#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace platform::db {
class Connection;
}

// Advisory locks kept in the database itself, so that workstations sharing it keep apart:
// a record lock is a row (name, id) of SEMAFR, a table lock the flag XLOCK of the row of SEMAFT
// for the name. Both work on ConnGlob, one attempt per call.
//
// Taking returns true when the caller now holds the lock and false when it is held already
// (by anyone, the caller included). A database failure while taking is raised as an AppError.
// Releasing returns false when it failed; the caller reports that with HlasenieChyby("UNLOCK").

// zamknut true takes the record lock (nazov, id), false releases it.
bool ZamkniZaznam(const QString& nazov, qint32 id, bool zamknut);
// zamknut true takes the table lock of nazov, false releases it.
bool ZamkniTabulku(const QString& nazov, bool zamknut);

// What "Uvoľnenie uzamknutých záznamov" shows and does: every row of the lock tables, a
// description of each locked record, and the release of every lock at once.
struct ZamokTabulky {
    QString tabulka;    // XTAB
    QVariant zamknuta;  // XLOCK; Null when not set
};
struct ZamokZaznamu {
    QString tabulka;  // XTAB
    QString id;       // XID as text
};
std::vector<ZamokTabulky> ZamkyTabuliek(platform::db::Connection& conn);
std::vector<ZamokZaznamu> ZamkyZaznamov(platform::db::Connection& conn);
// What the locked record is, so that the administrator knows whose lock it is: "" when the
// record no longer exists or the lock name is unknown.
QString PopisZamknutehoZaznamu(platform::db::Connection& conn, const QString& tabulka, qint64 id);
// Deletes every record lock and table lock in one transaction.
void UvolniVsetkyZamky(platform::db::Connection& conn);
