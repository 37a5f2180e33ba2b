/*
 * Checks a lock that one process at a time can hold, both between processes and against a
 * SingleInstance in the test process itself. SetUp points XDG_RUNTIME_DIR at a fresh directory
 * before anything starts, so the test and its workers compete for the same lock. start() launches
 * a worker, waitForAnswer() reads its verdict, and runOnce() joins the two for a worker that is
 * expected to end by itself.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/settings/SingleInstance.h"

using platform::settings::SingleInstance;

namespace {

// Copies of the program run as separate processes of the test worker, all sharing one runtime
// directory for the lock.
class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir runtime_;
    QByteArray oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    // Process ids that TearDown kills, so that a failed assertion leaves no worker running.
    QList<qint64> strays_;

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("OZAR_WORKER")) GTEST_SKIP() << "OZAR_WORKER not set";
        ASSERT_TRUE(runtime_.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    }
    void TearDown() override {
        for (qint64 pid : strays_) ::kill(pid_t(pid), SIGKILL);
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    }

    std::unique_ptr<QProcess> start(const QStringList& args) {
        auto p = std::make_unique<QProcess>();
        p->setProgram(qEnvironmentVariable("OZAR_WORKER"));
        p->setArguments(QStringList{QStringLiteral("services-lock")} + args);
        // Copies the environment as it is now, including the directory set in SetUp.
        p->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p->start();
        return p;
    }
    // Output lines until the process prints "held" or "refused", or ends.
    QStringList waitForAnswer(QProcess& p) {
        QStringList lines;
        QElapsedTimer timer;
        timer.start();
        QByteArray buffer;
        while (timer.elapsed() < 20000) {
            while (p.canReadLine()) {
                lines << QString::fromUtf8(p.readLine()).trimmed();
                if (lines.last() == "held" || lines.last() == "refused") return lines;
            }
            // An ended process may still have unread lines, so the loop stops only when both are
            // gone.
            if (p.state() == QProcess::NotRunning && !p.canReadLine()) break;
            p.waitForReadyRead(200);
        }
        return lines;
    }
    QString runOnce() {
        auto p = start({});
        const QStringList lines = waitForAnswer(*p);
        // The worker must have ended before the next step, or it could still hold the lock that
        // step asks for.
        p->waitForFinished(10000);
        return lines.isEmpty() ? QString() : lines.last();
    }
};

}  // namespace

TEST_F(SingleInstanceTest, SecondCopyRefusedUntilFirstIsKilled) {
    auto first = start({QStringLiteral("hold")});
    ASSERT_EQ(waitForAnswer(*first).value(0), "held");
    strays_ << first->processId();

    EXPECT_EQ(runOnce(), "refused");
    SingleInstance here;
    EXPECT_FALSE(here.acquire());

    ::kill(pid_t(first->processId()), SIGKILL);  // no chance to clean up
    // The lock is tried again only after the killed holder is really gone.
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_EQ(runOnce(), "held");
    EXPECT_TRUE(here.acquire());
    EXPECT_TRUE(here.acquire());  // holding it already
    EXPECT_EQ(runOnce(), "refused");
}

TEST_F(SingleInstanceTest, ProgramStartedByTheHolderDoesNotKeepTheLock) {
    auto first = start({QStringLiteral("hold"), QStringLiteral("spawn")});
    const QStringList lines = waitForAnswer(*first);
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    ASSERT_TRUE(lines[0].startsWith("child "));
    // "child " is six characters, so "child 4711" gives 4711. Killing the holder leaves this child
    // running, hence its place in the list.
    strays_ << first->processId() << lines[0].mid(6).toLongLong();

    ::kill(pid_t(first->processId()), SIGKILL);
    ASSERT_TRUE(first->waitForFinished(10000));
    EXPECT_EQ(runOnce(), "held");  // the child still runs, but the lock was not inherited
}
