// A statement running on a worker thread's own connection is ended from another thread at once,
// on both engines; the connection refuses further work until it closes.
#include <QElapsedTimer>
#include <atomic>
#include <future>
#include <thread>

#include "DbTestCommon.h"

namespace dbtest {
namespace {

using platform::db::QueryCanceller;

// A cross join that no engine finishes before the end of the test run.
QString endlessQuery() {
    QString sql = QStringLiteral("SELECT COUNT(*) FROM PODN p0");
    QString sum = QStringLiteral("p0.IDPODN");
    for (int i = 1; i < 40; ++i) {
        sql += QStringLiteral(", PODN p%1").arg(i);
        sum += QStringLiteral(" + p%1.IDPODN").arg(i);
    }
    return sql + QStringLiteral(" WHERE ") + sum + QStringLiteral(" < 0");
}

platform::db::Confinement confinement() {
    platform::db::Confinement c;
    c.readableTables = {QStringLiteral("PODN")};
    c.postgresRole = QStringLiteral("ozar_zostavy");
    c.timeLimitMs = 600000;
    return c;
}

// Runs the endless query on a connection of its own thread, confined or not; the test gets the
// connection's canceller and, once ended, the error number and how long the end took after the
// first cancel.
class EndlessWorker {
public:
    EndlessWorker(Provider provider, const QString& path, bool confined) {
        thread_ = std::thread([=, this] {
            try {
                auto conn = Connection::open(provider, path);
                if (provider == Provider::PostgreSQL)
                    pid_ = conn->query(QStringLiteral("SELECT pg_backend_pid() AS p"))
                               .value(0, 0)
                               .toLongLong();
                canceller_.set_value(conn->canceller());
                started_ = true;
                if (confined)
                    conn->queryConfined(endlessQuery(), {}, confinement());
                else
                    conn->query(endlessQuery());
                error_ = 0;
            } catch (const AppError& e) {
                error_ = e.number();
            }
            if (clock_.isValid()) latencyMs_ = clock_.elapsed();
        });
    }
    ~EndlessWorker() { end(); }

    std::shared_ptr<QueryCanceller> canceller() { return canceller_.get_future().get(); }
    void cancel(QueryCanceller& canceller) {
        clock_.start();
        canceller.cancel();
    }
    void end() {
        if (thread_.joinable()) thread_.join();
    }
    qint64 pid() const { return pid_; }
    bool started() const { return started_; }
    int error() const { return error_; }
    qint64 latencyMs() const { return latencyMs_; }

private:
    std::promise<std::shared_ptr<QueryCanceller>> canceller_;
    std::atomic<bool> started_{false};
    std::atomic<qint64> pid_{0};
    std::atomic<int> error_{-1};
    std::atomic<qint64> latencyMs_{-1};
    QElapsedTimer clock_;
    std::thread thread_;
};

class Cancel : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped()) return;
        conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('a')"));
        conn().execute(QStringLiteral("INSERT INTO PODN (FIRMA) VALUES ('b')"));
    }
    // On the server: until the worker's statement shows as running (a generous bound only
    // against a hang).
    void waitUntilRunning(const EndlessWorker& worker) {
        QElapsedTimer bound;
        bound.start();
        if (provider() == Provider::PostgreSQL) {
            while (bound.elapsed() < 60000) {
                const auto rs = conn().query(
                    QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE pid = ? "
                                   "AND state = 'active' AND query LIKE '%p39%'"),
                    {worker.pid()});
                if (rs.value(0, 0).toInt() > 0) return;
                std::this_thread::yield();
            }
            FAIL() << "the query never ran";
        }
        while (!worker.started() && bound.elapsed() < 60000) std::this_thread::yield();
    }
};

TEST_P(Cancel, ARunningQueryEndsWithinASecondConfinedOrNot) {
    for (const bool confined : {true, false}) {
        EndlessWorker worker(provider(), db_->path(), confined);
        const auto canceller = worker.canceller();
        waitUntilRunning(worker);
        worker.cancel(*canceller);
        worker.end();
        EXPECT_EQ(worker.error(), platform::db::DB_E_CANCELED) << confined;
        EXPECT_LT(worker.latencyMs(), 1000) << confined;
        canceller->cancel();  // after the connection closed: nothing happens
    }
}

TEST_P(Cancel, ACancelBeforeTheStatementIsNotLostAndOtherConnectionsGoOn) {
    auto worker = Connection::open(provider(), db_->path());
    worker->canceller()->cancel();
    EXPECT_EQ(errorOf([&] { worker->query(QStringLiteral("SELECT COUNT(*) FROM PODN")); }),
              platform::db::DB_E_CANCELED);
    EXPECT_EQ(errorOf([&] {
                  worker->queryConfined(QStringLiteral("SELECT FIRMA FROM PODN"), {},
                                        confinement());
              }),
              platform::db::DB_E_CANCELED);
    EXPECT_EQ(errorOf([&] { worker->execute(QStringLiteral("DELETE FROM PODN")); }),
              platform::db::DB_E_CANCELED);
    // The register is unchanged and the connection of the window goes on.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT FIRMA FROM PODN")).recordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, Cancel, ::testing::Values(Provider::SQLite, Provider::PostgreSQL),
                         [](const auto& param) {
                             return testing_support::providerTestName(param.param);
                         });

}  // namespace
}  // namespace dbtest
