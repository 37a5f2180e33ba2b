#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/catalogue/Odvodene.h"
#include "core/catalogue/VerziaSchemy.h"
#include "core/users/Pouzivatelia.h"
#include "platform/db/AppError.h"
#include "platform/db/Connection.h"
#include "platform/db/DerivedRows.h"
#include "support/TestDb.h"
#include "support/WorkerProcess.h"

using platform::db::Connection;
using platform::db::Provider;
using testing_support::TestDb;

namespace {

QString citaj(const QString& relativePath) {
    QFile f(TestDb::sourceFile(relativePath));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// A register as the program made it before it kept a schema version.
QString schemaV1(Provider provider) {
    return citaj(provider == Provider::PostgreSQL
                     ? QStringLiteral("tests/core/catalogue/fixtures/postgresql-v1.sql")
                     : QStringLiteral("tests/core/catalogue/fixtures/sqlite-v1.sql"));
}

// What a schema consists of, in a form that compares across registers: every table with its
// columns, every index with its table, uniqueness and columns or expression, and on PostgreSQL
// every function of the register with its body.
QStringList popisSchemy(Connection& conn) {
    QStringList popis;
    for (const QString& tabulka : conn.tables()) {
        QStringList stlpce;
        for (const auto& c : conn.columns(tabulka)) stlpce << c.name.toUpper() + ' ' + c.type;
        popis << tabulka.toUpper() + ": " + stlpce.join(", ");
    }
    const auto rs =
        conn.provider() == Provider::SQLite
            ? conn.query(QStringLiteral(
                  "SELECT m.name, m.tbl_name, il.\"unique\", "
                  "(SELECT group_concat(coalesce(name, '<expr>'), ',') FROM "
                  "pragma_index_info(m.name)) "
                  "FROM sqlite_master m JOIN pragma_index_list(m.tbl_name) il ON il.name = m.name "
                  "WHERE m.type = 'index' AND m.sql IS NOT NULL"))
            : conn.query(QStringLiteral(
                  "SELECT i.relname, t.relname, x.indisunique, "
                  "pg_get_indexdef(x.indexrelid, 0, false) FROM pg_index x "
                  "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
                  "WHERE t.relnamespace = current_schema()::regnamespace "
                  "AND NOT x.indisprimary"));
    for (int r = 0; r < rs.recordCount(); ++r) {
        QString definicia = rs.value(r, 3).toString();
        // PostgreSQL names the schema in the definition; registers live in different schemas.
        definicia = definicia.mid(definicia.indexOf(QLatin1String(" USING ")));
        popis << QStringLiteral("index %1 on %2 unique=%3 %4")
                     .arg(rs.value(r, 0).toString().toUpper(), rs.value(r, 1).toString().toUpper(),
                          rs.value(r, 2).toString(), definicia.toUpper());
    }
    if (conn.provider() == Provider::PostgreSQL) {
        const auto funkcie = conn.query(
            QStringLiteral("SELECT proname, pg_get_function_identity_arguments(oid), "
                           "coalesce(pg_get_function_sqlbody(oid), prosrc) AS prosrc FROM pg_proc "
                           "WHERE pronamespace = current_schema()::regnamespace"));
        for (int r = 0; r < funkcie.recordCount(); ++r)
            popis << QStringLiteral("function %1(%2) %3")
                         .arg(funkcie.text(r, QStringLiteral("proname")),
                              funkcie.value(r, 1).toString(),
                              funkcie.text(r, QStringLiteral("prosrc")));
    }
    popis.sort();
    return popis;
}

void vlozPouzivatela(Connection& conn, const QString& meno) {
    conn.execute(
        QStringLiteral("INSERT INTO HESLA (Meno, Heslo, Prava, celemeno) VALUES (?, 'x', 'y', ?)"),
        {meno, meno});
}

bool maStlpec(Connection& conn, const QString& tabulka, const QString& stlpec) {
    for (const auto& c : conn.columns(tabulka))
        if (c.name.compare(stlpec, Qt::CaseInsensitive) == 0) return true;
    return false;
}

class VerziaSchemy : public ::testing::TestWithParam<Provider> {
protected:
    void SetUp() override { OZAR_REQUIRE_ENGINE(GetParam()); }
};

}  // namespace

TEST_P(VerziaSchemy, AnOldRegisterBecomesWhatTheSchemaFileMakes) {
    TestDb nova(GetParam());
    EXPECT_EQ(verzia_schemy::Verzia(nova.conn()), verzia_schemy::kAktualna);

    TestDb stara(GetParam(), schemaV1(GetParam()));
    ASSERT_EQ(verzia_schemy::Verzia(stara.conn()), 1);
    vlozPouzivatela(stara.conn(), QStringLiteral("Ján"));
    vlozPouzivatela(stara.conn(), QStringLiteral("Straße"));

    verzia_schemy::Aktualizuj(stara.conn());
    EXPECT_EQ(verzia_schemy::Verzia(stara.conn()), verzia_schemy::kAktualna);
    EXPECT_EQ(popisSchemy(stara.conn()), popisSchemy(nova.conn()));

    // The users kept: found, and unique, without regard to case.
    ASSERT_TRUE(pouzivatelia::Najdi(stara.conn(), QStringLiteral("jÁN")).has_value());
    EXPECT_EQ(pouzivatelia::Najdi(stara.conn(), QStringLiteral("STRASSE"))->meno,
              QStringLiteral("Straße"));
    EXPECT_FALSE(pouzivatelia::Vytvor(stara.conn(), {QStringLiteral("JÁN"), "h", "p", "J"}));

    // A second opening changes nothing.
    verzia_schemy::Aktualizuj(stara.conn());
    EXPECT_EQ(popisSchemy(stara.conn()), popisSchemy(nova.conn()));
}

// Older versions kept a register's searched texts in one table per searched table: on SQLite
// under one substring index (version 3), on PostgreSQL with an index per column (version 3),
// later also under views of the column tables' names (versions 4 and 5). Opening such a
// register moves the folded texts it holds into a table per column, where the searches find
// them.
struct StaraPodoba {
    int verzia;
    bool pohlady;  // PostgreSQL: views of the column tables' names, indexes named "..._trgm"
};

class StareHladanie : public ::testing::TestWithParam<std::tuple<Provider, StaraPodoba>> {
protected:
    void SetUp() override { OZAR_REQUIRE_ENGINE(std::get<0>(GetParam())); }
};

TEST_P(StareHladanie, AnOlderRegisterKeepsItsSearchedTextsPerColumn) {
    const auto [provider, podoba] = GetParam();
    const bool pg = provider == Provider::PostgreSQL;
    TestDb nova(provider);
    TestDb db(provider);
    auto& conn = db.conn();
    conn.execute(QStringLiteral("INSERT INTO PODN (FIRMA, FOBEC) VALUES ('Štúr a syn', 'Šaľa')"));
    conn.execute(
        QStringLiteral("INSERT INTO PREV (IDPODN, ULICA, PREDMET) VALUES "
                       "(1, 'Štúrova', 'údržba'), (1, NULL, 'oprava')"));
    const QString trgm =
        pg ? conn.query(QStringLiteral("SELECT n.nspname FROM pg_extension e JOIN pg_namespace n "
                                       "ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm'"))
                     .value(0, 0)
                     .toString() +
                 QStringLiteral(".gin_trgm_ops")
           : QString();
    const QStringList podn{"FIRMA", "FULICA", "FOBEC", "MENO", "POZN", "PRIEZ", "ULICA", "OBEC"};
    const QStringList prev{"NAZOV", "ULICA", "OBEC", "POZNAMKA", "PREDMET"};
    for (const auto& [tabulka, stlpce] :
         {std::pair{QStringLiteral("PODN"), podn}, std::pair{QStringLiteral("PREV"), prev}}) {
        const QString spolocna = tabulka + QStringLiteral("_HLADAJ");
        // One row per id with every column, from the column tables (each holds every id).
        QStringList vyber, spoj;
        for (int i = 0; i < stlpce.size(); ++i) {
            vyber << QStringLiteral("t%1.%2").arg(i).arg(stlpce[i]);
            spoj << (i == 0 ? QStringLiteral("%1_%2 t0").arg(spolocna, stlpce[i])
                            : QStringLiteral("JOIN %1_%2 t%3 ON t%3.rowid = t0.rowid")
                                  .arg(spolocna, stlpce[i])
                                  .arg(i));
        }
        conn.execute(
            pg ? QStringLiteral("CREATE TABLE %1 (rowid integer PRIMARY KEY, %2 text)")
                     .arg(spolocna, stlpce.join(QStringLiteral(" text, ")))
               : QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, tokenize='trigram', "
                                "detail=none)")
                     .arg(spolocna, stlpce.join(QStringLiteral(", "))));
        conn.execute(QStringLiteral("INSERT INTO %1 (rowid, %2) SELECT t0.rowid, %3 FROM %4")
                         .arg(spolocna, stlpce.join(QStringLiteral(", ")),
                              vyber.join(QStringLiteral(", ")), spoj.join(QLatin1Char(' '))));
        for (const QString& s : stlpce)
            conn.execute(QStringLiteral("DROP TABLE %1_%2").arg(spolocna, s));
        if (!pg) continue;
        for (const QString& s : stlpce) {
            const QString stlpcova = spolocna + QLatin1Char('_') + s;
            conn.execute(QStringLiteral("CREATE INDEX %1 ON %2 USING gin (%3 %4)")
                             .arg(stlpcova + (podoba.pohlady ? QStringLiteral("_trgm") : QString()),
                                  spolocna, s, trgm));
            if (podoba.pohlady)
                conn.execute(QStringLiteral("CREATE VIEW %1 AS SELECT rowid, %2 FROM %3")
                                 .arg(stlpcova, s, spolocna));
        }
    }
    if (pg) conn.execute(QStringLiteral("DROP INDEX prev_idprev_ulica"));
    conn.execute(QStringLiteral("UPDATE VERZIA_SCHEMY SET VERZIA = ?"), {podoba.verzia});
    ASSERT_EQ(verzia_schemy::Verzia(conn), podoba.verzia);

