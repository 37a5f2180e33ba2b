/*
 * Resets list grids: one routine empties the rows, the other strips sort marks from the headers.
 */
#include "FlexGridRoutines.h"

#include "FlexGrid.h"

using platform::ui::FlexGrid;
using platform::ui::SortArrow;

void VymazFlex(FlexGrid* grid) {
    grid->setVisible(false);
    grid->clear();
    grid->setRows(2);
    for (int col = 0; col < grid->cols(); ++col) grid->setTextMatrix(1, col, QString());
    grid->setVisible(true);
}

void ZrusZnackyTriedenia(FlexGrid* grid) {
    static const QString mark(5, QLatin1Char(' '));
    grid->setRow(0);
    for (int col = 0; col < grid->cols(); ++col) {
        const QString header = grid->textMatrix(0, col);
        // Cuts exactly five blanks: seven leading blanks leave two, and a header with four stays
        // whole.
        if (header.startsWith(mark)) grid->setTextMatrix(0, col, header.mid(5));
        grid->setHeaderPicture(col, SortArrow::None);
    }
}
