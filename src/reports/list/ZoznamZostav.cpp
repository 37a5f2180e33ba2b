/*
 * Reads the report list and one report's texts from TLAC, deletes a report and works out which
 * buttons of the window are enabled. Nothing is kept between calls: the queries use the connection
 * they are given, and the button rules depend on their arguments alone.
 */
#include "reports/list/ZoznamZostav.h"

#include "platform/db/Connection.h"

namespace zostavy::zoznam {

std::vector<PolozkaZoznamu> NacitajZoznam(platform::db::Connection& conn) {
    const platform::db::Rowset rs =
        conn.query(QStringLiteral("SELECT IDTZ, Nazov FROM TLAC ORDER BY IDTZ"));
    std::vector<PolozkaZoznamu> zoznam;
    zoznam.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        zoznam.push_back({rs.value(r, 0).toInt(), rs.text(r, QStringLiteral("Nazov"))});
    return zoznam;
}

std::optional<Detail> NacitajDetail(platform::db::Connection& conn, qint32 idtz) {
    const platform::db::Rowset rs = conn.query(
        QStringLiteral(
            "SELECT Popis, Zahlavie, PodZahlavie, Parametre, Uprava FROM TLAC WHERE IDTZ = ?"),
        {QVariant(idtz)});
    // No row is a normal result here, not an error; the caller must test for it before it uses the
    // texts.
    if (rs.isEmpty()) return std::nullopt;
    Detail d;
    d.popis = rs.text(0, QStringLiteral("Popis"));
    d.zahlavie = rs.text(0, QStringLiteral("Zahlavie"));
    d.podzahlavie = rs.text(0, QStringLiteral("PodZahlavie"));
    d.parametre = rs.value(0, QStringLiteral("Parametre"));
    d.uprava = rs.value(0, QStringLiteral("Uprava")).toBool();
    return d;
}

void Odstran(platform::db::Connection& conn, qint32 idtz) {
    conn.execute(QStringLiteral("DELETE FROM TLAC WHERE IDTZ = ?"), {QVariant(idtz)});
}

bool MozeMenit(const QString& pravo) {
    return pravo == QLatin1String("S") || pravo == QLatin1String("Z");
}

StavTlacidiel BezVyberu(const QString& pravo) {
    return {true, false, false, MozeMenit(pravo), false, false, false};
}

StavTlacidiel PoVybere(const QString& pravo, bool maMeno, bool importovat) {
    // A report without a name can be neither edited nor deleted, exported or printed, whatever the
    // right; importovat is passed through unchanged.
    if (!maMeno) return {true, false, false, importovat, false, false, false};
    const bool menit = MozeMenit(pravo);
    return {true, menit, menit, menit, menit, true, true};
}

}  // namespace zostavy::zoznam
