#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace plandera {

// Reads up to size bytes from a file descriptor, going on after interruptions and short
// reads until the size or the end of the file; answers the count read, or -errno.
ssize_t ReadFull(int fd, uint8_t* data, size_t size);

}  // namespace plandera
