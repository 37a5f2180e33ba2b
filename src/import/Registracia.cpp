/*
 * Hands the main window's menu one opener lambda for each import window; the openForm calls sit
 * inside the lambdas, so registering by itself builds no window.
 */
#include "import/Registracia.h"

#include "core/mainwindow/MenuOkna.h"
#include "import/frmIMPORT_ORIG.h"
#include "import/frmIMPORTfast.h"
#include "platform/ui/Form.h"

void RegistrujOknaImportu() {
    // Both imports are modal windows of the main window.
    RegistrujOtvarac(MenuOkno::ImportZoZivnostenskehoUradu, [](QWidget* hlavne) {
        platform::ui::openForm<frmIMPORTfast>(hlavne, {.modal = true});
    });
    RegistrujOtvarac(MenuOkno::ImportPovodnejDatabazy, [](QWidget* hlavne) {
        platform::ui::openForm<frmIMPORT_ORIG>(hlavne, {.modal = true});
    });
}
