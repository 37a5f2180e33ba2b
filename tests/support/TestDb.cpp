/*
 * Builds a throw-away database for one test and removes it afterwards. The constructor chooses a
 * location, stores it as a connection string in path_, opens conn_ on it and runs the schema
 * script. connect() reuses path_, so further connections reach the same data.
 */
#include "TestDb.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <stdexcept>

#include "core/catalogue/Tabulky.h"
#include "platform/db/AppError.h"

namespace testing_support {

using platform::db::Connection;

namespace {

QString postgresServer() {
    return qEnvironmentVariable("OZAR_TEST_PG");
}

QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    return QString::fromUtf8(file.readAll());
}

// Tells apart fixtures within one process, while the process id separates programs: process 4711
// could create t_4711_0_52, then t_4711_1_9083.
std::atomic<int> schemaCounter{0};

// An empty name means no PostgreSQL schema was chosen, as on SQLite. Database errors stop here
// because the destructor calls this.
void dropSchema(const QString& schema) {
    if (schema.isEmpty()) return;
    try {
        auto admin = Connection::open(Provider::PostgreSQL, postgresServer());
        admin->execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema));
    } catch (const platform::AppError&) {
        // A schema left behind is only litter on a throw-away server.
    }
}

}  // namespace

bool TestDb::postgresAvailable() {
    return !postgresServer().trimmed().isEmpty();
}

QString TestDb::schemaFile(Provider provider) {
    return sourceFile(provider == Provider::PostgreSQL ? QStringLiteral("schema/postgresql.sql")
                                                       : QStringLiteral("schema/sqlite.sql"));
}

QString TestDb::sourceFile(const QString& relativePath) {
    return QStringLiteral(OZAR_SOURCE_DIR "/") + relativePath;
}

// The script is read before the other constructor starts, so an unreadable file throws before
// anything is created.
TestDb::TestDb(Provider provider) : TestDb(provider, readFile(schemaFile(provider))) {}

TestDb::TestDb(Provider provider, const QString& script) : provider_(provider) {
    DefinujTabulky();
    if (provider == Provider::SQLite) {
        if (!dir_.isValid()) throw std::runtime_error("no temporary directory");
        path_ = dir_.filePath(QStringLiteral("ozar.db"));
    } else {
        if (!postgresAvailable()) throw std::runtime_error("OZAR_TEST_PG is not set");
        // Every fixture gets its own schema on the shared server, so tests can run at once.
        pgSchema_ = QStringLiteral("t_%1_%2_%3")
                        .arg(QCoreApplication::applicationPid())
                        .arg(schemaCounter.fetch_add(1))
                        .arg(QRandomGenerator::global()->bounded(1000000));
        auto admin = Connection::open(provider, postgresServer());
        admin->execute(QStringLiteral("CREATE SCHEMA ") + pgSchema_);
        // Setting search_path in the connection string makes unqualified table names resolve to
        // this fixture's schema on every connection opened from path_.
        path_ = postgresServer() + QStringLiteral(" options='-c search_path=%1'").arg(pgSchema_);
    }
    try {
        // A new SQLite file as ozar-init makes it: readable by its owner only.
        conn_ = provider == Provider::SQLite ? platform::db::Connection::createSqlite(path_)
                                             : connect();
        conn_->executeScript(script);
    } catch (...) {
        // The destructor doesn't run when construction throws, so the schema must be dropped here.
        conn_.reset();
        dropSchema(pgSchema_);
        throw;
    }
}

TestDb::~TestDb() {
    // Close first: a transaction still open here would hold locks that DROP SCHEMA, sent from
    // another session, waits for.
    conn_.reset();
    dropSchema(pgSchema_);
}

std::unique_ptr<Connection> TestDb::connect() const {
    return Connection::open(provider_, path_);
}

std::string providerTestName(Provider provider) {
    return provider == Provider::PostgreSQL ? "PostgreSQL" : "SQLite";
}

}  // namespace testing_support
