// Browsing the register's folder in a file dialog or the directory picker keeps the program's
// locks on the register: checked with real processes and the kernel's own list of locks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "core/locks/Zamky.h"
#include "core/services/Globals.h"
#include "core/settings/frmCESTA.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ScriptedMessageService.h"
#include "support/QStringPrinter.h"
#include "support/TestDb.h"
#include "support/WhenModal.h"
#include "support/WorkerProcess.h"

namespace {

using platform::db::Provider;
using testing_support::TestDb;

constexpr int kCakanieMs = 30000;

quint64 Inod(const QString& subor) {
    struct stat info {};
    if (::stat(QFile::encodeName(subor).constData(), &info) != 0) return 0;
    return info.st_ino;
}

// The inodes on which this process holds POSIX locks, as the kernel lists them:
// "1: POSIX  ADVISORY  READ 4242 08:01:1234 128 128".
QSet<quint64> ZamknuteInody() {
    QFile zoznam(QStringLiteral("/proc/locks"));
    QSet<quint64> inody;
    if (!zoznam.open(QIODevice::ReadOnly)) return inody;
    const QByteArray pid = QByteArray::number(::getpid());
    for (const QByteArray& riadok : zoznam.readAll().split('\n')) {
        const QList<QByteArray> polia = riadok.simplified().split(' ');
        if (polia.size() < 6 || polia[1] != "POSIX" || polia[4] != pid) continue;
        inody.insert(polia[5].split(':').value(2).toULongLong());
    }
    return inody;
}

// Runs a worker command to its end and returns the lines it printed.
QStringList Spusti(const QStringList& argumenty) {
    QProcess proces;
    proces.start(testing_support::workerProgram(), argumenty);
    if (!proces.waitForFinished(kCakanieMs)) {
        proces.kill();
        proces.waitForFinished();
    }
    return QString::fromUtf8(proces.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Waits until the model has listed the folder, as a clerk who looks at it would see it: every
// file in place, with its type and icon.
void PockajNaVypis(QFileSystemModel* model, const QString& priecinok) {
    const int pocet = static_cast<int>(QDir(priecinok).entryList(QDir::Files).size());
    ASSERT_GT(pocet, 1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QModelIndex koren = model->index(priecinok);
            int subory = 0;
            for (int r = 0; r < model->rowCount(koren); ++r) {
                const QModelIndex i = model->index(r, 0, koren);
                model->data(i, Qt::DecorationRole);
                model->data(model->index(r, 2, koren), Qt::DisplayRole);
                if (!model->isDir(i)) ++subory;
            }
            return subory == pocet;
        },
        kCakanieMs));
}

class Prehliadanie : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(testing_support::workerProgram().isEmpty()) << "OZAR_WORKER not set";
        db_ = std::make_unique<TestDb>(Provider::SQLite);
        ConnGlob = db_->connect();
        ConnGlob->query(QStringLiteral("SELECT COUNT(*) FROM CISELNIK"));
        priecinok_ = QFileInfo(db_->path()).absolutePath();
    }
    void TearDown() override { ConnGlob.reset(); }

    QStringList Zamky() const {
        QStringList chybajuce;
        const QSet<quint64> drzane = ZamknuteInody();
        for (const QString& subor : {db_->path(), db_->path() + QStringLiteral("-shm")})
            if (!drzane.contains(Inod(subor))) chybajuce << QFileInfo(subor).fileName();
        return chybajuce;
    }

    std::unique_ptr<TestDb> db_;
    QString priecinok_;
};

