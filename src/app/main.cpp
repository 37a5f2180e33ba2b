#include <QApplication>
#include <cstdio>
#include <cstring>

#include "core/services/Globals.h"
#include "core/startup/Start.h"
#include "editing/Registracia.h"
#include "import/Registracia.h"
#include "lists/Registracia.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "reports/Registracia.h"

namespace {

const char* const kPomoc =
    "usage: ozar [Qt options]\n"
    "Starts Ozar: the login window, then the register that ~/.config/Ozar/Ozar.ini names.\n"
    "\n"
    "  --help, -h   prints this help\n"
    "\n"
    "The options that every Qt program takes (-platform, -style, ...) are taken as well.\n";

}  // namespace

int main(int argc, char** argv) {
    // Before Qt: the help needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kPomoc, stdout);
            return 0;
        }
    }
    platform::ui::Application::keepFreedMemory();
    QApplication app(argc, argv);
    // Qt has taken its own options out: whatever is left is no option of the program's, and
    // the program opens no window for it.
    const QStringList zvysok = QApplication::arguments().mid(1);
    if (!zvysok.isEmpty()) {
        std::fprintf(stderr, "ozar: unknown option %s (see ozar --help)\n",
                     qPrintable(zvysok.first()));
        return 2;
    }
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
