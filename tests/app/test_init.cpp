// The program ozar-init, started as the administrator starts it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "core/catalogue/Tabulky.h"
#include "platform/db/Connection.h"
#include "platform/settings/IniFile.h"
#include "support/TestDb.h"

namespace {

// Permission bits of a path, without the file type: a mode of 0100600 gives 0600. A path that
// cannot be read gives 0, which equals none of the expected rights, so a missing file fails the
// comparison.
unsigned Prava(const QString& cesta) {
    struct stat info {};
    if (::stat(QFile::encodeName(cesta).constData(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

struct Beh {
    int code = -1;
    QString out, err;
};

// The folder lasts for the whole test, so a second spusti finds what the first one left. Several
// tests rest on that.
class OzarInit : public ::testing::Test {
protected:
    Beh spusti(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("OZAR_INIT"), args);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns Beh.
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString ini() const { return dir.filePath(QStringLiteral("config/Ozar/Ozar.ini")); }
    QTemporaryDir dir;
};

TEST_F(OzarInit, HelpDescribesEveryForm) {
    for (const char* option : {"--help", "-h"}) {
        const Beh r = spusti({QString::fromLatin1(option)});
        EXPECT_EQ(r.code, 0) << option;
        for (const char* form : {"--default", "--sqlite FILE", "--postgresql CONNINFO"})
            EXPECT_TRUE(r.out.contains(QLatin1String(form))) << option << " lacks " << form;
        // The help must also warn that an existing file is refused, the rule
        // SqliteRefusesAnExistingFile checks.
        EXPECT_TRUE(r.out.contains(QLatin1String("refuses a FILE that")));
    }
    EXPECT_FALSE(QFileInfo::exists(ini()));  // help writes nothing
}

TEST_F(OzarInit, UnknownFormFailsWithTheUsage) {
    // Three wrong calls: no form at all, a form without its argument, and a form that does not
    // exist.
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("--sqlite")},
                                    QStringList{QStringLiteral("--bogus")}}) {
        const Beh r = spusti(args);
        EXPECT_EQ(r.code, 1) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String("usage: ozar-init"))) << r.err.toStdString();
    }
}

TEST_F(OzarInit, SqliteRefusesAnExistingFile) {
    // The folder "a" is not there yet, so the first run has to make it as well.
    const QString file = dir.filePath(QStringLiteral("a/register.db"));
    EXPECT_EQ(spusti({QStringLiteral("--sqlite"), file}).code, 0);
    // An empty file would make the comparison of sizes below prove nothing.
    ASSERT_TRUE(QFileInfo(file).size() > 0);
    const qint64 size = QFileInfo(file).size();
    const Beh again = spusti({QStringLiteral("--sqlite"), file});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(QLatin1String("exists")));
    // The same size shows that the refusal came before the register was written to.
    EXPECT_EQ(QFileInfo(file).size(), size);
}

TEST_F(OzarInit, DefaultCreatesTheRegisterOnceAndNamesItInTheIni) {
    ASSERT_EQ(spusti({QStringLiteral("--default")}).code, 0);
    const QString path =
        platform::settings::readIni(QStringLiteral("DATABAZA"), QStringLiteral("PATH"), ini());
    // The default place follows from the XDG_DATA_HOME that spusti sets, with Ozar/ozar.db below
    // it.
    EXPECT_EQ(path, dir.filePath(QStringLiteral("data/Ozar/ozar.db")));
    EXPECT_EQ(
        platform::settings::readIni(QStringLiteral("DATABAZA"), QStringLiteral("PROVIDER"), ini()),
        QStringLiteral("SQLite"));
    ASSERT_TRUE(QFileInfo::exists(path));

    // An INI that names a register already is left as it is.
    ASSERT_TRUE(platform::settings::writeIni(QStringLiteral("DATABAZA"), QStringLiteral("PATH"),
                                             QStringLiteral("/elsewhere.db"), ini()));
    // Unlike --sqlite on an existing file, a repeated --default is no error: it ends with 0,
    // prints nothing and keeps the path it finds, even though no file lies there.
    const Beh again = spusti({QStringLiteral("--default")});
    EXPECT_EQ(again.code, 0);
    EXPECT_TRUE(again.out.isEmpty());
    EXPECT_EQ(
        platform::settings::readIni(QStringLiteral("DATABAZA"), QStringLiteral("PATH"), ini()),
        QStringLiteral("/elsewhere.db"));
}

