#pragma once

// What the window tests measure on a grid.
#include "platform/ui/FlexGrid.h"

namespace testing_support {

// The width of the grid's visible columns, in pixels.
inline int SirkaStlpcov(const platform::ui::FlexGrid* grid) {
    int sirka = 0;
    for (int c = 0; c < grid->cols(); ++c)
        if (!grid->isColumnHidden(c)) sirka += grid->columnWidth(c);
    return sirka;
}

}  // namespace testing_support
