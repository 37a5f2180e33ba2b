#pragma once

#include <unistd.h>

#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

// Commands of the test worker: a separate process that tests start to play another
// workstation. A command gets its arguments (after the command name), prints its results on
// stdout and returns the process exit code.
namespace worker {

using Command = std::function<int(const QStringList& args)>;

std::map<std::string, Command>& commands();

// Prints one line on stdout at once, so that the test reading it is not kept waiting.
inline void say(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Blocks until a signal ends the process: a workstation that the test kills while it works.
[[noreturn]] inline void waitToBeKilled() {
    for (;;) pause();
}

struct Register {
    Register(const char* name, Command command) { commands()[name] = std::move(command); }
};

}  // namespace worker
