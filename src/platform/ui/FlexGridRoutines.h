#pragma once

namespace platform::ui {
class FlexGrid;
}

// The list windows' grid routines.

// Empties a list grid down to its header row and one blank data row, hidden meanwhile so that
// it is repainted once. The caller writes its column headers afterwards.
void VymazFlex(platform::ui::FlexGrid* grid);

// Removes the sort marks from the header row: the five leading blanks of the sorted column's
// header and every header picture. Leaves no row chosen (the header row is the current row).
void ZrusZnackyTriedenia(platform::ui::FlexGrid* grid);
