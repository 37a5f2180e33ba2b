/*
 * Copies the shared filter between its four globals and one Filter value; clearing is committing a
 * default-constructed one.
 */
#include "lists/common/Filter.h"

#include "core/services/Globals.h"

namespace zoznamy {

Filter AktualnyFilter() {
    return Filter{FilterSQL, FilterHodnoty, FilterPREV, FilterVYJ};
}

void PotvrdFilter(const Filter& filter) {
    FilterSQL = filter.sql;
    FilterHodnoty = filter.hodnoty;
    FilterPREV = filter.prev;
    FilterVYJ = filter.vyj;
}

void VymazFilter() {
    PotvrdFilter(Filter{});
}

}  // namespace zoznamy
