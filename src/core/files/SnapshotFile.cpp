/*
 * Writes the snapshot with plain POSIX calls: open truncates any old file, the header and then the
 * record array go out through WriteAll, and the result of close is checked as well.
 */
#include "core/files/SnapshotFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace plandera {
namespace {

// Loops until every byte is out, because write may take fewer than asked; an EINTR interruption
// retries, while a result of 0 or any other error fails.
bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteSnapshotFile(const std::filesystem::path& path, const TPlnRec& header,
                       std::span<const TPlnRec> records) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    return false;
  }
  bool ok = WriteAll(fd, &header, kRecordSize) && WriteAll(fd, records.data(), records.size_bytes());
  // close runs even after a failed write, and a failing close also makes the answer false.
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace plandera
