/*
 * Forks a child that drops root's rights, runs the body and streams its string back through a
 * pipe. The parent reads until end of file, then reaps the child and keeps the string only when
 * the child exited normally with status 0. A failed drop or a failed write ends the child with a
 * nonzero status, so both come back as std::nullopt.
 */
#include "support/Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace plandera::test {

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    return std::nullopt;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    // Only a root process switches. The group goes first, because after setuid the process is no
    // longer root and may not change its group.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(3);
    }
    const std::string answer = body();
    size_t done = 0;
    while (done < answer.size()) {
      const ssize_t n = ::write(pipeEnds[1], answer.data() + done, answer.size() - done);
      if (n <= 0 && errno != EINTR) {
        ::_exit(4);
      }
      // A write interrupted before any byte counts nothing and is tried again.
      done += n > 0 ? static_cast<size_t>(n) : 0;
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string answer;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    // Zero means every write end is closed, because the child finished or died. A read error also
    // stops here, and the exit status decides the result.
    if (n <= 0) {
      break;
    }
    answer.append(chunk, static_cast<size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return answer;
}

}  // namespace plandera::test
