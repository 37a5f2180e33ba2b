#pragma once

#include <QString>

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
