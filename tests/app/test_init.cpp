// ozar-init: the register it makes, and the folder it makes for it, are the owner's alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString InitProgram() {
    return QFileInfo(qEnvironmentVariable("OZAR_BINARY"))
        .dir()
        .filePath(QStringLiteral("ozar-init"));
}

unsigned Prava(const QString& cesta) {
    struct stat info {};
    if (::stat(QFile::encodeName(cesta).constData(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

int Spusti(const QStringList& argumenty, const QString& domov) {
    QProcess init;
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    prostredie.insert(QStringLiteral("XDG_CONFIG_HOME"), domov + QStringLiteral("/config"));
    prostredie.insert(QStringLiteral("XDG_DATA_HOME"), domov + QStringLiteral("/data"));
    init.setProcessEnvironment(prostredie);
    init.start(InitProgram(), argumenty);
    if (!init.waitForFinished(60000)) return -1;
    return init.exitStatus() == QProcess::NormalExit ? init.exitCode() : -1;
}

TEST(OzarInit, RegisterAndItsNewFolderAreTheOwnersOnly) {
    ASSERT_TRUE(QFileInfo(InitProgram()).isExecutable()) << InitProgram().toStdString();
    QTemporaryDir domov;
    ::umask(022);  // the usual mask, which alone would leave both readable by everyone

    const QString subor = domov.filePath(QStringLiteral("nove/evidencia/ozar.db"));
    ASSERT_EQ(Spusti({QStringLiteral("--sqlite"), subor}, domov.path()), 0);
    EXPECT_EQ(Prava(subor), 0600u);
    EXPECT_EQ(Prava(domov.filePath(QStringLiteral("nove/evidencia"))), 0700u);
    EXPECT_EQ(Prava(domov.filePath(QStringLiteral("nove"))), 0700u);
    EXPECT_NE(Spusti({QStringLiteral("--sqlite"), subor}, domov.path()), 0);  // never over one

    // The default register, in the program's data folder that error.log may have made already.
    ASSERT_TRUE(QDir().mkpath(domov.filePath(QStringLiteral("data/Ozar"))));
    ASSERT_EQ(Spusti({QStringLiteral("--default")}, domov.path()), 0);
    EXPECT_EQ(Prava(domov.filePath(QStringLiteral("data/Ozar/ozar.db"))), 0600u);
    EXPECT_EQ(Prava(domov.filePath(QStringLiteral("data/Ozar"))), 0700u);
}

}  // namespace
