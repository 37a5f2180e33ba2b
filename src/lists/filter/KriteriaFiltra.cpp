/*
 * Turns the dialog's texts and ticks into the text of an SQL condition and the values for its
 * placeholders. The table of boxes drives the work: its index joins a typed text with a column, a
 * length and two flags. The patterns are built first, then the conditions, and both passes skip
 * empty texts in the same way, which keeps them in step. Placeholders are matched by position, so
 * each value has to be appended in the order of its condition.
 */
#include "lists/filter/KriteriaFiltra.h"

#include "core/catalogue/Odvodene.h"
#include "core/lists/Vzor.h"

namespace filter {

// The index is shared with KriteriaFiltra::texty, so moving a row here changes which column a text
// is searched in. The last flag, not the box's name, decides about the join: txtPodn_12 searches a
// PREV column.
const std::array<Kriterium, kPocetKriterii> kKriteria = {{
    {"txtPodn_0", "PODN.ICO", 8, false, false},
    {"txtPodn_1", "PODN.FIRMA", 144, true, false},
    {"txtPodn_2", "PODN.TITUL", 10, false, false},
    {"txtPodn_3", "PODN.FULICA", 25, true, false},
    {"txtPodn_4", "PODN.FOBEC", 30, true, false},
    {"txtPodn_5", "PODN.PSC", 5, false, false},
    {"txtPodn_6", "PODN.MENO", 36, true, false},
    {"txtPodn_7", "PODN.TELEFON", 45, false, false},
    {"txtPodn_8", "PODN.POZN", 255, true, false},
    {"txtPodn_9", "PODN.PRIEZ", 36, true, false},
    {"txtPodn_10", "PODN.ULICA", 25, true, false},
    {"txtPodn_11", "PODN.OBEC", 30, true, false},
    {"txtfields_0", "PREV.NAZOV", 50, true, true},
    {"txtfields_1", "PREV.ULICA", 25, true, true},
    {"txtfields_2", "PREV.OBEC", 30, true, true},
    {"txtfields_3", "PREV.PSC", 5, false, true},
    {"txtfields_4", "PREV.TELEFON", 45, false, true},
    {"txtfields_5", "PREV.POZNAMKA", 255, true, true},
    {"txtfields_6", "PREV.LIST_VLAST", 40, false, true},
    {"txtfields_7", "PREV.ZL", 40, false, true},
    {"txtfields_8", "PREV.KL", 40, false, true},
    {"txtPodn_12", "PREV.PREDMET", 255, true, true},
}};

int IndexKriteria(const QString& box) {
    for (int i = 0; i < kPocetKriterii; ++i)
        if (box == QLatin1String(kKriteria[i].box)) return i;
    return -1;
}

// Empty texts leave no gap: with only the boxes at 1 and 3 filled, the list holds two patterns, at
// 0 and 1.
QStringList Vzory(const KriteriaFiltra& kriteria) {
    QStringList vzory;
    for (int i = 0; i < kPocetKriterii; ++i) {
        const QString& text = kriteria.texty[i];
        if (text.isEmpty()) continue;
        const QString vzor =
            kriteria.bezDiakritiky && kKriteria[i].bezDiakritiky ? VzorBezDiakritiky(text) : text;
        vzory << QLatin1Char('%') + vzor + QLatin1Char('%');
    }
    return vzory;
}

zoznamy::Filter VytvorFilter(const KriteriaFiltra& kriteria, const platform::db::Connection& conn) {
    zoznamy::Filter filter;
    QStringList podmienky;
    const QStringList vzory = Vzory(kriteria);
    // Position in vzory, which counts the filled boxes only and so falls behind i after the first
    // empty one.
    int v = 0;
    for (int i = 0; i < kPocetKriterii; ++i) {
        if (kriteria.texty[i].isEmpty()) continue;
        const QString stlpec = QLatin1String(kKriteria[i].stlpec);
        podmienky << QStringLiteral("JETLIKE(%1, ?)").arg(stlpec);
        // Goes before the value of the narrowing condition, because the placeholder of JETLIKE
        // comes first in the text.
        filter.hodnoty << vzory[v];
        // The substring index narrows the rows first; JETLIKE alone decides.
        if (const auto p = odvodene::PredfilterPre(conn, stlpec, vzory[v]); !p.sql.isEmpty()) {
            podmienky << p.sql;
            filter.hodnoty << p.hodnota;
        }
        ++v;
        if (kKriteria[i].prevadzka) filter.prev = true;
    }
    if (!kriteria.druh.isEmpty()) {
        podmienky << QStringLiteral("ROZH.DRUH_ROZH = ?");
        filter.hodnoty << kriteria.druh;
        filter.vyj = true;
    }
    // A pair adds its condition only when exactly one of its boxes is ticked.
    const auto par = [&](bool prvy, bool druhy, const char* akPrvy, const char* akDruhy,
                         bool prevadzka) {
        // Both ticked and both clear mean the same here: no restriction.
        if (prvy == druhy) return;
        podmienky << QLatin1String(prvy ? akPrvy : akDruhy);
        if (prevadzka) filter.prev = true;
    };
    par(kriteria.aktivny, kriteria.zruseny, "JETLIKE(PODN.STAV, '1')",
        "NOT JETLIKE(PODN.STAV, '1')", false);
    par(kriteria.obecnymUradom, kriteria.zoOu, "PODN.VLASTNY = TRUE", "PODN.VLASTNY = FALSE",
        false);
    par(kriteria.aktivnaP, kriteria.zrusenaP, "JETLIKE(PREV.STAV, '1')",
        "NOT JETLIKE(PREV.STAV, '1')", true);
    par(kriteria.obecnymUradomP, kriteria.zoOuP, "PREV.VLASTNY = TRUE", "PREV.VLASTNY = FALSE",
        true);
    // With no condition sql stays empty, without even the leading blank. With only a kind chosen
    // it is " ROZH.DRUH_ROZH = ?" and hodnoty holds the one code.
    if (!podmienky.isEmpty())
        filter.sql = QLatin1Char(' ') + podmienky.join(QStringLiteral(" and "));
    return filter;
}

bool MaUvodzovky(const KriteriaFiltra& kriteria) {
    for (const QString& text : kriteria.texty)
        if (!text.isEmpty() && (text.contains(u'"') || text.contains(u'\''))) return true;
    return false;
}

}  // namespace filter
