// Several processes on one register: each reads back its own new ids; a second SQLite
// writer waits for the first instead of failing.
#include <QElapsedTimer>
#include <QProcess>
#include <set>

#include "DbTestCommon.h"
#include "support/WorkerProcess.h"

namespace dbtest {
namespace {

using testing_support::waitForLine;
using testing_support::workerProgram;

// Adds one precondition to DbTest: a worker program must be named, since the second process of the
// race is that program.
class Concurrency : public DbTest {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, so DbTest::SetUp is not reached and the test body is
        // not run.
        if (workerProgram().isEmpty()) GTEST_SKIP() << "OZAR_WORKER not set";
        DbTest::SetUp();
    }
};

TEST_P(Concurrency, EachProcessReadsBackItsOwnNewIds) {
    constexpr int kRows = 150;
    QProcess worker;
    worker.start(workerProgram(),
                 {QStringLiteral("db-insert-loop"), platform::db::providerName(provider()),
                  db_->path(), QString::number(kRows)});
    QStringList output;
    // The inserts below start after READY, so the two loops overlap instead of running one after
    // the other while the worker is still starting.
    ASSERT_TRUE(waitForLine(worker, QStringLiteral("READY"), &output, 30000))
        << qPrintable(output.join(u'\n') + QString::fromUtf8(worker.readAllStandardError()));

    std::set<qint64> ids;
    for (int i = 0; i < kRows; ++i) {
        const QString tag = QStringLiteral("main-%1").arg(i);
        const qint64 id = conn().insert(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"),
                                        {tag}, QStringLiteral("IDPODN"));
        // The row is looked up by the id just returned. Had insert handed back an id made by the
        // worker, FIRMA would hold another text than this tag.
        const auto rs =
            conn().query(QStringLiteral("SELECT FIRMA FROM PODN WHERE IDPODN = ?"), {id});
        ASSERT_EQ(rs.recordCount(), 1);
        ASSERT_EQ(rs.text(0, QStringLiteral("FIRMA")), tag);
        ids.insert(id);
    }
    ASSERT_TRUE(worker.waitForFinished(120000));
    EXPECT_EQ(worker.exitCode(), 0) << qPrintable(QString::fromUtf8(worker.readAllStandardError()));
    while (worker.canReadLine()) output << QString::fromUtf8(worker.readLine()).trimmed();
    int workerIds = 0;
    for (const QString& line : output) {
        bool ok = false;
        const qint64 id = line.toLongLong(&ok);
        // READY and other lines that are no number are passed over; the ids are what is left.
        if (!ok) continue;
        ++workerIds;
        // The set already holds this process's ids, so a false second shows an id given twice,
        // within the worker or across both processes.
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
    }
    EXPECT_EQ(workerIds, kRows);
    EXPECT_EQ(conn().query(QStringLiteral("SELECT IDPODN FROM PODN")).recordCount(), 2 * kRows);
}

OZAR_ON_BOTH_ENGINES(Concurrency);

TEST(SqliteBusy, SecondWriterWaitsForTheFirstInsteadOfFailing) {
    if (workerProgram().isEmpty()) GTEST_SKIP() << "OZAR_WORKER not set";
    TestDb db(Provider::SQLite);
    QProcess worker;
    worker.start(workerProgram(), {QStringLiteral("db-hold-write"), QStringLiteral("SQLite"),
                                   db.path(), QStringLiteral("1500")});
    QStringList output;
    // LOCKED means the worker is in its write. Without this wait the inserts below could get in
    // first and meet no lock.
    ASSERT_TRUE(waitForLine(worker, QStringLiteral("LOCKED"), &output, 30000))
        << qPrintable(output.join(u'\n') + QString::fromUtf8(worker.readAllStandardError()));

    // A connection that runs out of patience gets a "busy" error, not a wrong answer.
    auto impatient = db.connect();
    impatient->execute(QStringLiteral("PRAGMA busy_timeout=50"));
    EXPECT_EQ(errorOf([&] {
                  impatient->execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('x')"));
              }),
              platform::db::DB_E_BUSY);

    QElapsedTimer timer;
    timer.start();
    // Reading is never blocked by the writer (WAL) and does not see its open work.
    EXPECT_EQ(db.conn().query(QStringLiteral("SELECT * FROM PODN")).recordCount(), 0);
    const qint64 id = db.conn().insert(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES (?)"),
                                       {QStringLiteral("čakal")}, QStringLiteral("IDPODN"));
    // The timer started after the impatient attempt, so the half second was spent by this
    // connection waiting for the worker.
    EXPECT_GE(timer.elapsed(), 500);
    EXPECT_GT(id, 0);
    ASSERT_TRUE(worker.waitForFinished(30000));
    EXPECT_EQ(worker.exitCode(), 0);
    // One row from the worker and one from this test; the refused 'x' left none.
    EXPECT_EQ(db.conn().query(QStringLiteral("SELECT * FROM PODN")).recordCount(), 2);
}

}  // namespace
}  // namespace dbtest
