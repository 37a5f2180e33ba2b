/*
 * Runs the command named by the first argument and exits with its result.
 */
#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "Worker.h"
#include "core/catalogue/Tabulky.h"

namespace worker {
std::map<std::string, Command>& commands() {
    // Built on first call, so static initializers in other files can use it in any order.
    static std::map<std::string, Command> map;
    return map;
}
}  // namespace worker

int main(int argc, char** argv) {
    // Must precede QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DefinujTabulky();
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: ozar_test_worker COMMAND ARGS...\n");
        return 2;
    }
    // takeFirst also removes the name, so args[0] becomes the command's own first argument.
    const std::string name = args.takeFirst().toStdString();
    const auto it = worker::commands().find(name);
    if (it == worker::commands().end()) {
        std::fprintf(stderr, "unknown command %s\n", name.c_str());
        return 2;
    }
    return it->second(args);
}
