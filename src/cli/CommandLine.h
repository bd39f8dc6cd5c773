#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLineRequest.h"

namespace plandera {

// Runs what the arguments ask for when it is not the window: help and version on out, a
// usage error as one line and a pointer to --help on err (exit 2), the record dump, the
// exports. Answers the exit code. Only the exports start Qt (HeadlessGuiApplication); help,
// version and the record dump need no Qt application.
int RunHeadlessCommand(const CommandLineRequest& request, std::ostream& out, std::ostream& err);

// Parses the arguments (without the program's name) and runs them with RunHeadlessCommand;
// -1 when they ask for the window, which the caller then starts.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace plandera
