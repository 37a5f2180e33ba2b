// Worker commands for the database layer's multi-process tests.
#include <QCoreApplication>
#include <QThread>

#include "Worker.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"

namespace {

using platform::db::Connection;
using worker::say;

// db-insert-loop PROVIDER PATH N: inserts N entities, reads each new id back and checks that
// the row with that id is the one just inserted. Prints "READY" once connected, then one id
// per line; exit code 1 on a wrong id.
int insertLoop(const QStringList& args) {
    if (args.size() != 3) return 2;
    try {
        auto conn = Connection::open(platform::db::providerFromName(args[0]), args[1]);
        say(QStringLiteral("READY"));
        const int n = args[2].toInt();
        const QString pid = QString::number(QCoreApplication::applicationPid());
        for (int i = 0; i < n; ++i) {
            const QString tag = QStringLiteral("worker-%1-%2").arg(pid).arg(i);
            const qint64 id = conn->insert(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"),
                                           {tag}, QStringLiteral("IDPODN"));
            const auto rs =
                conn->query(QStringLiteral("SELECT FIRMA FROM PODN WHERE IDPODN = ?"), {id});
            if (rs.recordCount() != 1 || rs.text(0, QStringLiteral("FIRMA")) != tag) {
                say(QStringLiteral("WRONG %1").arg(id));
                return 1;
            }
            say(QString::number(id));
        }
    } catch (const platform::AppError& e) {
        say(QStringLiteral("ERROR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

// db-hold-write PROVIDER PATH MS: opens a write transaction with one new entity, prints
// "LOCKED", keeps the transaction MS milliseconds, commits and prints "DONE".
int holdWrite(const QStringList& args) {
    if (args.size() != 3) return 2;
    try {
        auto conn = Connection::open(platform::db::providerFromName(args[0]), args[1]);
        conn->begin();
        conn->execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"),
                      {QStringLiteral("holder")});
        say(QStringLiteral("LOCKED"));
        QThread::msleep(args[2].toULong());
        conn->commit();
        say(QStringLiteral("DONE"));
    } catch (const platform::AppError& e) {
        say(QStringLiteral("ERROR %1 %2").arg(e.number()).arg(e.description()));
        return 1;
    }
    return 0;
}

const worker::Register insertLoopCommand("db-insert-loop", insertLoop);
const worker::Register holdWriteCommand("db-hold-write", holdWrite);

}  // namespace
