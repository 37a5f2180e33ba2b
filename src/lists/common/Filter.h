#pragma once

#include <QString>
#include <QVariantList>

namespace zoznamy {

// The shared filter of the list windows as one value: the condition, the values of its `?`
// markers in their order and the joins the condition needs. It is stored in the globals
// FilterSQL, FilterHodnoty, FilterPREV and FilterVYJ, which are only ever written together
// through PotvrdFilter / VymazFilter, so that the list, its print and its export always rest on
// the same filter.
struct Filter {
    QString sql;           // the condition without WHERE; "" = no condition
    QVariantList hodnoty;  // the values of the markers of sql, in order
    bool prev = false;     // the condition names PREV columns: a list of entities joins PREV
    bool vyj = false;      // the condition names ROZH columns: every list joins PREV and ROZH

    bool jePrazdny() const { return sql.trimmed().isEmpty(); }
    bool operator==(const Filter&) const = default;
};

// The committed shared filter.
Filter AktualnyFilter();
// Commits a filter: the four globals change together.
void PotvrdFilter(const Filter& filter);
// No condition and no joins (a list window's Load and "Obnoviť").
void VymazFilter();

}  // namespace zoznamy