TEST_F(OzarInit, RegisterAndItsNewFolderAreTheOwnersOnly) {
    ::umask(022);  // the usual mask, which alone would leave both readable by everyone
    // The child inherits the mask. Under 022 a file asked for with 0666 comes out as 0644 and a
    // folder asked for with 0777 as 0755, so the 0600 and 0700 below can only be the program's own
    // doing.
    const QString subor = dir.filePath(QStringLiteral("nove/evidencia/ozar.db"));
    ASSERT_EQ(spusti({QStringLiteral("--sqlite"), subor}).code, 0);
    EXPECT_EQ(Prava(subor), 0600u);
    EXPECT_EQ(Prava(dir.filePath(QStringLiteral("nove/evidencia"))), 0700u);
    // The outer of the two new folders counts too, not just the one that holds the file.
    EXPECT_EQ(Prava(dir.filePath(QStringLiteral("nove"))), 0700u);

    // The default register, in the program's data folder that error.log may have made already.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("data/Ozar"))));
    ASSERT_EQ(spusti({QStringLiteral("--default")}).code, 0);
    EXPECT_EQ(Prava(dir.filePath(QStringLiteral("data/Ozar/ozar.db"))), 0600u);
    // mkpath left this folder at 0755 under the mask, so 0700 shows that a folder already there is
    // narrowed as well.
    EXPECT_EQ(Prava(dir.filePath(QStringLiteral("data/Ozar"))), 0700u);
}

// A database that holds a register already is refused in words that say so, before the
// schema runs into what is there; an empty one gets the register.
TEST_F(OzarInit, PostgresqlMakesARegisterOnlyWhereThereIsNone) {
    if (!testing_support::TestDb::postgresAvailable()) GTEST_SKIP() << "OZAR_TEST_PG not set";
    using platform::db::Provider;
    testing_support::TestDb plny(Provider::PostgreSQL);
    // The row marks the existing register: it must still be the only one after the refused run.
    plny.conn().execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('A1', 'x')"));
    const Beh znova = spusti({QStringLiteral("--postgresql"), plny.path()});
    EXPECT_EQ(znova.code, 1);
    EXPECT_TRUE(znova.err.contains(QLatin1String("already holds an Ozar register")))
        << znova.err.toStdString();
    // The refusal must not carry a message about a schema object, which would mean that the script
    // had already begun to run.
    EXPECT_FALSE(znova.err.contains(QLatin1String("foldcase"))) << znova.err.toStdString();
    EXPECT_EQ(plny.conn().query(QStringLiteral("SELECT * FROM CISELNIK")).recordCount(), 1);

    // An empty schema of the same database.
    const QString schema = QStringLiteral("init_%1").arg(QCoreApplication::applicationPid());
    plny.conn().execute(QStringLiteral("CREATE SCHEMA ") + schema);
    // libpq hands the options to the server, so every unqualified name on this connection belongs
    // to the new schema and the register in the default one stays out of sight.
    const QString prazdna = qEnvironmentVariable("OZAR_TEST_PG") +
                            QStringLiteral(" options='-c search_path=%1'").arg(schema);
    const Beh nova = spusti({QStringLiteral("--postgresql"), prazdna});
    EXPECT_EQ(nova.code, 0) << nova.err.toStdString();
    DefinujTabulky();
    EXPECT_TRUE(platform::db::Connection::open(Provider::PostgreSQL, prazdna)->isRegister());
    // The checks since the schema was made are EXPECT, so a failed one still gets here and the
    // schema does not stay on the server. CASCADE takes the register's tables with it.
    plny.conn().execute(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema));
}

}  // namespace
