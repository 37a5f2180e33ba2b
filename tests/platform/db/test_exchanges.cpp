// A statement's `?` markers and values on the way to the server: which `?` is a marker, that
// every kind of value arrives as it went, and that on PostgreSQL each statement costs one
// exchange with the server (its text and values travel together), counted by a relay between
// the connection and the server.
#include <QRegularExpression>
#include <functional>

#include "DbTestCommon.h"
#include "platform/db/PostgresWire.h"
#include "support/PgRelay.h"

namespace dbtest {
namespace {

using namespace platform::db;
using platform::db::PreparedStatement;
using platform::db::Rowset;
using platform::db::pg::numberMarkers;

TEST(PostgresMarkers, OnlyAQuestionMarkOutsideConstantsNamesAndCommentsIsAMarker) {
    struct Case {
        const char* sql;
        const char* numbered;
        int markers;
    };
    const Case cases[] = {
        {"SELECT ?, ? FROM t WHERE a = ?", "SELECT $1, $2 FROM t WHERE a = $3", 3},
        {"SELECT 'a?b', 'it''s ?', ?", "SELECT 'a?b', 'it''s ?', $1", 1},
        // A backslash escapes the quote in E'...' only.
        {"SELECT E'\\'?', e'x\\\\', ?", "SELECT E'\\'?', e'x\\\\', $1", 1},
        {"SELECT 'a\\', ?", "SELECT 'a\\', $1", 1},
        {"SELECT \"a?\"\"b\" FROM t WHERE c = ?", "SELECT \"a?\"\"b\" FROM t WHERE c = $1", 1},
        {"SELECT ? -- why?\n, ?", "SELECT $1 -- why?\n, $2", 2},
        {"SELECT /* ? /* ? */ ? */ ?", "SELECT /* ? /* ? */ ? */ $1", 1},
        {"SELECT $$?$$, $f$ ? $$ ? $f$, ?", "SELECT $$?$$, $f$ ? $$ ? $f$, $1", 1},
        // A dollar inside a name starts no constant.
        {"SELECT a$b$ FROM t WHERE c = ?", "SELECT a$b$ FROM t WHERE c = $1", 1},
        {"SELECT ?|?", "SELECT $1|$2", 2},
        {"SELECT 'Šaľa ?' || ?", "SELECT 'Šaľa ?' || $1", 1},
        // An unfinished constant runs to the end: the server refuses the statement.
        {"SELECT 'a ?", "SELECT 'a ?", 0},
        {"SELECT $$ ?", "SELECT $$ ?", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto n = numberMarkers(QString::fromUtf8(c.sql));
        EXPECT_EQ(n.text, QByteArray(c.numbered));
        EXPECT_EQ(n.markers, c.markers);
    }
}

class ExchangeTest : public DbTest {};

// The same statements read the same markers on both engines.
TEST_P(ExchangeTest, QuestionMarksInConstantsAndCommentsAreNoMarkers) {
    const Rowset rs = conn().query(
        QStringLiteral("SELECT '?' AS a, ? AS b, \"?\" AS c /* ? */ -- ?\n FROM (SELECT 1 AS "
                       "\"?\") x WHERE 'x?' <> ?"),
        {QStringLiteral("b"), QStringLiteral("y")});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0, QStringLiteral("A")), QVariant(QStringLiteral("?")));
    EXPECT_EQ(rs.value(0, QStringLiteral("B")), QVariant(QStringLiteral("b")));
    EXPECT_EQ(rs.value(0, QStringLiteral("C")).toLongLong(), 1);
    // Values and markers must agree in number.
    EXPECT_EQ(errorOf([&] {
                  conn().query(QStringLiteral("SELECT ? AS a"), {1, 2});
              }),
              DB_E_ERRORSINCOMMAND);
    EXPECT_EQ(errorOf([&] {
                  conn().execute(QStringLiteral("UPDATE PODN SET FIRMA = ? WHERE IDPODN = ?"),
                                 {QStringLiteral("x")});
              }),
              DB_E_ERRORSINCOMMAND);
}

// Every kind of value arrives as it went, through a single statement and a prepared one, and
// reads back as its kind: Null, texts (empty, quotes, backslashes, markers, accents), numbers,
// dates and bytes.
TEST_P(ExchangeTest, EveryKindOfValueArrivesAsItWent) {
    const QByteArray bytes("\x00\xff'\\x", 5);
    const QString text = QStringLiteral("O'Brien \\ ? $1 Žltá");
    const QString insert = QStringLiteral(
        "INSERT INTO ROZH (PRERUSENIE, REG_CISLO, DOVOD, POPLSPR, POPLMST, DAT_ZIAD) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    const QVariantList values{text, QString(),       QVariant(),
                              0.1,  qint64(1) << 40, QDate(2024, 2, 29)};
    const qint64 single = conn().insert(insert, values, QStringLiteral("IDROZH"));
    PreparedStatement prepared = conn().prepareInsert(insert, QStringLiteral("IDROZH"));
    const qint64 twice = prepared.insert(values);
    for (const qint64 id : {single, twice}) {
        SCOPED_TRACE(id);
        const Rowset rs = conn().query(
            QStringLiteral("SELECT PRERUSENIE, REG_CISLO, DOVOD, POPLSPR, POPLMST, DAT_ZIAD "
                           "FROM ROZH WHERE IDROZH = ?"),
            {id});
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.value(0, 0), QVariant(text));
        EXPECT_EQ(rs.value(0, 1), QVariant(QStringLiteral("")));
        EXPECT_FALSE(rs.value(0, 2).isValid());
        EXPECT_DOUBLE_EQ(rs.value(0, 3).toDouble(), 0.1);
        EXPECT_DOUBLE_EQ(rs.value(0, 4).toDouble(), double(qint64(1) << 40));
        EXPECT_EQ(rs.value(0, 5), QVariant(QDate(2024, 2, 29)));
    }

