/*
 * Rounds the range inward to whole pages and prefaults them writable in one madvise call. The
 * result is ignored, so on failure the pages simply fault in later.
 */
#include "core/model/PopulatePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older systems answer EINVAL, which is harmless
#endif

namespace plandera {

void PopulatePages(void* start, std::size_t bytes) {
  static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  // With 4096-byte pages, start 5000 and 10000 bytes, begin is 8192 and end is 12288: one page.
  const std::uintptr_t begin = (first + pageSize - 1) & ~(pageSize - 1);
  const std::uintptr_t end = (first + bytes) & ~(pageSize - 1);
  if (end > begin) {
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
  }
}

}  // namespace plandera
