#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLineRequest.h"
#include "core/figures/FigureFolders.h"

namespace plandera {

// The figure folders of a headless run, worked out from its --data-root (if any) the way the
// window works out its own.
using HeadlessFigureFolders = std::function<TFigureFolders(const std::optional<std::string>& dataRoot)>;

// Runs what the arguments ask for when it is not the window: help and version on out, a
// usage error as one line and a pointer to --help on err (exit 2), the record dump, the
// exports. Answers the exit code. Only the exports start Qt (HeadlessGuiApplication); help,
// version and the record dump need no Qt application.
// figureFolders tells the exports where the figure libraries lie, from the request's
// --data-root; it is asked only when a plan holds a figure (none given: figures draw nothing).
int RunHeadlessCommand(const CommandLineRequest& request, std::ostream& out, std::ostream& err,
                       const HeadlessFigureFolders& figureFolders = {});

// Parses the arguments (without the program's name) and runs them with RunHeadlessCommand;
// -1 when they ask for the window, which the caller then starts.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const HeadlessFigureFolders& figureFolders = {});

}  // namespace plandera
