#include <QApplication>

#include "core/startup/Start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ozar"));
    QApplication::setOrganizationName(QStringLiteral("Ozar"));
    // The program ends only by its own rules (closing the main window, "Koniec", a refused
    // login), never because the login window was the last one to close.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Main()) return 0;
    return QApplication::exec();
}
