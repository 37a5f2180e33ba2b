#pragma once

#include <QString>
#include <functional>
#include <optional>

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
