#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <QFile>
#include <QThread>
#include <cstdio>

#include "Worker.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/SingleInstance.h"
#include "platform/settings/TemporaryFiles.h"

extern char** environ;

// services-lock [hold] [spawn]: takes the single-instance lock and prints "held" or "refused".
// hold: keeps the lock until killed. spawn: first starts a child ("sleep") that outlives this
// process, prints "child <pid>", to show the lock is not inherited.
static worker::Register servicesLock("services-lock", [](const QStringList& args) {
    static platform::settings::SingleInstance instance;
    if (!instance.acquire()) {
        worker::say(QStringLiteral("refused"));
        return 1;
    }
    if (args.contains(QStringLiteral("spawn"))) {
        pid_t child = 0;
        char sleepName[] = "sleep";
        char seconds[] = "120";
        char* argv[] = {sleepName, seconds, nullptr};
        if (posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ) != 0) return 3;
        worker::say(QStringLiteral("child %1").arg(int(child)));
    }
    worker::say(QStringLiteral("held"));
    if (args.contains(QStringLiteral("hold"))) {
        for (int i = 0; i < 600; ++i) QThread::msleep(100);
    }
    return 0;
});

// ini-write FILE SECTION PREFIX N: writes the keys PREFIX0 .. PREFIX<N-1> (value = the number)
// one at a time after "GO" arrives on stdin; prints "failed <count>".
static worker::Register iniWrite("ini-write", [](const QStringList& args) {
    if (args.size() != 4) return 2;
    worker::say(QStringLiteral("READY"));
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 3;
    int failed = 0;
    const int n = args[3].toInt();
    for (int i = 0; i < n; ++i)
        if (!platform::settings::writeIni(args[1], args[2] + QString::number(i), QString::number(i),
                                          args[0]))
            ++failed;
    worker::say(QStringLiteral("failed %1").arg(failed));
    return 0;
});

// temporary TARGET [renamed]: makes a temporary file beside TARGET as an export does, with the
// engine's journal beside it, prints its path and waits to be killed (a run killed while it
// writes). renamed: instead gives the file TARGET's name as a finished export does, and is
// killed before it takes the file off the list.
static worker::Register temporary("temporary", [](const QStringList& args) {
    if (args.isEmpty()) return 2;
    const QString path = platform::settings::createTemporaryBeside(args[0]);
    if (path.isEmpty()) return 3;
    if (args.contains(QStringLiteral("renamed"))) {
        if (std::rename(QFile::encodeName(path).constData(),
                        QFile::encodeName(args[0]).constData()) != 0)
            return 3;
    } else {
        QFile journal(path + QStringLiteral("-journal"));
        if (!journal.open(QIODevice::WriteOnly)) return 3;
    }
    worker::say(path);
    worker::waitToBeKilled();
});
