// The program's own command line: help and unknown options end it before any window opens.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

// What one run left behind. The defaults describe a program that never ended, so a field left
// unset cannot pass for a success.
struct Beh {
    bool skoncil = false;
    int code = -1;
    QString out, err;
};

Beh spusti(const QStringList& args) {
    QTemporaryDir dir;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Settings, data and runtime files go to a folder of this run alone, deleted on return, so
    // neither the user's own register nor an earlier run can change the result.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("OZAR_BINARY"), args);
    // A login window would wait for a user for ever: the program must end by itself.
    Beh r;
    r.skoncil = p.waitForFinished(60000);
    // A program still running is killed and waited for, since QProcess must not be destroyed
    // around a live child. Its exit code then says nothing, which is why the tests assert skoncil
    // first.
    if (!r.skoncil) {
        p.kill();
        p.waitForFinished();
    }
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(OzarCommandLine, HelpPrintsTheUsageAndEnds) {
    for (const char* option : {"--help", "-h"}) {
        const Beh r = spusti({QString::fromLatin1(option)});
        ASSERT_TRUE(r.skoncil) << option;
        EXPECT_EQ(r.code, 0) << option;
        EXPECT_TRUE(r.out.startsWith(QLatin1String("usage: ozar"))) << r.out.toStdString();
    }
}

TEST(OzarCommandLine, UnknownOptionIsAnErrorAndOpensNoWindow) {
    // A bare file name counts as unknown too: the program takes no file argument.
    for (const char* option : {"--bogus", "subor.db"}) {
        const Beh r = spusti({QString::fromLatin1(option)});
        ASSERT_TRUE(r.skoncil) << option;
        EXPECT_EQ(r.code, 2) << option;
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(option))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

}  // namespace
