#pragma once

// A workstation in a separate process (the worker's "detail" command) driving the detail windows.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <memory>
#include <utility>

#include "support/TestDb.h"
#include "support/WorkerProcess.h"

namespace testing_support {

class Stanica {
public:
    explicit Stanica(const TestDb& db) {
        proces_.start(workerProgram(), {QStringLiteral("detail"),
                                        platform::db::providerName(db.provider()), db.path()});
        started_ =
            proces_.waitForStarted(10000) && nextLine(proces_, 20000) == QLatin1String("READY");
    }
    ~Stanica() {
        if (proces_.state() != QProcess::NotRunning) {
            proces_.write("quit\n");
            proces_.waitForBytesWritten(2000);
            if (!proces_.waitForFinished(5000)) proces_.kill();
            proces_.waitForFinished(2000);
        }
    }
    bool started() const { return started_; }

    // Sends one command and returns the lines printed before its "OK".
    QStringList operator()(const QString& prikaz) { return Posli(prikaz); }
    QStringList Posli(const QString& prikaz) {
        proces_.write((prikaz + QLatin1Char('\n')).toUtf8());
        proces_.waitForBytesWritten(5000);
        QStringList riadky;
        for (;;) {
            const QString riadok = nextLine(proces_, 30000);
            if (riadok.isNull() || riadok == QLatin1String("OK")) break;
            riadky << riadok;
        }
        return riadky;
    }
    // The value of a control of the open window.
    QString Hodnota(const QString& meno) {
        for (const QString& r : Posli(QStringLiteral("get ") + meno))
            if (r.startsWith(QLatin1String("VAL "))) return r.mid(4);
        return QStringLiteral("<none>");
    }
    // Sends a whole script (ending in "quit") without waiting for its replies, so that several
    // workstations run theirs side by side; Vystup reads what it printed once it has ended.
    void PosliSkript(const QByteArray& skript) {
        proces_.write(skript);
        proces_.waitForBytesWritten(5000);
    }
    // Waits until the workstation prints this line; the lines read meanwhile stay for Vystup.
    bool CakajNa(const QString& riadok, int ms) {
        return waitForLine(proces_, riadok, &precitane_, ms);
    }
    // Every non-empty line the workstation printed and nobody read yet.
    QStringList Vystup() {
        QStringList riadky = std::exchange(precitane_, {});
        riadky +=
            QString::fromUtf8(proces_.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        riadky.removeAll(QString());
        return riadky;
    }
    QProcess& proces() { return proces_; }

private:
    QProcess proces_;
    bool started_ = false;
    QStringList precitane_;
};

// The lines of a reply that start with a prefix.
inline QStringList SRiadkami(const QStringList& riadky, const QString& zaciatok) {
    QStringList vysledok;
    for (const QString& r : riadky)
        if (r.startsWith(zaciatok)) vysledok << r;
    return vysledok;
}

}  // namespace testing_support
