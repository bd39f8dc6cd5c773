/*
 * Runs a helper program with posix_spawnp, with its standard output connected to a pipe. The
 * parent reads the pipe to its end and only then reaps the child. Descriptor and SpawnActions
 * release the pipe ends and the file actions on every return path.
 */
#include "core/settings/CommandRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Declared here so that posix_spawnp hands the current environment to the child.
extern char** environ;

namespace plandera {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }

 private:
  int fd_;
};

// posix_spawn file actions, released when done.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

std::string ReadAll(int fd) {
  std::string output;
  char buffer[4096];
  for (;;) {
    // Reading stops at end of file or at any error other than an interrupted call, which is
    // retried.
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      output.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return output;
    }
  }
}

}  // namespace

std::optional<CommandResult> PosixCommandRunner::Run(const std::string& program,
                                                     const std::vector<std::string>& arguments) {
  int ends[2];
  // O_CLOEXEC keeps both pipe ends out of the child; the dup2 onto descriptor 1 gives the child a
  // copy without that flag.
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    return std::nullopt;
  }
  Descriptor readEnd(ends[0]);
  Descriptor writeEnd(ends[1]);

  SpawnActions actions;
  posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // posix_spawnp needs mutable char* words ending in a null pointer, so the strings are first
  // copied into a local vector.
  std::vector<std::string> words;
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ) != 0) {
    return std::nullopt;
  }
  // The parent's write end must be closed before reading, or read never sees end of file while
  // that copy stays open.
  writeEnd.Close();
  CommandResult result;
  // All output is read before waiting, so a child that fills the pipe is not left blocked while
  // the parent waits on it.
  result.Output = ReadAll(readEnd.get());
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      return std::nullopt;
    }
  }
  // A child ended by a signal counts as no result.
  if (!WIFEXITED(status)) {
    return std::nullopt;
  }
  result.ExitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace plandera
