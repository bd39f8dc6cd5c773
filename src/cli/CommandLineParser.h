#pragma once

#include <string>
#include <vector>

#include "cli/CommandLineRequest.h"

namespace plandera {

// The largest --zoom: a plan spans far fewer plan units than 1200 times this.
inline constexpr int kMaxExportZoom = 65536;

// Reads the program's arguments (without the program's name) with the one parser of the
// program: options in any order, "--name value" and "--name=value", "--" before file names
// that begin with a dash. Qt's own window options (-platform, -style …) are accepted and left
// to the window. Reads nothing but the arguments (and, to refuse an output that would overwrite
// a plan, the paths' canonical forms); needs no Qt application.
CommandLineRequest ParseCommandLine(const std::vector<std::string>& args);

}  // namespace plandera
