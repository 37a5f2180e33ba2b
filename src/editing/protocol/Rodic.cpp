/*
 * Reads the parent row with a locking query; an empty result means that it does not exist.
 */
#include "editing/protocol/Rodic.h"

#include "platform/db/Connection.h"

namespace editing {

bool ZamkniRodica(platform::db::Connection& conn, const QString& tabulka, const QString& stlpec,
                  qint32 id) {
    return !conn.queryForUpdate(
                    QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(stlpec, tabulka), {id})
                .isEmpty();
}

}  // namespace editing
