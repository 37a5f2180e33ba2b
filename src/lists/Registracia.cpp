#include "lists/Registracia.h"

#include <QWidget>

#include "core/mainwindow/MenuOkna.h"
#include "core/services/Sluzby.h"
#include "lists/export/ExportOkna.h"
#include "lists/overview/frmPREHLAD.h"
#include "lists/prints/TlacZoznamu.h"
#include "lists/register/frmPODN_TAB.h"
#include "platform/ui/Form.h"

namespace {

// One instance of a list window, modeless, owned by the main window.
template <typename Okno>
void OtvorZoznam(QWidget* hlavne, const QString& meno) {
    if (QWidget* otvorene = platform::ui::FormRegistry::find(meno)) {
        otvorene->raise();
        otvorene->activateWindow();
        return;
    }
    KurzorCakaj(true);
    auto* okno = new Okno();
    okno->load();
    okno->showModeless(hlavne);
    KurzorCakaj(false);
}

}  // namespace

void RegistrujOknaZoznamov() {
    // "Export Access" writes a new SQLite database file.
    frmPODN_TAB::NastavExport(
        [](frmPODN_TAB* okno) { ExportujZoznam(okno, exportdb::Tabulka::Subjekty); });
    frmPREHLAD::NastavExport(
        [](frmPREHLAD* okno) { ExportujZoznam(okno, exportdb::Tabulka::Prevadzky); });
    tlac::RegistrujTlacZoznamov();
    RegistrujOtvarac(MenuOkno::Evidencia, [](QWidget* hlavne) {
        OtvorZoznam<frmPODN_TAB>(hlavne, QStringLiteral("frmPODN_TAB"));
    });
    RegistrujOtvarac(MenuOkno::PrehladPrevadzok, [](QWidget* hlavne) {
        OtvorZoznam<frmPREHLAD>(hlavne, QStringLiteral("frmPREHLAD"));
    });
}
