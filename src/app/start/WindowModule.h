#pragma once

#include <filesystem>
#include <ostream>

#include "cli/CommandLineRequest.h"

namespace plandera {

// The window module of the program in `programFolder`: beside it (the build folder) or in the
// folder the install puts it in (libexec/plandera); an empty path when neither holds it. Only these two
// places are looked at, so nothing from outside (environment, current folder) can choose the code loaded.
std::filesystem::path FindWindowModule(const std::filesystem::path& programFolder);

// The folder of the running program, as the system reports it; empty if it cannot say.
std::filesystem::path RunningProgramFolder();

// Loads the window module and runs the window with `start`: the window's exit status, or 1 with a
// one-line message on `err` when the module is missing, damaged or of another version.
int RunWindow(int argc, char** argv, const GuiStart& start, std::ostream& err);

}  // namespace plandera
