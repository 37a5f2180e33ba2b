// Record and table locks: their rules in one process, and real processes racing for them.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

#include "core/locks/Zamky.h"
#include "core/services/Globals.h"
#include "platform/db/AppError.h"
#include "platform/db/DbErrors.h"
#include "support/ConnGlobTest.h"
#include "support/WorkerProcess.h"

namespace {

using platform::db::Provider;
using testing_support::TestDb;

class ZamkyTest : public testing_support::ConnGlobTest {
protected:
    int Pocet(const QString& sql, const QVariantList& hodnoty = {}) {
        return db_->conn().query(sql, hodnoty).value(0, 0).toInt();
    }
    // The flag of the SEMAFT row, or "none".
    QString Priznak(const QString& nazov) {
        const auto rs =
            db_->conn().query(QStringLiteral("SELECT XLOCK FROM SEMAFT WHERE XTAB = ?"), {nazov});
        if (rs.recordCount() == 0) return QStringLiteral("none");
        return rs.value(0, 0).toBool() ? QStringLiteral("true") : QStringLiteral("false");
    }
};

TEST_P(ZamkyTest, RecordLock) {
    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 17, true));
    EXPECT_FALSE(ZamkniZaznam(QStringLiteral("PODN"), 17, true));  // also for the same window
    // Another id or another name is another lock; a name is matched exactly.
    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 18, true));
    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("PREV"), 17, true));
    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("podn"), 17, true));

    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 17, false));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR WHERE XTAB = 'PODN' AND XID = 17")),
              0);
    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 17, true));

    // Releasing a lock that is not held succeeds and changes nothing.
    EXPECT_TRUE(ZamkniZaznam(QStringLiteral("ROZH"), 5, false));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 4);
}

TEST_P(ZamkyTest, TableLock) {
    EXPECT_TRUE(ZamkniTabulku(QStringLiteral("PREV"), true));
    EXPECT_EQ(Priznak(QStringLiteral("PREV")), QStringLiteral("true"));
    EXPECT_FALSE(ZamkniTabulku(QStringLiteral("PREV"), true));
    EXPECT_TRUE(ZamkniTabulku(QStringLiteral("PREV"), false));
    EXPECT_EQ(Priznak(QStringLiteral("PREV")), QStringLiteral("false"));
    EXPECT_TRUE(ZamkniTabulku(QStringLiteral("PREV"), true));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT")), 1);

    // A release of a name without a row creates the row unlocked; releasing twice is fine.
    EXPECT_TRUE(ZamkniTabulku(QStringLiteral("ROZH"), false));
    EXPECT_EQ(Priznak(QStringLiteral("ROZH")), QStringLiteral("false"));
    EXPECT_TRUE(ZamkniTabulku(QStringLiteral("ROZH"), false));
    EXPECT_TRUE(ZamkniTabulku(QStringLiteral("ROZH"), true));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT")), 2);
}

// A failure of the database while a lock is taken is an error, never a refusal; a failed
// release is reported through the result.
TEST_P(ZamkyTest, DatabaseFailureWhileTakingIsRaised) {
    db_->conn().execute(QStringLiteral("DROP TABLE SEMAFR"));
    db_->conn().execute(QStringLiteral("DROP TABLE SEMAFT"));
    EXPECT_THROW(ZamkniZaznam(QStringLiteral("PODN"), 1, true), platform::AppError);
    EXPECT_THROW(ZamkniTabulku(QStringLiteral("PODN"), true), platform::AppError);
    EXPECT_FALSE(ZamkniZaznam(QStringLiteral("PODN"), 1, false));
    EXPECT_FALSE(ZamkniTabulku(QStringLiteral("PODN"), false));

    ConnGlob.reset();
    EXPECT_THROW(ZamkniZaznam(QStringLiteral("PODN"), 1, true), platform::AppError);
    EXPECT_FALSE(ZamkniZaznam(QStringLiteral("PODN"), 1, false));
}

