#pragma once

// Reading what a worker process (tests/worker) prints, line by line.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

namespace testing_support {

// The worker program, from the environment CTest sets.
inline QString workerProgram() {
    return qEnvironmentVariable("OZAR_WORKER");
}

// The next line the worker prints, trimmed; "" when it ends or the time runs out first.
inline QString nextLine(QProcess& process, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || timer.elapsed() >= timeoutMs) return {};
        process.waitForReadyRead(100);
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Reads lines until one equals `line` (true), or the worker ends or the time runs out (false).
// Every line read is appended to `lines` when given.
inline bool waitForLine(QProcess& process, const QString& line, QStringList* lines, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        const QString got = nextLine(process, static_cast<int>(timeoutMs - timer.elapsed()));
        if (got.isNull() && !process.canReadLine()) return false;
        if (lines) lines->append(got);
        if (got == line) return true;
    }
    return false;
}

}  // namespace testing_support
