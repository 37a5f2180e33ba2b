#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/Connection.h"

namespace testing_support {

using platform::db::Provider;

// A fresh register on one engine, created from the schema files: a new SQLite file in a
// temporary directory, or a new PostgreSQL schema on the test server named by OZAR_TEST_PG
// (set by test.sh). path() can be handed to another process.
class TestDb {
public:
    explicit TestDb(Provider provider);
    // A register made by this script instead of the schema file (an older schema, say).
    TestDb(Provider provider, const QString& script);
    ~TestDb();

    Provider provider() const { return provider_; }
    QString path() const { return path_; }
    std::unique_ptr<platform::db::Connection> connect() const;
    platform::db::Connection& conn() { return *conn_; }

    // True when the PostgreSQL test server is configured.
    static bool postgresAvailable();
    static QString schemaFile(Provider provider);
    // A file of the source tree ("tests/core/...").
    static QString sourceFile(const QString& relativePath);

private:
    Provider provider_;
    QString path_;
    QString pgSchema_;
    QTemporaryDir dir_;
    std::unique_ptr<platform::db::Connection> conn_;
};

// Name for parameterised tests: "SQLite" / "PostgreSQL".
std::string providerTestName(Provider provider);

}  // namespace testing_support

// In a test parameterised over the providers: skip the PostgreSQL run when no server is set.
#define OZAR_REQUIRE_ENGINE(provider)                           \
    do {                                                        \
        if ((provider) == platform::db::Provider::PostgreSQL && \
            !testing_support::TestDb::postgresAvailable())      \
            GTEST_SKIP() << "OZAR_TEST_PG not set";             \
    } while (0)

// Runs a parameterised suite once on each engine, named "SQLite" and "PostgreSQL".
#define OZAR_ON_BOTH_ENGINES(suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(                                                                  \
        Engines, suite,                                                                        \
        ::testing::Values(platform::db::Provider::SQLite, platform::db::Provider::PostgreSQL), \
        [](const auto& engine) { return testing_support::providerTestName(engine.param); })
