#include "reports/Registracia.h"

#include <QWidget>

#include "core/mainwindow/MenuOkna.h"
#include "core/services/Sluzby.h"
#include "platform/ui/Form.h"
#include "reports/list/frmTLAC.h"

void RegistrujOknaZostav() {
    // One instance, modeless, owned by the main window, opened under the hourglass.
    RegistrujOtvarac(MenuOkno::TlacoveZostavy, [](QWidget* hlavne) {
        if (QWidget* otvorene = platform::ui::FormRegistry::find(QStringLiteral("frmTLAC"))) {
            otvorene->raise();
            otvorene->activateWindow();
            return;
        }
        KurzorCakaj(true);
        auto* okno = new frmTLAC();
        if (okno->load())
            okno->showModeless(hlavne);
        else
            okno->unload();
        KurzorCakaj(false);
    });
}
