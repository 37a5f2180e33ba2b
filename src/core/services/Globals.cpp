/*
 * Turns a missing login connection into an AppError that callers can report, instead of a null
 * dereference.
 */
#include "core/services/Globals.h"

#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"

platform::db::Connection& conn() {
    if (!ConnGlob)
        throw platform::AppError(platform::db::DB_E_CANTCONNECT,
                                 QStringLiteral("Databáza nie je otvorená."),
                                 QStringLiteral("Ozar"));
    return *ConnGlob;
}
