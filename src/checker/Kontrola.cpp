#include "Kontrola.h"

#include <QRegularExpression>

namespace checker {

std::optional<bool> postacujucaVerziaSQLite(const QString& verzia) {
    static const QRegularExpression cislo(QStringLiteral("^\\s*(\\d+)\\.(\\d+)"));
    const auto m = cislo.match(verzia);
    if (!m.hasMatch()) return std::nullopt;
    const int major = m.captured(1).toInt();
    const int minor = m.captured(2).toInt();
    return major > kMinSQLiteMajor || (major == kMinSQLiteMajor && minor >= kMinSQLiteMinor);
}

namespace {

QString stav(bool je) {
    return je ? QStringLiteral("je nainstalovany") : QStringLiteral("nie je nainstalovany");
}

QString riadokSQLite(const std::optional<QString>& verzia) {
    if (!verzia) return QStringLiteral("SQLite nie je nainstalovany");
    if (verzia->isEmpty()) return QStringLiteral("SQLite je nainstalovany, verzia neznama");
    QString riadok = QStringLiteral("SQLite je nainstalovany, verzia: ") + *verzia;
    // An old library starts but cannot run the reports that join to the right.
    if (postacujucaVerziaSQLite(*verzia) == false)
        riadok +=
            QStringLiteral(" (potrebna je aspon %1.%2)").arg(kMinSQLiteMajor).arg(kMinSQLiteMinor);
    return riadok;
}

}  // namespace

QStringList riadkyTestu(Platforma& platforma) {
    QStringList riadky;
    const QString os = platforma.verziaOS().trimmed();
    if (!os.isEmpty()) riadky << QStringLiteral("Verzia OS: ") + os;
    riadky << QStringLiteral("Ovladac SQLite %1, PostgreSQL %2")
                  .arg(stav(platforma.jeOvladac(QStringLiteral("QSQLITE"))),
                       stav(platforma.jeOvladac(QStringLiteral("QPSQL"))));
    riadky << riadokSQLite(platforma.verziaSQLite());
    return riadky;
}

}  // namespace checker
