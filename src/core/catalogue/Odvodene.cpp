/*
 * Ties the tables PODN and PREV to the general derived-table functions of platform::db. Definicia
 * describes each table once, and nearly everything else passes that description on: to refresh
 * single rows, to catch up on pending ones, to rebuild all, or to build and edit search
 * conditions. Doplnit does a limited catch-up before a list and tolerates failure, while
 * DoplnitVsetky works until nothing is left and lets errors through.
 */
#include "core/catalogue/Odvodene.h"

#include <algorithm>

#include "platform/db/AppError.h"
#include "platform/db/CaseFold.h"
#include "platform/db/Connection.h"

using platform::db::Connection;
using platform::db::DerivedTable;

namespace odvodene {

namespace {

// Rows brought up to date before one list: more are left to the login's progress window.
constexpr int kDavkaZoznamu = 2000;
// Rows per transaction at the login.
constexpr int kDavkaPrihlasenia = 2000;

}  // namespace

// Each description is built on the first call and lives until the program ends, so callers may
// keep the reference. JeHladany reads the list of searched columns from here, so a column missing
// from it gets no prefilter.
const DerivedTable& Definicia(Tabulka t) {
    static const DerivedTable podn{
        QStringLiteral("PODN"),
        QStringLiteral("IDPODN"),
        QStringLiteral("PODN_PORADIE"),
        QStringLiteral("FIRMA"),
        QStringLiteral("PODN_HLADAJ"),
        {QStringLiteral("FIRMA"), QStringLiteral("FULICA"), QStringLiteral("FOBEC"),
         QStringLiteral("MENO"), QStringLiteral("POZN"), QStringLiteral("PRIEZ"),
         QStringLiteral("ULICA"), QStringLiteral("OBEC")},
        QStringLiteral("PODN_ZMENY")};
    static const DerivedTable prev{
        QStringLiteral("PREV"),
        QStringLiteral("IDPREV"),
        QStringLiteral("PREV_PORADIE"),
        QStringLiteral("ULICA"),
        QStringLiteral("PREV_HLADAJ"),
        {QStringLiteral("NAZOV"), QStringLiteral("ULICA"), QStringLiteral("OBEC"),
         QStringLiteral("POZNAMKA"), QStringLiteral("PREDMET")},
        QStringLiteral("PREV_ZMENY")};
    return t == Tabulka::PODN ? podn : prev;
}

// PODN comes first and PREV second; Doplnit relies on this order when it reads its result by
// column number.
QList<DerivedTable> Definicie() {
    return {Definicia(Tabulka::PODN), Definicia(Tabulka::PREV)};
}

void Zapis(Connection& conn, Tabulka tabulka, qint64 id) {
    platform::db::refreshRows(conn, Definicia(tabulka), {id});
}

void ObnovVsetky(Connection& conn, const platform::db::DerivedProgress& priebeh) {
    // One progress over both tables: the entities' rows first, then the establishments'.
    qint64 podn = 0, vsetky = 0;
    // The rows are counted only when someone listens, since the totals serve nothing but the
    // progress.
    if (priebeh) {
        const auto pocty = conn.query(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM PODN), (SELECT COUNT(*) FROM PREV)"));
        podn = pocty.value(0, 0).toLongLong();
        vsetky = podn + pocty.value(0, 1).toLongLong();
    }
    // Shifts one table's progress by the rows of the tables before it. With 300 rows in PODN and
    // 500 in PREV, 200 done in PREV is reported as 500 of 800. The cap keeps rows added after the
    // count from pushing the figure past the total. The returned function refers to locals here,
    // so it must not outlive this call.
    const auto cast = [&](qint64 pred) -> platform::db::DerivedProgress {
        if (!priebeh) return {};
        return [&priebeh, pred, &vsetky](qint64 hotovo, qint64) {
            priebeh(std::min(pred + hotovo, vsetky), vsetky);
        };
    };
    platform::db::rebuildAll(conn, Definicia(Tabulka::PODN), cast(0));
    platform::db::rebuildAll(conn, Definicia(Tabulka::PREV), cast(podn));
}

void Doplnit(Connection& conn) {
    // LIMIT 1 inside the count makes each column 0 or 1, which tells whether anything waits
    // without counting a long queue.
    static const QString kCakajuce = [] {
        QStringList stlpce;
        for (const DerivedTable& t : Definicie())
            stlpce << QStringLiteral("(SELECT COUNT(*) FROM (SELECT 1 FROM %1 LIMIT 1) z)")
                          .arg(t.changesTable);
        return QStringLiteral("SELECT ") + stlpce.join(QStringLiteral(", "));
    }();
    const auto rs = conn.queryKept(kCakajuce);
    for (const Tabulka t : {Tabulka::PODN, Tabulka::PREV}) {
        if (rs.value(0, t == Tabulka::PODN ? 0 : 1).toLongLong() == 0) continue;
        // The try sits inside the loop, so a failure on PODN still leaves PREV its turn.
        try {
            platform::db::refreshPending(conn, Definicia(t), kDavkaZoznamu);
        } catch (const platform::AppError&) {
            // Another workstation holds the rows or writes them now: they stay pending, and the
            // list shows them all the same.
        }
    }
}

qint64 Cakajuce(Connection& conn) {
    qint64 n = 0;
    for (const DerivedTable& t : Definicie()) {
        // This runs before the count so that rows it queues are included in the result.
        platform::db::enqueueMissing(conn, t);
        n += platform::db::pendingCount(conn, t);
    }
    return n;
}

void DoplnitVsetky(Connection& conn, const platform::db::DerivedProgress& priebeh) {
    qint64 celkom = 0;
    for (const DerivedTable& t : Definicie()) celkom += platform::db::pendingCount(conn, t);
    qint64 hotovo = 0;
    if (priebeh) priebeh(0, celkom);
    for (const DerivedTable& t : Definicie()) {
        // Batches repeat until one returns 0, so rows marked during the run are taken as well.
        for (;;) {
            const int n = platform::db::refreshPending(conn, t, kDavkaPrihlasenia);
            if (n == 0) break;
            hotovo += n;
            // Rows that others mark meanwhile come on top.
            if (priebeh) priebeh(std::min(hotovo, celkom), std::max(hotovo, celkom));
        }
    }
}

QStringList Schema(bool postgres) {
    const auto provider =
        postgres ? platform::db::Provider::PostgreSQL : platform::db::Provider::SQLite;
    QStringList p;
    for (const DerivedTable& t : Definicie()) p << platform::db::derivedSchema(provider, t);
    return p;
}

void IndexyStlpcov(Connection& conn) {
    platform::db::convertSharedSearchTables(conn, Definicie());
}

// Expects "TABLE.COLUMN" in exact case: "PODN.FIRMA" is searched, "PODN.ICO" is not, and a name
// without a dot never is.
bool JeHladany(const QString& stlpec) {
    const int bodka = stlpec.indexOf(u'.');
    if (bodka < 0) return false;
    const QString tabulka = stlpec.left(bodka);
    const QString meno = stlpec.mid(bodka + 1);
    for (const DerivedTable& t : Definicie())
        if (tabulka == t.table) return t.searched.contains(meno);
    return false;
}

Predfilter PredfilterPre(const Connection& conn, const QString& stlpec, const QString& vzor) {
    if (!JeHladany(stlpec)) return {};
    // JeHladany has let through only columns of PODN or PREV, so whatever is not PODN must be
    // PREV.
    const DerivedTable& d =
        Definicia(stlpec.startsWith(QLatin1String("PODN.")) ? Tabulka::PODN : Tabulka::PREV);
    const auto p = platform::db::searchCondition(conn, d, stlpec.mid(stlpec.indexOf(u'.') + 1),
                                                 platform::db::likePrefilter(vzor));
    return {p.sql, p.value};
}

// Takes the descriptions of both tables, so the caller need not say which one the condition
// concerns.
QString BezPredfiltrov(const QString& podmienka, QVariantList& hodnoty) {
    return platform::db::withoutSearchConditions(podmienka, Definicie(), hodnoty);
}

QString PredfiltreVRozsahu(const QString& podmienka, Tabulka tabulka, qint64 od, qint64 po) {
    return platform::db::searchConditionsInRange(podmienka, Definicia(tabulka), od, po);
}

bool VyzadujeRiadok(const QString& podmienka, Tabulka tabulka) {
    return platform::db::hasSearchCondition(podmienka, Definicia(tabulka));
}

}  // namespace odvodene