    verzia_schemy::Aktualizuj(conn);
    EXPECT_EQ(verzia_schemy::Verzia(conn), verzia_schemy::kAktualna);
    EXPECT_EQ(popisSchemy(conn), popisSchemy(nova.conn()));
    const auto najdi = [&](const QString& sql) {
        QStringList v;
        const auto rs = conn.query(sql);
        for (int r = 0; r < rs.recordCount(); ++r) v << rs.value(r, 0).toString();
        return v.join(QLatin1Char(','));
    };
    EXPECT_EQ(
        najdi(QStringLiteral("SELECT rowid FROM PODN_HLADAJ_FOBEC WHERE FOBEC LIKE '%sala%'")),
        QStringLiteral("1"));
    EXPECT_EQ(najdi(QStringLiteral("SELECT rowid FROM PREV_HLADAJ_ULICA WHERE ULICA LIKE "
                                   "'%sturova%'")),
              QStringLiteral("1"));
    EXPECT_EQ(najdi(QStringLiteral("SELECT rowid FROM PREV_HLADAJ_PREDMET WHERE PREDMET LIKE "
                                   "'%prav%' ORDER BY rowid")),
              QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Podoby, StareHladanie,
                         ::testing::Values(std::tuple{Provider::SQLite, StaraPodoba{3, false}},
                                           std::tuple{Provider::PostgreSQL, StaraPodoba{3, false}},
                                           std::tuple{Provider::PostgreSQL, StaraPodoba{5, true}}),
                         [](const auto& p) {
                             return testing_support::providerTestName(std::get<0>(p.param)) + "_v" +
                                    std::to_string(std::get<1>(p.param).verzia);
                         });

// Names that an older program or a tool wrote without their fold get it at the next opening.
// Names that share a fold with another row stay without one: they cannot log in, every other
// name can (the administrator's too), and the administrator removes the surplus rows.
TEST_P(VerziaSchemy, NamesWrittenWithoutTheirFoldGetItAndCollisionsBlockOnlyThemselves) {
    TestDb db(GetParam());
    auto& conn = db.conn();
    ASSERT_TRUE(pouzivatelia::Vytvor(conn, {QStringLiteral("Velko"), "h", "p", "V"}));
    for (const char* meno : {"Eva", "ZUZKA", "zuzka", "VELKO"})
        vlozPouzivatela(conn, QString::fromUtf8(meno));
    EXPECT_FALSE(pouzivatelia::Najdi(conn, QStringLiteral("eva")).has_value());

    QStringList kolizne = verzia_schemy::DoplnMena(conn);
    kolizne.sort();
    EXPECT_EQ(kolizne, (QStringList{"VELKO", "ZUZKA", "zuzka"}));
    EXPECT_EQ(pouzivatelia::Najdi(conn, QStringLiteral("EVA"))->meno, QStringLiteral("Eva"));
    EXPECT_EQ(pouzivatelia::Najdi(conn, QStringLiteral("VELKO"))->meno, QStringLiteral("Velko"));
    EXPECT_FALSE(pouzivatelia::Najdi(conn, QStringLiteral("zuzka")).has_value());

    // The users window reaches each row by the name it lists; removing one colliding row lets
    // the other in at the next opening, and the administrator's own row stays.
    EXPECT_EQ(pouzivatelia::NajdiNaSpravu(conn, QStringLiteral("VELKO"))->meno,
              QStringLiteral("VELKO"));
    pouzivatelia::Odstran(conn, QStringLiteral("VELKO"));
    pouzivatelia::Odstran(conn, QStringLiteral("ZUZKA"));
    EXPECT_TRUE(verzia_schemy::DoplnMena(conn).isEmpty());
    EXPECT_EQ(pouzivatelia::Najdi(conn, QStringLiteral("ZUZKA"))->meno, QStringLiteral("zuzka"));
    EXPECT_EQ(pouzivatelia::Najdi(conn, QStringLiteral("velko"))->meno, QStringLiteral("Velko"));
}

TEST_P(VerziaSchemy, AFailedStepLeavesTheRegisterAsItWas) {
    TestDb stara(GetParam(), schemaV1(GetParam()));
    // The step drops this index: without it the step fails half way.
    stara.conn().execute(QStringLiteral("DROP INDEX HESLA_MENO"));
    EXPECT_THROW(verzia_schemy::Aktualizuj(stara.conn()), platform::AppError);
    EXPECT_FALSE(stara.conn().inTransaction());
    EXPECT_EQ(verzia_schemy::Verzia(stara.conn()), 1);
    EXPECT_FALSE(maStlpec(stara.conn(), QStringLiteral("HESLA"), QStringLiteral("MenoFold")));
}

// All the steps are one transaction: a program killed in the middle of them, or a cancel in the
// progress window, leaves the register at the version it had, and the next opening upgrades it.
TEST_P(VerziaSchemy, AnUpgradeKilledOrCancelledMidwayLeavesTheVersionItHad) {
    TestDb stara(GetParam(), schemaV1(GetParam()));
    vlozPouzivatela(stara.conn(), QStringLiteral("Ján"));
    stara.conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('Prvá')"));
    {
        QProcess worker;
        worker.start(testing_support::workerProgram(),
                     {QStringLiteral("upgrade-then-wait"), platform::db::providerName(GetParam()),
                      stara.path()});
        ASSERT_TRUE(worker.waitForStarted(30000));
        QStringList riadky;
        ASSERT_TRUE(testing_support::waitForLine(worker, QStringLiteral("MIDWAY"), &riadky, 120000))
            << riadky.join(u'|').toStdString();
        worker.kill();
        ASSERT_TRUE(worker.waitForFinished(30000));
    }
    auto conn = stara.connect();
    EXPECT_EQ(verzia_schemy::Verzia(*conn), 1);
    EXPECT_FALSE(maStlpec(*conn, QStringLiteral("HESLA"), QStringLiteral("MenoFold")));

    // "Zrušiť": the progress tells it, the upgrade rolls back.
    struct Zrusene {};
    EXPECT_THROW(verzia_schemy::Aktualizuj(*conn,
                                           [](int hotovo, int, const QString&) {
                                               if (hotovo >= 3) throw Zrusene{};
                                           }),
                 Zrusene);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(verzia_schemy::Verzia(*conn), 1);

    verzia_schemy::Aktualizuj(*conn);
    EXPECT_EQ(verzia_schemy::Verzia(*conn), verzia_schemy::kAktualna);
    EXPECT_TRUE(verzia_schemy::DoplnMena(*conn).isEmpty());
    EXPECT_TRUE(pouzivatelia::Najdi(*conn, QStringLiteral("JÁN")).has_value());
    EXPECT_EQ(odvodene::Cakajuce(*conn), 0);
}

TEST_P(VerziaSchemy, ANewerRegisterIsRefusedInSlovak) {
    TestDb db(GetParam());
    db.conn().execute(QStringLiteral("UPDATE VERZIA_SCHEMY SET VERZIA = ?"),
                      {verzia_schemy::kAktualna + 1});
    try {
        verzia_schemy::Aktualizuj(db.conn());
        FAIL() << "a newer register was taken";
    } catch (const platform::AppError& e) {
        EXPECT_TRUE(e.description().startsWith(
            QStringLiteral("Databázu aplikácie už upravila novšia verzia programu Ozar")))
            << e.description().toStdString();
    }
}

OZAR_ON_BOTH_ENGINES(VerziaSchemy);

// A PostgreSQL register of version 6 searched a letter's upper and lower case only; from version 7
// on it finds what SQLite finds: every character of the letter's case fold.
TEST(VerziaSchemy7, PostgreSqlSearchesAsSqliteDoes) {
    if (!TestDb::postgresAvailable()) GTEST_SKIP() << "OZAR_TEST_PG not set";
    TestDb nova(Provider::PostgreSQL);
    TestDb db(Provider::PostgreSQL);
    auto& conn = db.conn();
    conn.executeScript(
        citaj(QStringLiteral("tests/core/catalogue/fixtures/postgresql-v6-jetlike.sql")));
    ASSERT_EQ(verzia_schemy::Verzia(conn), 6);
    const auto najde = [&](const char16_t* hodnota, const char16_t* vzor) {
        return conn
            .query(QStringLiteral("SELECT JETLIKE(?, ?)"),
                   {QString::fromUtf16(hodnota), QString::fromUtf16(vzor)})
            .value(0, 0)
            .toBool();
    };
    EXPECT_FALSE(najde(u"ſtredná škola", u"stredn%"));
    EXPECT_TRUE(najde(u"Istrijská 5", u"ıst%"));

    verzia_schemy::Aktualizuj(conn);
    EXPECT_EQ(verzia_schemy::Verzia(conn), verzia_schemy::kAktualna);
    EXPECT_EQ(popisSchemy(conn), popisSchemy(nova.conn()));
    EXPECT_TRUE(najde(u"ſtredná škola", u"stredn%"));
    EXPECT_TRUE(najde(u"\u212Aelvin obchod", u"%kelvin%"));
    EXPECT_TRUE(najde(u"GROẞE Öko Bäcker", u"groß%"));
    EXPECT_FALSE(najde(u"Istrijská 5", u"ıst%"));
}

// The register is a plain SQLite database: the sqlite3 shell alone checks, vacuums, dumps and
// restores it, with users in it (whose unique index once named a function of the program's).
TEST(PlainSqliteRegister, TheShellChecksVacuumsDumpsAndRestoresIt) {
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(shell.isEmpty()) << "the sqlite3 shell is not installed";
    TestDb db(Provider::SQLite);
    ASSERT_TRUE(pouzivatelia::Vytvor(db.conn(), {QStringLiteral("Ján"), "h", "p", "J"}));
    db.conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Účtovníctvo', '1')"));

    const auto shellRun = [&](const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        p.start(shell, args);
        EXPECT_TRUE(p.waitForStarted(30000));
        p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    EXPECT_EQ(shellRun({db.path(), QStringLiteral("PRAGMA integrity_check")}), "ok");
    EXPECT_EQ(shellRun({db.path(), QStringLiteral("VACUUM")}), "");
    const QString dump = shellRun({db.path(), QStringLiteral(".dump")});

    QTemporaryDir dir;
    const QString kopia = dir.filePath(QStringLiteral("kopia.db"));
    shellRun({kopia}, dump.toUtf8());
    EXPECT_EQ(shellRun({kopia, QStringLiteral("PRAGMA integrity_check")}), "ok");
    EXPECT_EQ(shellRun({kopia, QStringLiteral("INSERT INTO HESLA (Meno, MenoFold) VALUES "
                                              "('Eva', 'eva'); SELECT count(*) FROM HESLA")}),
              "2");

    // The restored copy is a register the program opens and finds its users in.
    auto conn = Connection::open(Provider::SQLite, kopia);
    EXPECT_TRUE(conn->isRegister());
    EXPECT_TRUE(pouzivatelia::Najdi(*conn, QStringLiteral("JÁN")).has_value());
    EXPECT_FALSE(pouzivatelia::Vytvor(*conn, {QStringLiteral("EVA"), "h", "p", "E"}));
}

// The README's backup of a PostgreSQL register: pg_dump, then pg_restore into a new database,
// gives a register the program works with (functions, collation and the users' fold included).
TEST(PostgresRegister, PgDumpAndPgRestoreGiveAWorkingRegister) {
    if (!TestDb::postgresAvailable()) GTEST_SKIP() << "OZAR_TEST_PG not set";
    const QString pgDump = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    const QString pgRestore = QStandardPaths::findExecutable(QStringLiteral("pg_restore"));
    ASSERT_FALSE(pgDump.isEmpty() || pgRestore.isEmpty()) << "the PostgreSQL client is missing";

    TestDb db(Provider::PostgreSQL);
    ASSERT_TRUE(pouzivatelia::Vytvor(db.conn(), {QStringLiteral("Ján"), "h", "p", "J"}));
    db.conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Účtovníctvo', '1')"));
    const QString schema =
        db.conn().query(QStringLiteral("SELECT current_schema()")).value(0, 0).toString();

    const auto run = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        EXPECT_TRUE(p.waitForStarted(30000));
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    const QString server = qEnvironmentVariable("OZAR_TEST_PG");
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("ozar.dump"));
    run(pgDump,
        {QStringLiteral("-Fc"), QStringLiteral("-n"), schema, QStringLiteral("-f"), dump, server});

    const QString nova = QStringLiteral("ozar_obnova_%1").arg(QCoreApplication::applicationPid());
    auto admin = Connection::open(Provider::PostgreSQL, server);
    admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nova));
    admin->execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                  "LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'")
                       .arg(nova));
    // In a connection string the last value of a keyword counts.
    const QString obnovena = server + QStringLiteral(" dbname=") + nova;
    // A dump of one schema leaves out the database's extensions, as it leaves out the role.
    Connection::open(Provider::PostgreSQL, obnovena)
        ->execute(QStringLiteral("CREATE EXTENSION pg_trgm SCHEMA public"));
    run(pgRestore, {QStringLiteral("-d"), obnovena, dump});
    {
        auto conn =
            Connection::open(Provider::PostgreSQL,
                             obnovena + QStringLiteral(" options='-c search_path=%1'").arg(schema));
        EXPECT_TRUE(conn->isRegister());
        EXPECT_TRUE(pouzivatelia::Najdi(*conn, QStringLiteral("JÁN")).has_value());
        EXPECT_FALSE(pouzivatelia::Vytvor(*conn, {QStringLiteral("JÁN"), "h", "p", "J"}));
        EXPECT_EQ(conn->query(QStringLiteral("SELECT FIRMA FROM PODN WHERE JETLIKE(FIRMA, ?) "
                                             "ORDER BY FIRMA COLLATE SK"),
                              {QStringLiteral("%ÚČT%")})
                      .recordCount(),
                  1);
    }
    admin->execute(QStringLiteral("DROP DATABASE %1").arg(nova));
}