TEST_F(Prehliadanie, FileDialogAndDirectoryPickerKeepTheRegistersLocks) {
    ASSERT_EQ(Zamky(), QStringList());

    // The program's file dialog in the register's folder, until everything is listed.
    auto token = std::make_shared<int>();
    bool videl = false;
    testing_support::WhenModal<QFileDialog>(
        [&](QFileDialog* dialog) {
            auto* model = dialog->findChild<QFileSystemModel*>();
            if (model) PockajNaVypis(model, priecinok_);
            videl = model != nullptr;
            dialog->reject();
        },
        token);
    platform::ui::MessageService::instance().openFile(nullptr, QStringLiteral("Súbor"), priecinok_,
                                                      QString());
    ASSERT_TRUE(videl);
    EXPECT_EQ(Zamky(), QStringList()) << "after the file dialog";

    // The directory picker, the register's folder opened in its tree.
    {
        platform::ui::ScriptedMessageService spravy;
        auto* vyber = new frmCESTA();
        vyber->setZaciatok(priecinok_);
        ASSERT_TRUE(vyber->load());
        vyber->show();
        auto* model = qobject_cast<QFileSystemModel*>(vyber->DirAdresar->model());
        ASSERT_TRUE(model);
        QSignalSpy nacitane(model, &QFileSystemModel::directoryLoaded);
        vyber->DirAdresar->expand(model->index(priecinok_));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& s : nacitane)
                    if (s.value(0).toString() == priecinok_) return true;
                return false;
            },
            kCakanieMs));
        QCoreApplication::processEvents();
        vyber->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(Zamky(), QStringList()) << "after the directory picker";

    // Another workstation opens and closes the register; it must not take itself for the last
    // user and remove the log files this process works with.
    const QString provider = QStringLiteral("SQLite");
    EXPECT_EQ(Spusti({QStringLiteral("db-read"), provider, db_->path(),
                      QStringLiteral("SELECT COUNT(*) FROM CISELNIK")}),
              QStringList{QStringLiteral("VAL 0")});

    // This workstation saves; a third one sees the save.
    ConnGlob->execute(QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES (?, ?)"),
                      {QStringLiteral("PR"), QStringLiteral("Prehliadanie")});
    EXPECT_EQ(Spusti({QStringLiteral("db-read"), provider, db_->path(),
                      QStringLiteral("SELECT TEXT FROM CISELNIK WHERE KOD = 'PR'")}),
              QStringList{QStringLiteral("VAL Prehliadanie")});

    // A record lock taken now is refused to the other workstation.
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 5, true));
    EXPECT_EQ(Spusti({QStringLiteral("locks-try"), provider, db_->path(), QStringLiteral("PODN"),
                      QStringLiteral("5")}),
              QStringList{QStringLiteral("REFUSED")});
}

// The dialog refuses the open register and its log files for a document, but lets a database
// chooser pick the register.
TEST_F(Prehliadanie, FileDialogRefusesTheOpenRegisterForADocument) {
    using platform::ui::FileDialog;
    platform::ui::ScriptedMessageService spravy;
    const struct {
        QString subor;
        FileDialog::Use pouzitie;
        bool prijaty;
    } pripady[] = {
        {db_->path(), FileDialog::Use::Document, false},
        {db_->path() + QStringLiteral("-wal"), FileDialog::Use::Document, false},
        {db_->path() + QStringLiteral("-journal"), FileDialog::Use::Document, false},
        {db_->path(), FileDialog::Use::Database, true},
        {QDir(priecinok_).filePath(QStringLiteral("vystup.pdf")), FileDialog::Use::Document, true},
    };
    for (const auto& p : pripady) {
        spravy.clear();
        FileDialog dialog(nullptr, QStringLiteral("Súbor"), priecinok_, QString(),
                          QFileDialog::AcceptSave, p.pouzitie);
        dialog.selectFile(p.subor);
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, p.prijaty) << p.subor.toStdString();
        EXPECT_EQ(spravy.boxes.size(), p.prijaty ? 0 : 1) << p.subor.toStdString();
    }
}

TEST(NazvySuborov, TypesComeFromNamesInSlovak) {
    const QLocale predtym;
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    const platform::ui::NameOnlyIconProvider typy;
    QTemporaryDir priecinok;
    const struct {
        QString nazov;
        QString typ;
    } pripady[] = {
        {QString(), QStringLiteral("Priečinok")},
        {QStringLiteral("ozar.db-shm"), QStringLiteral("Súbor DB-SHM")},
        {QStringLiteral("poznamky"), QStringLiteral("Súbor")},
        {QStringLiteral("rozhodnutie.pdf"), QStringLiteral("Dokument PDF")},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(typy.type(QFileInfo(p.nazov.isEmpty() ? priecinok.path()
                                                        : priecinok.filePath(p.nazov))),
                  p.typ);
    QLocale::setDefault(predtym);
}

}  // namespace
