#include "editing/Registracia.h"

#include "editing/protocol/DrzaneZamky.h"
#include "platform/ui/Application.h"

void RegistrujOknaEditovania() {
    // Ending the program through "Koniec" or the main window's close box runs no window's
    // closing code; the locks of detail windows still open are handed back here.
    platform::ui::Application::addAtEnd([] { editing::UvolniDrzaneZamky(); });
}
