#pragma once

#include <string>

namespace plandera {

// The program's full usage, printed by -h/--help: the window start, every headless command,
// the options, the exit codes and the environment. The manual page follows this text.
std::string UsageText();

// The line -v/--version prints: "plandera " and the version set in CMake.
std::string VersionText();

}  // namespace plandera
