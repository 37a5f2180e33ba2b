/*
 * Both builders join the stored fragments around a key subquery and put LIMIT inside it, so the
 * outer joins read rows for at most that many keys.
 */
#include "core/lists/KluceNajprv.h"

#include "core/lists/Zoznamy.h"

namespace zoznamy {

QString KluceNajprv::sLimitom(int limit) const {
    return QStringLiteral("SELECT") + stlpce + od + QStringLiteral("(SELECT") + kluce +
           QStringLiteral(" LIMIT ") + QString::number(limit) + QLatin1Char(')') + za;
}

// The count travels as an extra column of the subquery, hence the table prefix on it outside.
QString KluceNajprv::sPoctom(int limit) const {
    // The window count sees every chosen key before LIMIT cuts them.
    return QStringLiteral("SELECT ") + tabulka + QLatin1Char('.') + kStlpecPoctu +
           QLatin1Char(',') + stlpce + od + QStringLiteral("(SELECT COUNT(*) OVER () AS ") +
           kStlpecPoctu + QLatin1Char(',') + kluce + QStringLiteral(" LIMIT ") +
           QString::number(limit) + QLatin1Char(')') + za;
}

}  // namespace zoznamy
