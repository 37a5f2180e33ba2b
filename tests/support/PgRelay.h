#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace testing_support {

// A relay between the program and the PostgreSQL test server that records what the program
// sends: each exchange with the server, that is each message the client then waits for the
// server's answer to (a simple query, or the extended protocol's messages up to a Sync). So a
// test counts the round trips of the program's work without trusting the program's own
// account, whatever library sends them. The relay parses what the client sends before passing
// it on, so an exchange is recorded before its answer can come back.
class PgRelay {
public:
    // server: the test server's connection string (its host and port are relayed).
    explicit PgRelay(const QString& server);
    ~PgRelay();
    PgRelay(const PgRelay&) = delete;
    PgRelay& operator=(const PgRelay&) = delete;

    // A connection string that reaches the server of `conninfo` through the relay (libpq takes
    // the last of a repeated keyword; no encryption, so that the messages can be read).
    QString through(const QString& conninfo) const;

    // The exchanges since the last call, in order, each as the statement it carried: the text
    // of a simple query or of a statement parsed and run at once; "PREPARE <text>" for a
    // statement only parsed; "EXECUTE <name>" for a run of a statement prepared before.
    QStringList takeExchanges();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
