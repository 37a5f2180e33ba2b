// The prerequisite checker `test`: a stand-alone program that tells whoever installs Ozar
// whether this computer has what Ozar needs. It shares nothing with Ozar at run time.
#include <QApplication>

#include "Form1.h"
#include "LinuxPlatforma.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    checker::LinuxPlatforma platforma;
    auto okno = checker::otvorForm1(platforma);
    if (!okno) return 0;
    okno->show();
    return app.exec();
}
