// Temporary files of a result: hidden and the owner's, and removed once the run that made them
// has ended without finishing (killed), at the next start or the next such work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/settings/AppPaths.h"
#include "platform/settings/TemporaryFiles.h"

namespace {

using namespace platform::settings;

// The id of a process that has ended.
qint64 SkoncenyProces() {
    QProcess proces;
    proces.start(QStringLiteral("true"));
    proces.waitForStarted();
    const qint64 pid = proces.processId();
    proces.waitForFinished();
    return pid;
}

TEST(DocasneSubory, KilledRunsFilesAreRemovedLaterAndOnlyThose) {
    QTemporaryDir domov;
    const QByteArray predtym = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", domov.filePath(QStringLiteral("data")).toUtf8());
    const QString ciel = domov.filePath(QStringLiteral("zoznam.db"));

    const QString moj = createTemporaryBeside(ciel);
    ASSERT_FALSE(moj.isEmpty());
    EXPECT_TRUE(QFileInfo(moj).fileName().startsWith(QStringLiteral(".zoznam.db.")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(moj).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A run that was killed left a file and the engine's journal beside it.
    const QString zabity = domov.filePath(QStringLiteral(".zoznam.db.zabity"));
    for (const QString& s : {zabity, zabity + QStringLiteral("-journal")}) {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        QFile zoznam(AppPaths::dataDir() + QStringLiteral("/docasne-subory.txt"));
        ASSERT_TRUE(zoznam.open(QIODevice::Append));
        zoznam.write(QByteArray::number(SkoncenyProces()) + '\t' + zabity.toUtf8() + '\n');
    }
    EXPECT_EQ(removeLeftTemporaries(), 1);
    EXPECT_FALSE(QFileInfo::exists(zabity));
    EXPECT_FALSE(QFileInfo::exists(zabity + QStringLiteral("-journal")));
    EXPECT_TRUE(QFileInfo::exists(moj));  // this run still works with its own

    // Finished: the file became the result and is no longer listed.
    ASSERT_TRUE(QFile::rename(moj, ciel));
    unlistTemporary(moj);
    EXPECT_EQ(removeLeftTemporaries(), 0);
    EXPECT_TRUE(QFileInfo::exists(ciel));
    EXPECT_FALSE(QFileInfo::exists(AppPaths::dataDir() + QStringLiteral("/docasne-subory.txt")));
    qputenv("XDG_DATA_HOME", predtym);
}

}  // namespace