    conn().execute(QStringLiteral("INSERT INTO PODN_PORADIE (IDPODN, FIRMA) VALUES (?, ?)"),
                   {1, bytes});
    const Rowset keys = conn().query(
        QStringLiteral("SELECT FIRMA FROM PODN_PORADIE WHERE IDPODN = ? AND FIRMA = ?"),
        {1, bytes});
    ASSERT_EQ(keys.recordCount(), 1);
    EXPECT_EQ(keys.value(0, 0), QVariant(bytes));
}

// ---- PostgreSQL: one exchange per statement ---------------------------------------------

// A relay on the way to the test server and a connection through it; each case runs on it and
// names the exchanges it must cost, `?` standing for the statement's next marker number.
class PostgresExchanges : public ::testing::Test {
protected:
    void SetUp() override {
        OZAR_REQUIRE_ENGINE(Provider::PostgreSQL);
        db_ = std::make_unique<TestDb>(Provider::PostgreSQL);
        relay_ = std::make_unique<testing_support::PgRelay>(qEnvironmentVariable("OZAR_TEST_PG"));
        conn_ = Connection::open(Provider::PostgreSQL, relay_->through(db_->path()));
        opening_ = relay_->takeExchanges();
        conn_->execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('Alfa'), ('Beta')"));
        relay_->takeExchanges();
    }
    // The statement as it goes to the server, its markers numbered.
    static QString numbered(QString sql) {
        for (int n = 1; sql.contains(u'?'); ++n)
            sql.replace(sql.indexOf(u'?'), 1, QStringLiteral("$%1").arg(n));
        return sql;
    }

    std::unique_ptr<TestDb> db_;
    std::unique_ptr<testing_support::PgRelay> relay_;
    std::unique_ptr<Connection> conn_;
    QStringList opening_;
};