// A refused take inside the caller's transaction leaves the transaction usable.
TEST_P(ZamkyTest, RefusedTakeInsideATransaction) {
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 3, true));
    ASSERT_TRUE(ZamkniTabulku(QStringLiteral("PODN"), true));
    {
        platform::db::Transaction t(*ConnGlob);
        EXPECT_FALSE(ZamkniZaznam(QStringLiteral("PODN"), 3, true));
        EXPECT_FALSE(ZamkniTabulku(QStringLiteral("PODN"), true));
        EXPECT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 4, true));
        EXPECT_TRUE(ZamkniTabulku(QStringLiteral("ROZH"), false));
        t.commit();
    }
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 2);
    EXPECT_EQ(Priznak(QStringLiteral("ROZH")), QStringLiteral("false"));
}

// A release that fails inside the caller's transaction says so and leaves the transaction usable.
TEST_P(ZamkyTest, FailedReleaseInsideATransactionLeavesItUsable) {
    ConnGlob->execute(QStringLiteral("DROP TABLE SEMAFR"));
    {
        platform::db::Transaction t(*ConnGlob);
        EXPECT_FALSE(ZamkniZaznam(QStringLiteral("PODN"), 3, false));
        ConnGlob->execute(
            QStringLiteral("INSERT INTO CISELNIK (KOD, TEXT) VALUES ('A1', 'Kolaudácia')"));
        t.commit();
    }
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM CISELNIK")), 1);
}

// A save killed between its table lock and its data leaves no lock: the lock lives inside the
// save's transaction, which dies with the process.
TEST_P(ZamkyTest, SaveKilledAfterItsTableLockLeavesNoLock) {
    const QString worker = testing_support::workerProgram();
    ASSERT_FALSE(worker.isEmpty()) << "OZAR_WORKER not set";
    QProcess ukladanie;
    ukladanie.start(worker, {QStringLiteral("locks-save-hang"),
                             platform::db::providerName(GetParam()), db_->path()});
    ASSERT_TRUE(ukladanie.waitForStarted(10000));
    ASSERT_EQ(testing_support::nextLine(ukladanie, 30000), QStringLiteral("LOCKED"))
        << ukladanie.readAllStandardError().toStdString();
    ukladanie.kill();
    ASSERT_TRUE(ukladanie.waitForFinished(10000));

    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT WHERE XLOCK = TRUE")), 0);
    // The next save takes the lock at once.
    bool zapisane = false;
    const auto vysledok = UlozPodZamkom(
        QStringLiteral("PODN"), std::nullopt,
        [&](platform::db::Connection& c) {
            c.execute(QStringLiteral("INSERT INTO PODN (FIRMA, STAV) VALUES ('Nová', '1')"));
            return zapisane = true;
        },
        [](int) { return false; });
    EXPECT_EQ(vysledok, std::optional<bool>(true));
    EXPECT_TRUE(zapisane);
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM PODN")), 1);
    EXPECT_EQ(Priznak(QStringLiteral("PODN")), QStringLiteral("false"));
}

// The save's locks: the table lock only inside the transaction, the edit's record lock released
// with a confirmed save and kept with a refused one; a flag left set outside a save asks the
// caller whether to try again.
TEST_P(ZamkyTest, SaveHoldsItsTableLockOnlyInsideItsTransaction) {
    const auto uloz = [&](bool potvrdit, const std::optional<ZamokZaznamu>& zaznam) {
        return UlozPodZamkom(
            QStringLiteral("PODN"), zaznam,
            [&](platform::db::Connection&) {
                EXPECT_EQ(Priznak(QStringLiteral("PODN")), QStringLiteral("none"))
                    << "the flag is seen outside the save";
                return potvrdit;
            },
            [](int) { return false; });
    };
    ASSERT_TRUE(ZamkniZaznam(QStringLiteral("PODN"), 7, true));
    EXPECT_EQ(uloz(false, ZamokZaznamu{QStringLiteral("PODN"), 7}), std::optional<bool>(false));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 1);
    EXPECT_EQ(uloz(true, ZamokZaznamu{QStringLiteral("PODN"), 7}), std::optional<bool>(true));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 0);
    EXPECT_EQ(Priznak(QStringLiteral("PODN")), QStringLiteral("false"));  // the row stays

    db_->conn().execute(QStringLiteral("UPDATE SEMAFT SET XLOCK = TRUE"));
    QList<int> pokusy;
    const auto vysledok = UlozPodZamkom(
        QStringLiteral("PODN"), std::nullopt, [](platform::db::Connection&) { return true; },
        [&](int pokus) {
            pokusy << pokus;
            if (pokus == 2) db_->conn().execute(QStringLiteral("UPDATE SEMAFT SET XLOCK = FALSE"));
            return pokus < 5;
        });
    EXPECT_EQ(vysledok, std::optional<bool>(true));
    EXPECT_EQ(pokusy, (QList<int>{1, 2}));
    EXPECT_EQ(Priznak(QStringLiteral("PODN")), QStringLiteral("false"));
}

