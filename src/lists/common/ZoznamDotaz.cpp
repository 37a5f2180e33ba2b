#include "lists/common/ZoznamDotaz.h"

#include <utility>

#include "core/catalogue/Odvodene.h"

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

}  // namespace

QString Dotaz::sql() const {
    QString text = QStringLiteral("SELECT ") + telo;
    if (limit > 0) text += QStringLiteral(" LIMIT ") + QString::number(limit);
    return text;
}

Dotaz DotazZoznamu(DruhZoznamu druh, const QString& stlpce, const Filter& filter,
                   const QString& zoradenie, int limit) {
    Dotaz dotaz;
    dotaz.limit = limit;
    const bool subjekty = druh == DruhZoznamu::Subjekty;
    const QString podmienka = filter.sql.trimmed();
    const QString spojenie = Spojenie(subjekty, podmienka);
    const QString od = QStringLiteral(" FROM ") + (subjekty ? QStringLiteral("PODN") : spojenie);
    dotaz.telo = od;

    if (!filter.jePrazdny()) {
        // Joins that can repeat a row go into an id subquery, never into the outer query.
        const bool spojenia = subjekty ? (filter.prev || filter.vyj) : filter.vyj;
        if (!spojenia) {
            dotaz.telo += QStringLiteral(" WHERE ") + podmienka;
        } else if (subjekty) {
            dotaz.telo += QStringLiteral(" WHERE PODN.IDPODN IN (SELECT PODN.IDPODN FROM ") +
                          spojenie + (filter.vyj ? kSRozh : QString()) + QStringLiteral(" WHERE ") +
                          podmienka + QLatin1Char(')');
        } else {
            dotaz.telo += QStringLiteral(" WHERE PREV.IDPREV IN (SELECT PREV.IDPREV FROM ") +
                          spojenie + kSRozh + QStringLiteral(" WHERE ") + podmienka +
                          QLatin1Char(')');
        }
        dotaz.hodnoty = filter.hodnoty;
    }
    dotaz.pocet = QStringLiteral("SELECT COUNT(*)") + dotaz.telo;
    dotaz.telo.prepend(QLatin1Char(' ') + stlpce.trimmed());
    if (!zoradenie.trimmed().isEmpty())
        dotaz.telo += QStringLiteral(" ORDER BY ") + zoradenie.trimmed();
    // An order by a stored sort key joins the table that holds it; the key's index then gives
    // the rows in order, so that a limited list reads only the rows it shows.
    for (const auto& [tabulka, kluc] :
         {std::pair{QStringLiteral("PODN_PORADIE"),
                    QStringLiteral(" JOIN PODN_PORADIE ON PODN_PORADIE.IDPODN = PODN.IDPODN")},
          std::pair{QStringLiteral("PREV_PORADIE"),
                    QStringLiteral(" JOIN PREV_PORADIE ON PREV_PORADIE.IDPREV = PREV.IDPREV")}}) {
        if (!zoradenie.contains(tabulka + QLatin1Char('.'))) continue;
        const qsizetype i = dotaz.telo.indexOf(od);
        dotaz.telo.insert(i + od.size(), kluc);
    }
    return dotaz;
}

}  // namespace zoznamy
