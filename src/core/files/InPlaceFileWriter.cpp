/*
 * Gives plan saving a way to write when the folder refuses the temporary file AtomicFileWriter
 * needs but the plan file itself is writable. OpenPlanFileSink tries the atomic writer first and
 * falls back only then, after copying the plan to the backup path. InPlaceFileWriter holds every
 * byte in memory and touches the file only in Commit, which overwrites it from the start.
 */
#include "core/files/InPlaceFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace plandera {
namespace {

bool IsPermissionError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

InPlaceFileWriter::InPlaceFileWriter(const std::filesystem::path& target) {
  // Opened without O_TRUNC, so the old content stays intact until Commit.
  fd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd_ < 0) {
    openError_ = errno;
  }
}

InPlaceFileWriter::~InPlaceFileWriter() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

int InPlaceFileWriter::Write(const void* data, size_t size) {
  if (fd_ < 0) {
    return openError_ != 0 ? openError_ : EBADF;
  }
  const auto* bytes = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), bytes, bytes + size);
  return 0;
}

int InPlaceFileWriter::Commit() {
  if (fd_ < 0) {
    return openError_ != 0 ? openError_ : EBADF;
  }
  int err = 0;
  size_t done = 0;
  while (done < bytes_.size() && err == 0) {
    const ssize_t n = ::pwrite(fd_, bytes_.data() + done, bytes_.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      err = n < 0 ? errno : EIO;
    } else {
      done += static_cast<size_t>(n);
    }
  }
  // The new content may be shorter than the old file, so the leftover tail is cut off.
  if (err == 0 && ::ftruncate(fd_, static_cast<off_t>(bytes_.size())) != 0) {
    err = errno;
  }
  if (err == 0 && ::fsync(fd_) != 0) {
    err = errno;
  }
  if (::close(fd_) != 0 && err == 0) {
    err = errno;
  }
  // Marked closed even when close failed, so the destructor does not close the descriptor again.
  fd_ = -1;
  return err;
}

bool FolderRefusesWriting(const std::filesystem::path& path, int error) {
  return IsPermissionError(error) && ::access(FolderOf(path).c_str(), W_OK) != 0;
}

std::unique_ptr<FileSink> OpenPlanFileSink(const std::filesystem::path& path, const std::filesystem::path& backup,
                                           int& error) {
  auto atomic = std::make_unique<AtomicFileWriter>(path);
  if (atomic->ok()) {
    return atomic;
  }
  error = atomic->error();
  struct stat st {};
  const bool writableFile =
      ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), W_OK) == 0;
  // The fallback applies only to an existing writable regular file in a folder that refuses
  // writing; any other failure keeps the atomic writer's error.
  if (!writableFile || !FolderRefusesWriting(path, error)) {
    return nullptr;
  }
  std::error_code ec;
  std::filesystem::create_directories(backup.parent_path(), ec);
  if (CopyFileAtomically(path, backup) != 0) {
    return nullptr;  // error still says the folder refused: the caller names it
  }
  auto inPlace = std::make_unique<InPlaceFileWriter>(path);
  if (!inPlace->ok()) {
    error = inPlace->error();
    return nullptr;
  }
  error = 0;
  return inPlace;
}

}  // namespace plandera
