#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// Round trips to a PostgreSQL server, counted in the client: this program defines send() and
// recv(), which the dynamic linker gives libpq (the bare engine's and Qt's driver's alike) before
// the C library's; both pass the call on unchanged. A round trip is the first read of a socket
// that returns data after the process sent on it: the client waited for the server's answer.
// Messages sent together (a pipeline) make one round trip, as they cost one wait.
struct Cesty {
    int pocet = 0;        // round trips
    qint64 odoslane = 0;  // bytes sent
    qint64 prijate = 0;   // bytes received
    QStringList prikazy;  // each round trip's first message: its statement's first words
    // "3: PREPARE 1, EXECUTE 1, DEALLOCATE 1" (the kinds in their first order)
    QString rozpis() const;
    // The first `najviac` round trips in their order, each by its first message's start.
    QString zoznam(int najviac) const;
};

// Counts from now (on every thread) until SkonciCesty(), which returns what was counted.
void ZacniCesty();
Cesty SkonciCesty();

}  // namespace bench
