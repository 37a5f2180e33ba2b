#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/AppError.h"

namespace platform::db {
class Connection;
}

// Advisory locks kept in the database itself, so that workstations sharing it keep apart:
// a record lock is a row (name, id) of SEMAFR, a table lock the flag XLOCK of the row of SEMAFT
// for the name. Both work on ConnGlob, one attempt per call.
//
// Taking returns true when the caller now holds the lock and false when it is held already
// (by anyone, the caller included). A database failure while taking is raised as an AppError.
// Releasing returns false when it failed; the caller reports that with HlasenieChybyOdomknutia,
// which gives the cause.

// zamknut true takes the record lock (nazov, id), false releases it.
bool ZamkniZaznam(const QString& nazov, qint32 id, bool zamknut);
// zamknut true takes the table lock of nazov, false releases it.
bool ZamkniTabulku(const QString& nazov, bool zamknut);

// What "Uvoľnenie uzamknutých záznamov" shows and does: every row of the lock tables, a
// description of each locked record, and the release of every lock at once.
struct RiadokSemaft {
    QString tabulka;    // XTAB
    QVariant zamknuta;  // XLOCK; Null when not set
};
struct RiadokSemafr {
    QString tabulka;  // XTAB
    QString id;       // XID as text
};
std::vector<RiadokSemaft> ZamkyTabuliek(platform::db::Connection& conn);
std::vector<RiadokSemafr> ZamkyZaznamov(platform::db::Connection& conn);
// What the locked record is, so that the administrator knows whose lock it is: "" when the
// record no longer exists or the lock name is unknown.
QString PopisZamknutehoZaznamu(platform::db::Connection& conn, const QString& tabulka, qint64 id);
// Deletes every record lock and table lock in one transaction.
void UvolniVsetkyZamky(platform::db::Connection& conn);

// The cause of the last release that failed (the engine's error, or a missing connection).
platform::AppError PricinaOdomknutia();
// Reports a failed release (HlasenieChyby "UNLOCK") with its cause.
void HlasenieChybyOdomknutia(const QString& location);

// A record lock (name, id).
struct ZamokZaznamu {
    QString nazov;
    qint32 id = 0;
};

// Runs a save in one transaction on ConnGlob. With zamokTabulky (a lock name) the table lock is
// taken at the start of that transaction and released at its end, so it never outlives the save:
// a save that fails, or a process that dies in the middle, leaves none behind. praca returns
// whether to commit. A confirmed save also releases uvolnit (the record lock of the edit) in the
// same transaction, so the data and the release are written together or not at all.
// When the table lock is held by another workstation, cakaj(attempt) is asked whether to try
// again (attempt counts from 1); false gives up with nullopt, nothing written.
// A failure of the save, the lock or its release is raised as an AppError, nothing written.
std::optional<bool> UlozPodZamkom(const QString& zamokTabulky,
                                  const std::optional<ZamokZaznamu>& uvolnit,
                                  const std::function<bool(platform::db::Connection&)>& praca,
                                  const std::function<bool(int pokus)>& cakaj);
