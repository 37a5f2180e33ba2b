#include "editing/Registracia.h"

#include "core/mainwindow/MenuOkna.h"
#include "editing/entity/frmPODN_DET.h"
#include "editing/kinds/frmCIS_ROZ.h"
#include "editing/protocol/Detaily.h"
#include "editing/protocol/DrzaneZamky.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

void RegistrujDetailneOkna() {
    editing::RegistrujDetail(QStringLiteral("PODN"), [] { return new frmPODN_DET(); });
}

void RegistrujOknaEditovania() {
    // Ending the program through "Koniec" or the main window's close box runs no window's
    // closing code; the locks of detail windows still open are handed back here.
    platform::ui::Application::addAtEnd([] { editing::UvolniDrzaneZamky(); });

    RegistrujDetailneOkna();
    // One kinds window at a time: the menu brings an open one to the front.
    RegistrujOtvarac(MenuOkno::DruhyRozhodnuti, [](QWidget* hlavne) {
        platform::ui::openForm<frmCIS_ROZ>(hlavne, {.single = QStringLiteral("frmCIS_ROZ")});
    });
}
