#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <QThread>

#include "Worker.h"
#include "platform/settings/SingleInstance.h"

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
