#pragma once

#include "Kontrola.h"

namespace checker {

// The checks on this computer: /etc/os-release through Qt, the Qt SQL plugins actually loaded,
// the system's libsqlite3 loaded by name, and a lock file in the user's runtime directory.
class LinuxPlatforma : public Platforma {
public:
    // lockDir: where the single-copy lock lives; empty means the user's runtime directory.
    explicit LinuxPlatforma(QString lockDir = QString());
    ~LinuxPlatforma() override;

    QString verziaOS() override;
    bool jeOvladac(const QString& nazov) override;
    std::optional<QString> verziaSQLite() override;
    // Takes the lock on the first call and keeps it until the process ends.
    bool dalsiaKopiaBezi() override;

private:
    QString lockDir_;
    int lockFd_ = -1;
};

}  // namespace checker
