// Writes the JETLIKE case data that Qt computes into schema/postgresql.sql (or the file named
// on the command line), in place of the block it holds.
#include <QFile>
#include <cstdio>

#include "JetLikeData.h"

int main(int argc, char** argv) {
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(OZAR_SOURCE_DIR "/schema/postgresql.sql");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QString schema = QString::fromUtf8(file.readAll());
    file.close();
    const QString novy = testing_support::withJetLikeData(schema);
    if (novy == schema) {
        std::printf("%s: the JETLIKE case data are up to date\n", qPrintable(path));
        return 0;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(novy.toUtf8()) < 0 ||
        !file.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s: the JETLIKE case data written\n", qPrintable(path));
    return 0;
}
