/*
 * Counts a list's rows with one query or, on SQLite with several processor threads and no open
 * transaction, as the sum of counts over adjoining id ranges. Whenever the split does not apply,
 * control falls through to the single query at the end.
 */
#include "core/lists/PocetPoCastiach.h"

#include <QStringList>
#include <QThread>
#include <algorithm>

#include "platform/db/Connection.h"

namespace zoznamy {

std::vector<std::pair<qint64, qint64>> RozsahyCasti(qint64 najmenej, qint64 najviac, int casti) {
    std::vector<std::pair<qint64, qint64>> rozsahy;
    if (najviac < najmenej || casti < 1) return rozsahy;
    const qint64 sirka = najviac - najmenej + 1;
    // No more parts than ids, so no range is empty.
    const qint64 n = std::min<qint64>(casti, sirka);
    // Each range is half-open and starts where the previous one ended. Ids 1 to 10 in 4 parts give
    // [1,3), [3,6), [6,8) and [8,11), the last end being one past the highest id.
    for (qint64 i = 0; i < n; ++i)
        rozsahy.emplace_back(najmenej + sirka * i / n, najmenej + sirka * (i + 1) / n);
    return rozsahy;
}

qint64 Spocitaj(platform::db::Connection& spojenie, const QString& pocet,
                const QVariantList& hodnoty, const PocetPoCastiach& casti) {
    // More parts than four gain little against the one search each part repeats for its ids.
    const int procesory = std::min(QThread::idealThreadCount(), 4);
    if (spojenie.provider() == platform::db::Provider::SQLite && casti.platny() && procesory > 1 &&
        !spojenie.inTransaction()) {
        const platform::db::Rowset rozsah = spojenie.query(casti.rozsah);
        const QVariant najmenej = rozsah.value(0, 0);
        const QVariant najviac = rozsah.value(0, 1);
        // Without both bounds there is nothing to divide.
        if (!najmenej.isNull() && !najviac.isNull()) {
            QStringList prikazy;
            for (const auto& [od, po] :
                 RozsahyCasti(najmenej.toLongLong(), najviac.toLongLong(), procesory))
                prikazy << casti.cast(od, po);
            if (prikazy.size() > 1) {
                qint64 n = 0;
                // Every part is run with the same bound values.
                for (const platform::db::Rowset& cast : spojenie.queryAtOnce(prikazy, hodnoty))
                    n += cast.value(0, 0).toLongLong();
                return n;
            }
        }
    }
    return spojenie.query(pocet, hodnoty).value(0, 0).toLongLong();
}

}  // namespace zoznamy
