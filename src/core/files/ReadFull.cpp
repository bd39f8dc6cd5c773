/*
 * Loops on read(2) until size bytes arrive, the file ends or a real error occurs, retrying after
 * EINTR.
 */
#include "core/files/ReadFull.h"

#include <unistd.h>

#include <cerrno>

namespace plandera {

ssize_t ReadFull(int fd, uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return -errno;
    }
    // End of file returns the shorter count read so far.
    if (n == 0) {
      break;
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace plandera
