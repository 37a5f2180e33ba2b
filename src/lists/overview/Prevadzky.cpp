/*
 * Reads establishments and their decisions for the overview and hands them on as rowsets. The list
 * query is put together by the shared list code from the filter, while the detail and the
 * decisions are fetched by the establishment's id, bound as a parameter.
 */
#include "lists/overview/Prevadzky.h"

#include "core/services/Sluzby.h"
#include "platform/db/Connection.h"

namespace prevadzky {

zoznamy::Dotaz DotazZoznamu(const zoznamy::Filter& filter) {
    return zoznamy::DotazZoznamu(zoznamy::DruhZoznamu::Prevadzky, kStlpce, filter, kZoradenie);
}

// An id that matches no row gives a rowset without records, so the caller has to check before
// reading values.
platform::db::Rowset CitajPrevadzku(platform::db::Connection& spojenie, qint32 id) {
    return spojenie.query(
        QStringLiteral("SELECT KOD_PREV, OBEC, ULICA, PSC, NAZOV, VLASTNIK, LIST_VLAST, ZL, KL, "
                       "ZDR_UST, MF, PREDMET, OD1, DO1, OD2, DO2, OD3, DO3, OD4, DO4, OD5, DO5, "
                       "OD6, DO6, OD7, DO7, POZNCAS, POZNAMKA, TELEFON, OPERATOR, DAT_ZMENY, "
                       "VLOBEC, VLULICA, VLPSC, STAV, VLASTNY FROM PREV WHERE IDPREV = ?"),
        {id});
}

// The left join keeps a decision whose kind has no row in CISELNIK; its TEXT is then Null.
platform::db::Rowset CitajRozhodnutia(platform::db::Connection& spojenie, qint32 id) {
    const platform::db::Rowset rs = spojenie.query(
        QStringLiteral("SELECT ROZH.IDROZH, ROZH.REG_ROK, ROZH.REG_CISLO, CISELNIK.TEXT, "
                       "ROZH.DAT_ZIAD, ROZH.DAT_ROZH, ROZH.DAT_PLATN FROM ROZH "
                       "LEFT JOIN CISELNIK ON CISELNIK.KOD = ROZH.DRUH_ROZH "
                       "WHERE ROZH.IDPREV = ? ORDER BY ROZH.IDROZH"),
        {id});
    std::vector<QVariantList> riadky;
    riadky.reserve(rs.recordCount());
    // Year and number merge into one column, so 2004 and 15 become "2004/15". The other values are
    // taken by position, so a change in the SELECT list must be followed here and in the names
    // below.
    for (int i = 0; i < rs.recordCount(); ++i)
        riadky.push_back({rs.value(i, 0),
                          rs.text(i, QStringLiteral("REG_ROK")) + QLatin1Char('/') +
                              rs.text(i, QStringLiteral("REG_CISLO")),
                          rs.value(i, 3), rs.value(i, 4), rs.value(i, 5), rs.value(i, 6)});
    return platform::db::Rowset(
        {QStringLiteral("IDROZH"), QStringLiteral("EVID"), QStringLiteral("TEXT"),
         QStringLiteral("DAT_ZIAD"), QStringLiteral("DAT_ROZH"), QStringLiteral("DAT_PLATN")},
        std::move(riadky));
}

bool NazovZobrazeny(const QString& np) {
    return JePravda(np);
}

int VybranaZalozka(const QString& tb) {
    return ZalozkaZTextu(tb);
}

}  // namespace prevadzky
