#include "editing/Registracia.h"

#include "core/mainwindow/MenuOkna.h"
#include "editing/kinds/frmCIS_ROZ.h"
#include "editing/protocol/DrzaneZamky.h"
#include "platform/ui/Application.h"

void RegistrujOknaEditovania() {
    // Ending the program through "Koniec" or the main window's close box runs no window's
    // closing code; the locks of detail windows still open are handed back here.
    platform::ui::Application::addAtEnd([] { editing::UvolniDrzaneZamky(); });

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
