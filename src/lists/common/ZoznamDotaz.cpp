#include "lists/common/ZoznamDotaz.h"

#include <utility>

#include "core/catalogue/Odvodene.h"
#include "core/services/Globals.h"

namespace zoznamy {

namespace {

// The join of the list's table with the other one. A condition that narrows the other table
// through its substring index holds only for a row that has one: an inner join then selects the
// same rows, and lets the engine start from the index instead of reading every row.
QString Spojenie(bool subjekty, const QString& podmienka) {
    const bool vnutorne = odvodene::VyzadujeRiadok(
        podmienka, subjekty ? odvodene::Tabulka::PREV : odvodene::Tabulka::PODN);
    const QString join = vnutorne ? QStringLiteral(" JOIN ") : QStringLiteral(" LEFT JOIN ");
    return subjekty
               ? QStringLiteral("PODN") + join + QStringLiteral("PREV ON PODN.IDPODN = PREV.IDPODN")
               : QStringLiteral("PREV") + join +
                     QStringLiteral("PODN ON PODN.IDPODN = PREV.IDPODN");
}

const QString kSRozh = QStringLiteral(" LEFT JOIN ROZH ON PREV.IDPREV = ROZH.IDPREV");

// A stored sort key that an order may name: its table joins the list's table; with a number
// of keys, only that many first keys in the key's order join (under the table's own name).
struct KlucZoradenia {
    QString tabulka, id, kluc, riadok;
    QString spojenie(int klucov) const {
        const QString zdroj =
            klucov > 0 ? QStringLiteral("(SELECT %1, %2 FROM %3 ORDER BY %2, %1 LIMIT %4) %3")
                             .arg(id, kluc, tabulka)
                             .arg(klucov)
                       : tabulka;
        return QStringLiteral(" JOIN %1 ON %2.%3 = %4.%3").arg(zdroj, tabulka, id, riadok);
    }
};

const KlucZoradenia kKluce[] = {
    {QStringLiteral("PODN_PORADIE"), QStringLiteral("IDPODN"), QStringLiteral("FIRMA"),
     QStringLiteral("PODN")},
    {QStringLiteral("PREV_PORADIE"), QStringLiteral("IDPREV"), QStringLiteral("ULICA"),
     QStringLiteral("PREV")},
};

}  // namespace

QString Dotaz::sql() const {
    QString text = QStringLiteral("SELECT ") + telo;
    if (limit > 0) text += QStringLiteral(" LIMIT ") + QString::number(limit);
    return text;
}

Dotaz DotazZoznamu(DruhZoznamu druh, const QString& stlpce, const Filter& filter,
                   const QString& zoradenie, int limit, int prechodKlucov) {
    Dotaz dotaz;
    dotaz.limit = limit;
    const bool subjekty = druh == DruhZoznamu::Subjekty;
    const QString podmienka = filter.sql.trimmed();
    const QString spojenie = Spojenie(subjekty, podmienka);
    const QString od = QStringLiteral(" FROM ") + (subjekty ? QStringLiteral("PODN") : spojenie);
    dotaz.telo = od;
    // Joins that can repeat a row go into an id subquery, never into the outer query.
    const bool spojenia = subjekty ? (filter.prev || filter.vyj) : filter.vyj;

    // The ids that the condition selects, where it stands in a subquery.
    QString vyberId;
    if (!filter.jePrazdny()) {
        if (!spojenia) {
            dotaz.telo += QStringLiteral(" WHERE ") + podmienka;
        } else if (subjekty) {
            vyberId = QStringLiteral("(SELECT PODN.IDPODN FROM ") + spojenie +
                      (filter.vyj ? kSRozh : QString()) + QStringLiteral(" WHERE ") + podmienka +
                      QLatin1Char(')');
            dotaz.telo += QStringLiteral(" WHERE PODN.IDPODN IN ") + vyberId;
        } else {
            vyberId = QStringLiteral("(SELECT PREV.IDPREV FROM ") + spojenie + kSRozh +
                      QStringLiteral(" WHERE ") + podmienka + QLatin1Char(')');
            dotaz.telo += QStringLiteral(" WHERE PREV.IDPREV IN ") + vyberId;
        }
        dotaz.hodnoty = filter.hodnoty;
    }
    dotaz.pocet = QStringLiteral("SELECT COUNT(*)") + dotaz.telo;
    if (!filter.jePrazdny() && !spojenia) {
        const odvodene::Tabulka tabulka =
            subjekty ? odvodene::Tabulka::PODN : odvodene::Tabulka::PREV;
        const QString id = subjekty ? QStringLiteral("PODN.IDPODN") : QStringLiteral("PREV.IDPREV");
        if (!odvodene::PredfiltreVRozsahu(podmienka, tabulka, 0, 1).isEmpty()) {
            dotaz.pocetPoCastiach.rozsah =
                QStringLiteral("SELECT MIN(%1), MAX(%1) FROM %2")
                    .arg(id, subjekty ? QStringLiteral("PODN") : QStringLiteral("PREV"));
            dotaz.pocetPoCastiach.cast = [od, podmienka, tabulka, id](qint64 prvy, qint64 za) {
                return QStringLiteral("SELECT COUNT(*)") + od + QStringLiteral(" WHERE (") +
                       odvodene::PredfiltreVRozsahu(podmienka, tabulka, prvy, za) +
                       QStringLiteral(") AND %1 >= %2 AND %1 < %3").arg(id).arg(prvy).arg(za);
            };
        }
    }
    dotaz.telo.prepend(QLatin1Char(' ') + stlpce.trimmed());
    if (!zoradenie.trimmed().isEmpty())
        dotaz.telo += QStringLiteral(" ORDER BY ") + zoradenie.trimmed();
    // An order by a stored sort key joins the table that holds it; the key's index then gives
    // the rows in order, so that a limited list reads only the rows it shows.
    // Only an order by the key alone reads the first keys in the list's own order.
    bool kluc = false;
    for (const KlucZoradenia& k : kKluce) {
        if (!zoradenie.contains(k.tabulka + QLatin1Char('.'))) continue;
        const qsizetype i = dotaz.telo.indexOf(od);
        dotaz.telo.insert(i + od.size(), k.spojenie(prechodKlucov));
        kluc = zoradenie.trimmed() == QStringLiteral("%1.%2, %1.%3").arg(k.tabulka, k.kluc, k.id);
        // The ids of a subquery: the first keys among them first, then only their rows.
        if (kluc && !vyberId.isEmpty() && prechodKlucov == 0 && limit == 0) {
            KluceNajprv& najprv = dotaz.kluceNajprv;
            najprv.tabulka = k.tabulka;
            najprv.kluce = QStringLiteral(" %1.%2, %1.%3 FROM %1 WHERE %1.%2 IN ")
                               .arg(k.tabulka, k.id, k.kluc) +
                           vyberId + QStringLiteral(" ORDER BY ") + zoradenie.trimmed();
            najprv.stlpce = QLatin1Char(' ') + stlpce.trimmed();
            najprv.od = od + QStringLiteral(" JOIN ");
            najprv.za = QStringLiteral(" %1 ON %1.%2 = %3.%2").arg(k.tabulka, k.id, k.riadok) +
                        QStringLiteral(" ORDER BY ") + zoradenie.trimmed();
        }
    }
    // The same list along the first keys only, without the substring index (where the
    // condition stands in the list's own WHERE).
    if (kluc && prechodKlucov == 0 && limit == 0 && !spojenia) {
        Filter bez = filter;
        bez.sql = odvodene::BezPredfiltrov(filter.sql, bez.hodnoty);
        if (bez.sql != filter.sql) {
            const Dotaz prechod =
                DotazZoznamu(druh, stlpce, bez, zoradenie, 0, 8 * (static_cast<int>(PocetTab) + 1));
            dotaz.prechod = prechod.telo;
            dotaz.prechodHodnoty = prechod.hodnoty;
        }
    }
    return dotaz;
}

}  // namespace zoznamy