// On PostgreSQL a search takes its candidates, pending rows among them, from the searched
// columns' tables, where a pending row's text is Null: a row that psql inserted into a register
// of version 8 (whose triggers gave it a provisional sort key only) is marked at the upgrade, a
// Null value of a row brought up to date is stored as "", and a text psql changes later is
// marked by the triggers.
TEST(VerziaSchemy, RowsAToolWroteBeforeVersion9AreFoundAfterTheUpgrade) {
    OZAR_REQUIRE_ENGINE(Provider::PostgreSQL);
    TestDb db(Provider::PostgreSQL);
    auto& conn = db.conn();
    conn.execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('Štúr')"));
    const auto& prev = odvodene::Definicia(odvodene::Tabulka::PREV);
    // Version 8's triggers: no Null texts, Null values stored as Null.
    conn.execute(QStringLiteral(
        "CREATE OR REPLACE FUNCTION prev_zmeny_vlozenie() RETURNS trigger LANGUAGE plpgsql AS $$\n"
        "BEGIN\n"
        "    INSERT INTO PREV_ZMENY (IDPREV) SELECT IDPREV FROM nove ON CONFLICT DO NOTHING;\n"
        "    INSERT INTO PREV_PORADIE (IDPREV, ULICA) SELECT IDPREV, convert_to(COALESCE(ULICA, "
        "''), 'UTF8') FROM nove ON CONFLICT DO NOTHING;\n"
        "    RETURN NULL;\n"
        "END\n"
        "$$"));
    conn.execute(QStringLiteral("INSERT INTO PREV (IDPODN, PREDMET) VALUES (1, 'oprava')"));
    platform::db::refreshPending(conn, prev, 100);
    conn.execute(QStringLiteral("UPDATE PREV_HLADAJ_NAZOV SET NAZOV = NULL"));
    conn.execute(QStringLiteral("UPDATE VERZIA_SCHEMY SET VERZIA = 8"));
    conn.execute(QStringLiteral("INSERT INTO PREV (IDPODN, PREDMET) VALUES (1, 'Údržba áut')"));
    const auto najdene = [&](const QString& stlpec, const QString& vzor) {
        const auto p = odvodene::PredfilterPre(conn, QStringLiteral("PREV.") + stlpec, vzor);
        EXPECT_FALSE(p.sql.isEmpty());
        return conn
            .query(QStringLiteral("SELECT COUNT(*) FROM PREV WHERE JETLIKE(PREV.%1, ?) and ")
                           .arg(stlpec) +
                       p.sql,
                   {vzor, p.hodnota})
            .value(0, 0)
            .toInt();
    };
    const QString udrzba = QStringLiteral("%[uú][dď][rŕ][zž]b[aáä]%");
    EXPECT_EQ(najdene(QStringLiteral("PREDMET"), udrzba), 0);  // missed in such a register

    verzia_schemy::Aktualizuj(conn);
    EXPECT_EQ(verzia_schemy::Verzia(conn), verzia_schemy::kAktualna);
    EXPECT_EQ(platform::db::pendingCount(conn, prev), 1);
    EXPECT_EQ(najdene(QStringLiteral("PREDMET"), udrzba), 1);
    const auto nullov = [&] {
        return conn
            .query(QStringLiteral("SELECT COUNT(*) FROM PREV_HLADAJ_NAZOV WHERE NAZOV IS NULL"))
            .value(0, 0)
            .toInt();
    };
    EXPECT_EQ(nullov(), 1);  // the pending row's only
    conn.execute(QStringLiteral("INSERT INTO PREV (IDPODN, PREDMET) VALUES (1, 'údržba bytov')"));
    EXPECT_EQ(najdene(QStringLiteral("PREDMET"), udrzba), 2);
    platform::db::refreshPending(conn, prev, 100);
    EXPECT_EQ(nullov(), 0);
    EXPECT_EQ(najdene(QStringLiteral("PREDMET"), udrzba), 2);
    conn.execute(QStringLiteral("UPDATE PREV SET NAZOV = 'Zzyx' WHERE PREDMET = 'oprava'"));
    EXPECT_EQ(najdene(QStringLiteral("NAZOV"), QStringLiteral("%zzyx%")), 1);
    EXPECT_EQ(nullov(), 1);
}