// Eight workstations take the same lock at the same moment, round after round: exactly one
// wins each round and none fails.
void Preteky(const TestDb& db, const QString& rezim) {
    constexpr int kProcesy = 8;
    constexpr int kKola = 40;
    constexpr int kKrokMs = 25;
    const QString worker = testing_support::workerProgram();
    ASSERT_FALSE(worker.isEmpty()) << "OZAR_WORKER not set";

    std::vector<std::unique_ptr<QProcess>> procesy;
    for (int i = 0; i < kProcesy; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(worker, {QStringLiteral("locks-race"), platform::db::providerName(db.provider()),
                          db.path(), rezim, QString::number(kKola), QString::number(kKrokMs)});
        procesy.push_back(std::move(p));
    }
    // Barrier: every process connected, then one start time for all.
    for (auto& p : procesy) {
        ASSERT_TRUE(p->waitForStarted(10000));
        ASSERT_EQ(testing_support::nextLine(*p, 20000), QStringLiteral("READY"))
            << p->readAllStandardError().toStdString();
    }
    const QByteArray start = QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 200) + '\n';
    for (auto& p : procesy) {
        p->write(start);
        ASSERT_TRUE(p->waitForBytesWritten(5000));  // QProcess writes only from its event loop
        p->closeWriteChannel();
    }

    std::vector<int> vitazi(kKola, 0);
    for (auto& p : procesy) {
        ASSERT_TRUE(p->waitForFinished(60000));
        const QString vystup = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0)
            << vystup.toStdString() << p->readAllStandardError().toStdString();
        const QStringList riadky = vystup.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(riadky.size(), kKola) << vystup.toStdString();
        for (const QString& riadok : riadky) {
            const QStringList casti = riadok.split(u' ');
            ASSERT_EQ(casti.size(), 2) << riadok.toStdString();
            vitazi.at(casti[0].toInt()) += casti[1].toInt();
        }
    }
    for (int kolo = 0; kolo < kKola; ++kolo) EXPECT_EQ(vitazi[kolo], 1) << "round " << kolo;
}

TEST_P(ZamkyTest, RecordLockRace) {
    Preteky(*db_, QStringLiteral("zaznam"));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFR")), 40);
}

TEST_P(ZamkyTest, TableLockRaceWithoutRow) {
    Preteky(*db_, QStringLiteral("tabulka-nova"));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT WHERE XLOCK = TRUE")), 40);
}

TEST_P(ZamkyTest, TableLockRaceWithUnlockedRow) {
    for (int kolo = 0; kolo < 40; ++kolo)
        ASSERT_TRUE(ZamkniTabulku(QStringLiteral("E%1").arg(kolo), false));
    Preteky(*db_, QStringLiteral("tabulka"));
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT WHERE XLOCK = TRUE")), 40);
    EXPECT_EQ(Pocet(QStringLiteral("SELECT COUNT(*) FROM SEMAFT")), 40);
}

OZAR_ON_BOTH_ENGINES(ZamkyTest);

}  // namespace
