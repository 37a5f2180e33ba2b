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

// The lines are short enough for the narrow list; a longer one (a long system name) wraps.
QString stav(bool je) {
    return je ? QStringLiteral("ano") : QStringLiteral("nie");
}

QString riadokSQLite(const std::optional<QString>& verzia) {
    if (!verzia) return QStringLiteral("SQLite nie je nainstalovany");
    if (verzia->isEmpty()) return QStringLiteral("SQLite je nainstalovany, verzia neznama");
    // An old library starts but cannot run the reports that join to the right.
    if (postacujucaVerziaSQLite(*verzia) == false)
        return QStringLiteral("SQLite %1 nestaci, treba aspon %2.%3")
            .arg(*verzia)
            .arg(kMinSQLiteMajor)
            .arg(kMinSQLiteMinor);
    return QStringLiteral("SQLite %1 je nainstalovany").arg(*verzia);
}

}  // namespace

QStringList riadkyTestu(Platforma& platforma) {
    QStringList riadky;
    const QString os = platforma.verziaOS().trimmed();
    if (!os.isEmpty()) riadky << QStringLiteral("OS: ") + os;
    riadky << QStringLiteral("Ovladac SQLite %1, PostgreSQL %2")
                  .arg(stav(platforma.jeOvladac(QStringLiteral("QSQLITE"))),
                       stav(platforma.jeOvladac(QStringLiteral("QPSQL"))));
    riadky << riadokSQLite(platforma.verziaSQLite());
    return riadky;
}

}  // namespace checker
