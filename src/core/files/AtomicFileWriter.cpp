#include "core/files/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace plandera {
namespace {

// The permissions of a new file: 0666 less the process's umask.
unsigned NewFilePermissions() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666u & ~static_cast<unsigned>(mask);
}

// Writes every byte, going on after interruptions and short writes.
int WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    if (n == 0) {
      return EIO;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

// Syncs the folder so that the rename itself survives a crash.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, size_t bufferSize)
    : target_(std::move(target)), capacity_(bufferSize > 0 ? bufferSize : 1) {
  std::error_code ec;
  // Saving over a link writes the file it points to, not a new file in the link's place.
  if (std::filesystem::is_symlink(target_, ec)) {
    auto resolved = std::filesystem::canonical(target_, ec);
    if (!ec) {
      target_ = resolved;
    }
  }
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      openError_ = EISDIR;
      return;
    }
    // A file the user may not write stays as it is, as if it could not be opened for writing.
    if (::access(target_.c_str(), W_OK) != 0) {
      openError_ = errno;
      return;
    }
    mode_ = static_cast<int>(st.st_mode & 07777);
  }
  std::filesystem::path folder = target_.parent_path();
  // The temporary name stays within the longest name a folder entry may have.
  std::string stem = target_.filename().string().substr(0, 200);
  std::string pattern = (folder / ("." + stem + ".XXXXXX")).string();
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    openError_ = errno;
    return;
  }
  fd_ = fd;
  temp_ = pattern;
  buffer_ = std::make_unique_for_overwrite<uint8_t[]>(capacity_);
}

AtomicFileWriter::~AtomicFileWriter() {
  Discard();
}

void AtomicFileWriter::Discard() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

int AtomicFileWriter::Flush() {
  if (used_ == 0) {
    return 0;
  }
  int err = WriteAll(fd_, buffer_.get(), used_);
  if (err != 0) {
    // Keep the temporary file at whole writes: what did not fit is dropped.
    if (::ftruncate(fd_, static_cast<off_t>(flushed_)) == 0) {
      ::lseek(fd_, static_cast<off_t>(flushed_), SEEK_SET);
    }
    lost_ += pendingWrites_;
  } else {
    flushed_ += used_;
  }
  used_ = 0;
  pendingWrites_ = 0;
  return err;
}

int AtomicFileWriter::Write(const void* data, size_t size) {
  if (fd_ < 0) {
    return openError_ != 0 ? openError_ : EBADF;
  }
  if (used_ + size > capacity_) {
    if (int err = Flush(); err != 0) {
      return err;
    }
  }
  if (size > capacity_) {
    int err = WriteAll(fd_, static_cast<const uint8_t*>(data), size);
    if (err != 0) {
      if (::ftruncate(fd_, static_cast<off_t>(flushed_)) == 0) {
        ::lseek(fd_, static_cast<off_t>(flushed_), SEEK_SET);
      }
      return err;
    }
    flushed_ += size;
    return 0;
  }
  std::memcpy(buffer_.get() + used_, data, size);
  used_ += size;
  ++pendingWrites_;
  return 0;
}

int AtomicFileWriter::Commit() {
  if (fd_ < 0) {
    return openError_ != 0 ? openError_ : EBADF;
  }
  int err = Flush();
  if (err == 0) {
    unsigned mode = mode_ >= 0 ? static_cast<unsigned>(mode_) : NewFilePermissions();
    ::fchmod(fd_, static_cast<mode_t>(mode));
    if (::fsync(fd_) != 0) {
      err = errno;
    }
  }
  if (::close(fd_) != 0 && err == 0) {
    err = errno;
  }
  fd_ = -1;
  if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) {
    err = errno;
  }
  if (err != 0) {
    Discard();
    return err;
  }
  temp_.clear();
  SyncFolder(target_.parent_path());
  return 0;
}

int CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    return errno;
  }
  struct stat st {};
  ::fstat(in, &st);
  AtomicFileWriter writer(to);
  if (!writer.ok()) {
    ::close(in);
    return writer.error();
  }
  writer.SetPermissions((st.st_mode & 07777) | S_IRUSR | S_IWUSR);
  std::vector<uint8_t> chunk(1 << 20);
  int err = 0;
  for (;;) {
    ssize_t n = ::read(in, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      err = errno;
      break;
    }
    if (n == 0) {
      break;
    }
    if ((err = writer.Write(chunk.data(), static_cast<size_t>(n))) != 0) {
      break;
    }
  }
  ::close(in);
  return err != 0 ? err : writer.Commit();
}

}  // namespace plandera
