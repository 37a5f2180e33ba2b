#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace checker {

// What the checker asks of the system. The real implementation probes this computer; tests
// script a fake, so the lines of a click are decided without the real system.
class Platforma {
public:
    virtual ~Platforma() = default;
    // The distribution's name and version ("Debian GNU/Linux 12 (bookworm)"); empty when it
    // cannot be told, which gives no line.
    virtual QString verziaOS() = 0;
    // Whether the Qt SQL driver of that name ("QSQLITE", "QPSQL") can be loaded.
    virtual bool jeOvladac(const QString& nazov) = 0;
    // The SQLite library: nullopt when it is not installed, an empty text when it is installed
    // but does not tell its version.
    virtual std::optional<QString> verziaSQLite() = 0;
    // True when another copy of the checker is already running for this user.
    virtual bool dalsiaKopiaBezi() = 0;
};

// The reports' joins (RIGHT JOIN) need this SQLite or newer.
inline constexpr int kMinSQLiteMajor = 3;
inline constexpr int kMinSQLiteMinor = 39;

// The two or three lines that one click on "Test" adds, in order: the system (when known), the
// database drivers, the SQLite library. Texts are written without diacritics.
QStringList riadkyTestu(Platforma& platforma);

// Whether a version text such as "3.40.1" is at least 3.39; nullopt when it is not a version.
std::optional<bool> postacujucaVerziaSQLite(const QString& verzia);

}  // namespace checker
