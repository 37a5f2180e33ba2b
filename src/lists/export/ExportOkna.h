#pragma once

#include "lists/export/ExportDatabazy.h"

namespace platform::ui {
class Form;
}

// "Export Access" of a list window (frmPODN_TAB: SUBJEKTY, frmPREHLAD: PREVADZKY): the save
// dialog, the refusal of the open register and of anything that is not a regular file, the
// overwrite question, then the export of the committed shared filter under the progress
// window, which is application-modal so that nothing else can run or close the list meanwhile.
// Its "Zrušiť" sets the window's property Prerusenie. Errors are thrown to the caller's handler.
void ExportujZoznam(platform::ui::Form* okno, exportdb::Tabulka tabulka);
