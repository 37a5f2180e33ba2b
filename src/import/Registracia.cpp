#include "import/Registracia.h"

#include "core/mainwindow/MenuOkna.h"
#include "import/frmIMPORT_ORIG.h"
#include "import/frmIMPORTfast.h"
#include "platform/ui/Application.h"

namespace {

// Both imports are modal windows of the main window; pending events run after they close.
template <typename Okno>
void otvorModalne(QWidget* hlavne) {
    auto* okno = new Okno();
    okno->load();
    okno->showModal(hlavne);
    platform::ui::Application::yield();
}

}  // namespace

void RegistrujOknaImportu() {
    RegistrujOtvarac(MenuOkno::ImportZoZivnostenskehoUradu, otvorModalne<frmIMPORTfast>);
    RegistrujOtvarac(MenuOkno::ImportPovodnejDatabazy, otvorModalne<frmIMPORT_ORIG>);
}
