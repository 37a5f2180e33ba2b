#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <string>

// Commands of the test worker: a separate process that tests start to play another
// workstation. A command gets its arguments (after the command name), prints its results on
// stdout and returns the process exit code.
namespace worker {

using Command = std::function<int(const QStringList& args)>;

std::map<std::string, Command>& commands();

struct Register {
    Register(const char* name, Command command) { commands()[name] = std::move(command); }
};

}  // namespace worker