TEST_F(PostgresExchanges, EachStatementIsOneExchangeWithItsValues) {
    const QString select = QStringLiteral("SELECT FIRMA FROM PODN WHERE FIRMA > ? ORDER BY FIRMA");
    const QString update = QStringLiteral("UPDATE PODN SET ICO = ? WHERE FIRMA = ?");
    const QString insert = QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)");
    const QString plain = QStringLiteral("SELECT COUNT(*) FROM PODN");
    struct Case {
        const char* name;
        std::function<void(Connection&)> work;
        QStringList exchanges;
    };
    const std::vector<Case> cases = {
        {"query with values",
         [&](Connection& c) { EXPECT_EQ(c.query(select, {QStringLiteral("A")}).recordCount(), 2); },
         {numbered(select)}},
        {"query without values", [&](Connection& c) { c.query(plain); }, {plain}},
        {"kept query", [&](Connection& c) { c.queryKept(plain); }, {plain}},
        {"execute",
         [&](Connection& c) {
             EXPECT_EQ(c.execute(update, {QStringLiteral("1"), QStringLiteral("Alfa")}), 1);
         },
         {numbered(update)}},
        {"insert",
         [&](Connection& c) {
             EXPECT_GT(c.insert(insert, {QStringLiteral("Gama")}, QStringLiteral("IDPODN")), 0);
         },
         {numbered(insert) + QStringLiteral(" RETURNING IDPODN")}},
        {"rows held in a transaction",
         [&](Connection& c) {
             platform::db::Transaction t(c);
             c.queryForUpdate(select, {QStringLiteral("A")});
             t.commit();
         },
         {QStringLiteral("BEGIN"), numbered(select) + QStringLiteral(" FOR UPDATE"),
          QStringLiteral("COMMIT")}},
        {"confined query",
         [&](Connection& c) {
             platform::db::Confinement confinement;
             confinement.readableTables = {QStringLiteral("PODN")};
             confinement.postgresRole = QStringLiteral("ozar_zostavy");
             confinement.timeLimitMs = 5000;
             EXPECT_EQ(c.queryConfined(select, {QStringLiteral("A")}, confinement).recordCount(),
                       3);
         },
         {QStringLiteral("BEGIN TRANSACTION READ ONLY; SET LOCAL ROLE ozar_zostavy; SET LOCAL "
                         "statement_timeout = 5000"),
          numbered(select), QStringLiteral("ROLLBACK")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.work(*conn_);
        EXPECT_EQ(relay_->takeExchanges(), c.exchanges);
    }
}

// A prepared statement is parsed once (one exchange), each run is one exchange with the values,
// and its end releases it on the server.
TEST_F(PostgresExchanges, APreparedStatementIsParsedOnceAndRunInOneExchangeEach) {
    const QString insert = QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)");
    {
        PreparedStatement prepared = conn_->prepareInsert(insert, QStringLiteral("IDPODN"));
        const QStringList prepare = relay_->takeExchanges();
        ASSERT_EQ(prepare.size(), 1);
        EXPECT_EQ(prepare[0], QStringLiteral("PREPARE ") + numbered(insert) +
                                  QStringLiteral(" RETURNING IDPODN"));
        const qint64 first = prepared.insert({QStringLiteral("Delta")});
        EXPECT_EQ(prepared.insert({QStringLiteral("Epsilon")}), first + 1);
        const QStringList runs = relay_->takeExchanges();
        ASSERT_EQ(runs.size(), 2);
        EXPECT_TRUE(runs[0].startsWith(QLatin1String("EXECUTE "))) << runs[0].toStdString();
        EXPECT_EQ(runs[1], runs[0]);
    }
    const QStringList release = relay_->takeExchanges();
    ASSERT_EQ(release.size(), 1);
    EXPECT_TRUE(release[0].startsWith(QLatin1String("DEALLOCATE "))) << release[0].toStdString();
    EXPECT_EQ(conn_->query(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements"))
                  .value(0, 0)
                  .toLongLong(),
              0);
}

// Released in a transaction that failed, a prepared statement goes when the transaction ends.
TEST_F(PostgresExchanges, AStatementReleasedInAFailedTransactionGoesWithItsEnd) {
    {
        platform::db::Transaction t(*conn_);
        PreparedStatement prepared =
            conn_->prepare(QStringLiteral("UPDATE PODN SET ICO = ? WHERE IDPODN = ?"));
        EXPECT_EQ(errorOf([&] { conn_->query(QStringLiteral("SELECT nic FROM PODN")); }),
                  DB_E_ERRORSINCOMMAND);
    }
    EXPECT_EQ(conn_->query(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements"))
                  .value(0, 0)
                  .toLongLong(),
              0);
}

// The session is set up in one exchange of the program's own (the driver's own opening comes
// before it), which also reads the table names that the names of result columns need: the
// first query of a register's table needs no lookup.
TEST_F(PostgresExchanges, TheSessionIsSetUpInOneExchangeAndTheFirstQueryNeedsNoLookup) {
    const QStringList own = opening_.filter(QStringLiteral("lock_timeout"));
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(opening_.last(), own[0]);
    const QString sql = QStringLiteral("SELECT IDPODN, FIRMA FROM PODN WHERE IDPODN > ?");
    const Rowset rs = conn_->query(sql, {0});
    EXPECT_EQ(rs.fieldNames(), (QStringList{QStringLiteral("IDPODN"), QStringLiteral("FIRMA")}));
    EXPECT_EQ(relay_->takeExchanges(), QStringList{numbered(sql)});
}

// A confined query whose result passes its bound stops the server and reads no further.
TEST_F(PostgresExchanges, ABoundOnTheResultStopsTheServer) {
    platform::db::Confinement confinement;
    confinement.readableTables = {QStringLiteral("PODN")};
    confinement.postgresRole = QStringLiteral("ozar_zostavy");
    confinement.maxBytes = 100;
    const QString sql = QStringLiteral(
        "SELECT repeat('x', 40) AS t FROM PODN p0, PODN p1, PODN p2, generate_series(1, ?)");
    EXPECT_EQ(errorOf([&] { conn_->queryConfined(sql, {1000000}, confinement); }),
              DB_E_RESULTTOOLARGE);
    const QStringList exchanges = relay_->takeExchanges();
    ASSERT_EQ(exchanges.size(), 4);
    EXPECT_EQ(exchanges[1], numbered(sql));
    EXPECT_EQ(exchanges[2], QStringLiteral("CANCEL"));
    EXPECT_EQ(exchanges[3], QStringLiteral("ROLLBACK"));
}

OZAR_ON_BOTH_ENGINES(ExchangeTest);

}  // namespace
}  // namespace dbtest
