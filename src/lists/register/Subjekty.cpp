/*
 * Reads entities from PODN and their establishments from PREV, and deletes an entity that has
 * none. DotazZoznamu supplies the list; for one chosen id, CitajSubjekt feeds Panel and
 * CitajPrevadzky gives the establishments with a composed address. The functions keep no state and
 * work on the connection passed in.
 */
#include "lists/register/Subjekty.h"

#include "core/catalogue/Odvodene.h"
#include "lists/common/StavZaznamu.h"
#include "platform/db/Connection.h"

namespace subjekty {

zoznamy::Dotaz DotazZoznamu(const zoznamy::Filter& filter) {
    return zoznamy::DotazZoznamu(zoznamy::DruhZoznamu::Subjekty, kStlpce, filter, kZoradenie);
}

platform::db::Rowset CitajSubjekt(platform::db::Connection& spojenie, qint32 id) {
    return spojenie.query(
        QStringLiteral("SELECT ICO, FIRMA, FULICA, FOBEC, PSC, TELEFON, STAV, POZN, VLASTNY, "
                       "PRIEZ, MENO, TITUL, OBEC, ULICA FROM PODN WHERE IDPODN = ?"),
        {id});
}

PanelSubjektu Panel(const platform::db::Rowset& rs) {
    // The position here is the index of the panel's box, so reordering the array moves texts
    // between boxes. The columns are found by name and may stand in another order in the SELECT.
    static const char* const stlpce[] = {"ICO",  "FIRMA",   "TITUL", "FULICA", "FOBEC", "PSC",
                                         "MENO", "TELEFON", "POZN",  "PRIEZ",  "ULICA", "OBEC"};
    PanelSubjektu panel;
    for (int i = 0; i < 12; ++i) panel.polia[i] = rs.text(0, QLatin1String(stlpce[i]));
    panel.zruseny =
        zoznamy::StavZHodnoty(rs.value(0, QStringLiteral("STAV"))) == zoznamy::StavZaznamu::Zruseny;
    return panel;
}

// A null part becomes "" but both spaces stay: a missing municipality gives the street, two spaces
// and the postcode.
QString AdresaPrevadzky(const QVariant& ulica, const QVariant& obec, const QVariant& psc) {
    return ulica.toString() + QLatin1Char(' ') + obec.toString() + QLatin1Char(' ') +
           psc.toString();
}

platform::db::Rowset CitajPrevadzky(platform::db::Connection& spojenie, qint32 id) {
    const platform::db::Rowset rs =
        spojenie.query(QStringLiteral("SELECT NAZOV, ULICA, OBEC, PSC, STAV, VLASTNY FROM PREV "
                                      "WHERE IDPODN = ? ORDER BY KOD_PREV, IDPREV"),
                       {id});
    std::vector<QVariantList> riadky;
    riadky.reserve(rs.recordCount());
    // The indexes follow the SELECT above: 1 to 3 merge into ADRESA, while STAV and VLASTNY move
    // from 4 and 5 to 2 and 3, where the window reads them by position.
    for (int i = 0; i < rs.recordCount(); ++i)
        riadky.push_back({rs.value(i, 0),
                          AdresaPrevadzky(rs.value(i, 1), rs.value(i, 2), rs.value(i, 3)),
                          rs.value(i, 4), rs.value(i, 5)});
    return platform::db::Rowset({QStringLiteral("NAZOV"), QStringLiteral("ADRESA"),
                                 QStringLiteral("STAV"), QStringLiteral("VLASTNY")},
                                std::move(riadky));
}

Odstranenie OdstranSubjekt(platform::db::Connection& spojenie, qint32 id) {
    // The row and its derived rows go together, or neither.
    platform::db::Transaction transakcia(spojenie);
    const int zmazane =
        spojenie.execute(QStringLiteral("DELETE FROM PODN WHERE IDPODN = ? AND NOT EXISTS "
                                        "(SELECT 1 FROM PREV WHERE PREV.IDPODN = ?)"),
                         {id, id});
    if (zmazane > 0) {
        odvodene::Zmaz(spojenie, odvodene::Tabulka::PODN, id);
        transakcia.commit();
        return Odstranenie::Odstraneny;
    }
    // A count of 0 has two possible reasons, a remaining establishment or a missing entity, and
    // this query tells them apart.
    const platform::db::Rowset prev =
        spojenie.query(QStringLiteral("SELECT 1 FROM PREV WHERE IDPODN = ? LIMIT 1"), {id});
    return prev.isEmpty() ? Odstranenie::Neexistoval : Odstranenie::MaPrevadzky;
}

}  // namespace subjekty
