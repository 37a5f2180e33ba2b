#include "editing/protocol/Rodic.h"

#include "platform/db/Connection.h"

namespace editing {

bool ZamkniRodica(platform::db::Connection& conn, const QString& tabulka, const QString& stlpec,
                  qint32 id) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(stlpec, tabulka);
    if (conn.provider() == platform::db::Provider::PostgreSQL) sql += QStringLiteral(" FOR UPDATE");
    return !conn.query(sql, {id}).isEmpty();
}

}  // namespace editing
