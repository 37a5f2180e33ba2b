#include <QApplication>

#include "core/services/Globals.h"
#include "core/startup/Start.h"
#include "editing/Registracia.h"
#include "import/Registracia.h"
#include "lists/Registracia.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "reports/Registracia.h"

int main(int argc, char** argv) {
    platform::ui::Application::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ozar"));
    QApplication::setOrganizationName(QStringLiteral("Ozar"));
    // The program ends only by its own rules (closing the main window, "Koniec", a refused
    // login), never because the login window was the last one to close.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::ui::Application::installTranslations();
    platform::ui::Application::useFormatLocale();
    platform::ui::guardFileBrowsing();
    // The connection closes before Qt's own globals go away, however the program ends.
    platform::ui::Application::setAtEnd([] { ConnGlob.reset(); });
    RegistrujOknaEditovania();
    RegistrujOknaZoznamov();
    RegistrujOknaImportu();
    RegistrujOknaZostav();
    if (!Main()) return 0;
    const int result = QApplication::exec();
    ConnGlob.reset();
    return result;
}
