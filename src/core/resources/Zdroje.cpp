/*
 * Registers the built-in files on first use and reads the schema scripts and the icon from them.
 */
#include "core/resources/Zdroje.h"

#include <QFile>

// Q_INIT_RESOURCE declares an external function, so it must be expanded outside any namespace.
static void initOzarResources() {
    Q_INIT_RESOURCE(ozar);
}

void InicializujZdroje() {
    static bool done = false;
    if (!done) {
        initOzarResources();
        done = true;
    }
}

QString SchemaDatabazy(bool postgresql) {
    InicializujZdroje();
    QFile file(postgresql ? QStringLiteral(":/schema/postgresql.sql")
                          : QStringLiteral(":/schema/sqlite.sql"));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

QIcon IkonaAplikacie() {
    InicializujZdroje();
    return QIcon(QStringLiteral(":/icons/ozar.png"));
}
