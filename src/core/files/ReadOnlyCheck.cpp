/*
 * Checks the owner-write bit of plan files and, during loading, restores it on files the current
 * user owns. An error is raised if the file stays read-only.
 */
#include "core/files/ReadOnlyCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/files/PlanFileErrors.h"

namespace plandera {

bool IsReadOnlyFile(const std::filesystem::path& path) {
  struct stat st {};
  // A file that cannot be stat'ed, a missing one included, does not count as read-only.
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

void CheckReadOnlyPlanFile(const std::filesystem::path& path, Prompter& prompter) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || (st.st_mode & S_IWUSR) != 0) {
    return;
  }
  if (st.st_uid == ::geteuid()) {
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and adds only the
    // owner-write bit.
    if (::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0) {
      prompter.Tell("Error", std::string("Error Copying File: ") + std::strerror(errno));
    }
  }
  // The check is repeated after the chmod, so a refused chmod or a file owned by someone else
  // still raises the error.
  if (IsReadOnlyFile(path)) {
    throw EReadOnlyError("error: " + path.string() + " is a read-only file");
  }
}

}  // namespace plandera
