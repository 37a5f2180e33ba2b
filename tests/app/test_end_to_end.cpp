// The real ozar program, started offscreen with the probe plugin (tests/probe) that drives it.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/db/Connection.h"
#include "platform/settings/IniFile.h"
#include "support/TestDb.h"

using platform::db::Provider;
using testing_support::TestDb;

namespace {

// Each test has its own settings folder, SQLite register and list of started programs. SetUp
// writes the INI before any start, because the program finds its database there. A test then talks
// to a running copy only through the script it hands over and the output file it reads back.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // The path must match the XDG_CONFIG_HOME that start passes on, with Ozar/Ozar.ini below
        // it.
        const QString config = dir.filePath(QStringLiteral("config/Ozar/Ozar.ini"));
        ASSERT_TRUE(platform::settings::writeIni(QStringLiteral("DATABAZA"),
                                                 QStringLiteral("PROVIDER"),
                                                 QStringLiteral("SQLite"), config));
        ASSERT_TRUE(platform::settings::writeIni(QStringLiteral("DATABAZA"), QStringLiteral("PATH"),
                                                 db.path(), config));
    }

    // Starts ozar with the probe running script; output goes to its own file.
    QProcess* start(const QString& script, const QString& out) {
        // The fixture owns the process through processes; the returned pointer is only borrowed
        // and stays valid until the fixture is destroyed.
        auto* p = new QProcess();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Qt itself loads the probe: the first variable tells where plugins lie, the second which
        // generic plugin to load as the application starts.
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), qEnvironmentVariable("OZAR_PROBE_PLUGINS"));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("ozarprobe"));
        env.insert(QStringLiteral("OZAR_PROBE_SCRIPT"), script);
        env.insert(QStringLiteral("OZAR_PROBE_OUT"), dir.filePath(out));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        // All copies started in one test get the same folders, so they meet each other but not a
        // copy in the user's session.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        p->setProcessEnvironment(env);
        // The program's own messages go straight to the test's output, so they cannot be read from
        // p.
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(qEnvironmentVariable("OZAR_BINARY"), {});
        processes.emplace_back(p);
        return p;
    }
    QStringList read(const QString& out) {
        QFile f(dir.filePath(out));
        // A file not made yet reads as no lines, which lets waitFor poll from the moment of the
        // start.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    bool waitFor(const QString& out, const QString& line) {
        // At most 300 rounds of 50 ms, about 15 seconds. Whole lines are compared, so a
        // half-written "rea" does not count as "ready".
        for (int i = 0; i < 300; ++i) {
            if (read(out).contains(line)) return true;
            QThread::msleep(50);
        }
        return false;
    }
    // An idle copy does not end by itself. It must be gone before the members are destroyed, or it
    // would still use the folder and the database.
    void TearDown() override {
        for (auto& p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

    // Members are destroyed from the last to the first: the processes, then the database, then the
    // folder they used.
    QTemporaryDir dir;
    TestDb db{Provider::SQLite};
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(EndToEnd, BootstrapAdministratorReachesTheMainWindow) {
    QProcess* ozar = start(QStringLiteral("login:Velko"), QStringLiteral("out"));
    ASSERT_TRUE(ozar->waitForFinished(30000));
    EXPECT_EQ(ozar->exitCode(), 0);
    // The last field of a menu or item line is 1 for an entry this user may use and 0 for one that
    // is off.
    const QStringList out = read(QStringLiteral("out"));
    ASSERT_TRUE(out.contains(QStringLiteral("main:Ozar"))) << out.join('\n').toStdString();
    // The bootstrap administrator keeps the settings, the user administration, the change of
    // user, help and the end of the program.
    for (const char* line :
         {"menu:Súbor:1", "item:mnuTlacZostavy:Tlačové zostavy:0", "item:mnuProgramKoniec:Koniec:1",
          "menu:Podnikateľské subjekty:0", "menu:Číselníky:0", "menu:Servis:1",
          "item:mnuServisDB:Zmena používateľa:1", "item:mnuZobrazNastavenia:Nastavenia...:1",
          "item:mnuServisZmenaHesla:Zmena hesla:0",
          "item:mnuServisNastavenie:Nastavenie prístupových práv:1",
          "item:mnuImport:Import údajov zo ŽO OÚ:0",
          "item:mnuServisOdomknutie:Uvoľnenie záznamov:0", "menu:Nápoveda:1",
          "item:mnuPomocKontext:Obsah:1", "item:mnuPomocOprog:O programe:1"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(line))) << line;
}

TEST_F(EndToEnd, SecondCopyIsRefusedUntilTheFirstIsGone) {
    // Without waiting for "ready" the two copies would race, and either could be the one refused.
    QProcess* first = start(QStringLiteral("idle"), QStringLiteral("first"));
    ASSERT_TRUE(waitFor(QStringLiteral("first"), QStringLiteral("ready")));

    QProcess* second = start(QStringLiteral("messagebox"), QStringLiteral("second"));
    ASSERT_TRUE(second->waitForFinished(30000));
    // The whole output is compared, so the refused copy shows this one message and nothing of a
    // main window.
    EXPECT_EQ(read(QStringLiteral("second")),
              (QStringList{QStringLiteral("caption:Ozar"),
                           QStringLiteral("text:Aplikácia je už na tomto počítači spustená!")}));

    // A killed copy leaves no lock behind.
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    // Waiting here makes sure the killed process is really gone before the third copy asks for its
    // place.
    first->waitForFinished();
    start(QStringLiteral("idle"), QStringLiteral("third"));
    EXPECT_TRUE(waitFor(QStringLiteral("third"), QStringLiteral("ready")));
}

}  // namespace
