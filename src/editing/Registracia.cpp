#include "editing/Registracia.h"

#include "core/mainwindow/MenuOkna.h"
#include "editing/kinds/frmCIS_ROZ.h"

void RegistrujOknaEditacie() {
    RegistrujOtvarac(MenuOkno::DruhyRozhodnuti, [](QWidget* hlavne) {
        // One kinds window at a time: the menu brings an open one to the front.
        if (QWidget* otvorene = platform::ui::FormRegistry::find(QStringLiteral("frmCIS_ROZ"))) {
            otvorene->show();
            otvorene->raise();
            otvorene->activateWindow();
            return;
        }
        auto* okno = new frmCIS_ROZ();
        okno->load();
        okno->showModeless(hlavne);
    });
}
