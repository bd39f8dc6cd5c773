#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plandera {

// What a finished helper program answered.
struct CommandResult {
  int ExitCode = 0;
  std::string Output;  // what it wrote to its standard output
};

// Runs helper programs of the desktop (xdg-user-dir, update-mime-database)
// with an argument list, never through a shell, so nothing in a path or a
// name can become a command. Tests give a scripted runner.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // std::nullopt when the program could not be started (not installed).
  virtual std::optional<CommandResult> Run(const std::string& program,
                                           const std::vector<std::string>& arguments) = 0;
};

// The runner of the real program: finds the program on PATH, gives it no
// input, keeps its standard output and drops its error output.
class PosixCommandRunner : public CommandRunner {
 public:
  std::optional<CommandResult> Run(const std::string& program,
                                   const std::vector<std::string>& arguments) override;
};

}  // namespace plandera
