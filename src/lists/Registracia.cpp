#include "lists/Registracia.h"

#include "core/mainwindow/MenuOkna.h"
#include "lists/export/ExportOkna.h"
#include "lists/overview/frmPREHLAD.h"
#include "lists/prints/TlacZoznamu.h"
#include "lists/register/frmPODN_TAB.h"
#include "platform/ui/Form.h"

void RegistrujOknaZoznamov() {
    // "Export Access" writes a new SQLite database file.
    frmPODN_TAB::NastavExport(
        [](frmPODN_TAB* okno) { ExportujZoznam(okno, exportdb::Tabulka::Subjekty); });
    frmPREHLAD::NastavExport(
        [](frmPREHLAD* okno) { ExportujZoznam(okno, exportdb::Tabulka::Prevadzky); });
    tlac::RegistrujTlacZoznamov();
    // One instance of each list window, modeless, owned by the main window.
    RegistrujOtvarac(MenuOkno::Evidencia, [](QWidget* hlavne) {
        platform::ui::openForm<frmPODN_TAB>(
            hlavne, {.single = QStringLiteral("frmPODN_TAB"), .waitCursor = true});
    });
    RegistrujOtvarac(MenuOkno::PrehladPrevadzok, [](QWidget* hlavne) {
        platform::ui::openForm<frmPREHLAD>(
            hlavne, {.single = QStringLiteral("frmPREHLAD"), .waitCursor = true});
    });
}
