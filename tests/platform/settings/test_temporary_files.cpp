// Temporary files of a result: hidden and the owner's, removed once the run that made them has
// ended without finishing (killed), at the next start or the next such work; and nothing else,
// whatever the list of temporary files says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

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

QByteArray identita(const QString& cesta) {
    struct stat info {};
    if (::stat(QFile::encodeName(cesta).constData(), &info) != 0) return "0\t0";
    return QByteArray::number(quint64(info.st_dev)) + '\t' +
           QByteArray::number(quint64(info.st_ino));
}

class DocasneSubory : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariable("OZAR_WORKER").isEmpty()) GTEST_SKIP() << "OZAR_WORKER not set";
        predtym_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", domov_.filePath(QStringLiteral("data")).toUtf8());
    }
    void TearDown() override {
        for (auto& p : procesy_) {
            p->kill();
            p->waitForFinished();
        }
        qputenv("XDG_DATA_HOME", predtym_);
    }

    QString cesta(const QString& meno) const { return domov_.filePath(meno); }
    static QString zoznam() { return AppPaths::dataDir() + QStringLiteral("/docasne-subory.txt"); }

    static QList<QByteArray> riadky() {
        QFile f(zoznam());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> r = f.readAll().split('\n');
        r.removeAll(QByteArray());
        return r;
    }
    static void zapis(const QList<QByteArray>& riadky) {
        QFile f(zoznam());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray& r : riadky) f.write(r + '\n');
    }

    // A program that makes a temporary file as an export does and is then killed or kept
    // running; the path of its file.
    QString beziaci(const QStringList& argumenty, QProcess** proces = nullptr) {
        auto p = std::make_unique<QProcess>();
        p->start(qEnvironmentVariable("OZAR_WORKER"), QStringList{"temporary"} + argumenty);
        if (!p->waitForStarted(30000) || !p->waitForReadyRead(30000)) return QString();
        const QString subor = QString::fromUtf8(p->readLine().trimmed());
        if (proces) *proces = p.get();
        procesy_.push_back(std::move(p));
        return subor;
    }
    QString zabity(const QStringList& argumenty) {
        QProcess* p = nullptr;
        const QString subor = beziaci(argumenty, &p);
        if (p) {
            p->kill();  // SIGKILL: it cleans nothing up
            p->waitForFinished(30000);
        }
        return subor;
    }

    QTemporaryDir domov_;
    QByteArray predtym_;
    std::vector<std::unique_ptr<QProcess>> procesy_;
};

TEST_F(DocasneSubory, AKilledRunsFileIsRemovedLaterAndOnlyWhenItHasEnded) {
    const QString ciel = cesta(QStringLiteral("zoznam.db"));
    const QString moj = createTemporaryBeside(ciel);
    ASSERT_FALSE(moj.isEmpty());
    EXPECT_TRUE(QFileInfo(moj).fileName().startsWith(QStringLiteral(".zoznam.db.")));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(moj).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Another run, still working: its file stays.
    QProcess* druhy = nullptr;
    const QString jeho = beziaci({ciel}, &druhy);
    ASSERT_FALSE(jeho.isEmpty());
    EXPECT_EQ(removeLeftTemporaries(), 0);
    EXPECT_TRUE(QFileInfo::exists(jeho));

    // Killed: its file and the engine's journal beside it go, this run's own file stays.
    druhy->kill();
    ASSERT_TRUE(druhy->waitForFinished(30000));
    EXPECT_EQ(removeLeftTemporaries(), 1);
    EXPECT_FALSE(QFileInfo::exists(jeho));
    EXPECT_FALSE(QFileInfo::exists(jeho + QStringLiteral("-journal")));
    EXPECT_TRUE(QFileInfo::exists(moj));

    // Finished: the file became the result and is no longer listed. Asked to remove a path it
    // did not make (the result), the program leaves it.
    ASSERT_TRUE(renameTemporary(moj, ciel));
    removeTemporary(ciel);
    EXPECT_EQ(removeLeftTemporaries(), 0);
    EXPECT_TRUE(QFileInfo::exists(ciel));
    EXPECT_FALSE(QFileInfo::exists(zoznam()));

    // Keep refuses an existing target and leaves both files; the temporary one is removed.
    const QString dalsi = createTemporaryBeside(ciel);
    QString preco;
    EXPECT_FALSE(renameTemporary(dalsi, ciel, ExistingTarget::Keep, &preco));
    EXPECT_FALSE(preco.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dalsi));
    removeTemporary(dalsi);
    EXPECT_FALSE(QFileInfo::exists(dalsi));
    EXPECT_TRUE(QFileInfo::exists(ciel));
}

// A list holding a foreign file, a process number that another process got later and a finished
// workbook: none of them is removed, and the lines of ended processes go.
TEST_F(DocasneSubory, NothingButItsOwnLeftTemporaryFileIsEverRemoved) {
    ASSERT_TRUE(QDir().mkpath(cesta(QStringLiteral("moje"))));
    const QString praca = cesta(QStringLiteral("moje/praca.odt"));
    const QString skryty = cesta(QStringLiteral("moje/.praca.odt.AbC123"));
    for (const QString& s : {praca, praca + QStringLiteral("-wal"), skryty}) {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("moje");
    }
    const QByteArray mrtvy = QByteArray::number(SkoncenyProces());

    // A workbook finished and named, its run killed before the file left the list. (Each run
    // that starts removes what ended runs left, so the line is kept aside for the end.)
    const QString zosit = cesta(QStringLiteral("Zostava-x1Y2z3.xlsx"));
    const QString zositDocasny = zabity({zosit, QStringLiteral("renamed")});
    ASSERT_FALSE(zositDocasny.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(zosit));
    QList<QByteArray> r = riadky();
    ASSERT_EQ(r.size(), 1);
    ASSERT_TRUE(r.first().endsWith('\t' + zositDocasny.toUtf8()));

    // A run that is still working, and one killed whose number that run got later.
    QProcess* ziva = nullptr;
    ASSERT_FALSE(beziaci({cesta(QStringLiteral("export.db"))}, &ziva).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(zosit));
    const QByteArray zivy = QByteArray::number(ziva->processId());
    const QString zvysok = zabity({cesta(QStringLiteral("export.db"))});
    ASSERT_FALSE(zvysok.isEmpty());
    r += riadky();
    ASSERT_EQ(r.size(), 3);
    QByteArray zivyRiadok;
    for (QByteArray& riadok : r) {
        if (riadok.startsWith(zivy + '\t')) zivyRiadok = riadok;
        if (riadok.endsWith('\t' + zvysok.toUtf8()))
            riadok = zivy + riadok.mid(riadok.indexOf('\t'));
    }
    ASSERT_FALSE(zivyRiadok.isEmpty());

    const QByteArray start = zivyRiadok.split('\t').at(1);
    r << mrtvy + '\t' + praca.toUtf8()                                // an older program's line
      << mrtvy + "\tx:1\t" + identita(praca) + '\t' + praca.toUtf8()  // not a temporary name
      << zivy + "\tx:1\t" + identita(praca) + '\t' + skryty.toUtf8()  // not that file
      << mrtvy + '\t' + start + '\t' + identita(zosit) + '\t' + zosit.toUtf8()  // a result
      << mrtvy + '\t' + zosit.toUtf8();  // as an older export listed its workbook
    zapis(r);

    EXPECT_EQ(removeLeftTemporaries(), 1);
    EXPECT_FALSE(QFileInfo::exists(zvysok));
    EXPECT_FALSE(QFileInfo::exists(zvysok + QStringLiteral("-journal")));
    for (const QString& s : {praca, praca + QStringLiteral("-wal"), skryty, zosit})
        EXPECT_TRUE(QFileInfo::exists(s)) << s.toStdString();
    // Only the working run's line is left.
    EXPECT_EQ(riadky(), QList<QByteArray>{zivyRiadok});
}

}  // namespace
