#include "cli/HugePageHeap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace plandera {
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// The largest block the allocator will keep in its heap instead of mapping it on its own.
constexpr int kLargestHeapBlock = 32 << 20;
// The allocator's own default for the room added whenever the heap grows.
constexpr int kDefaultTopPad = 128 * 1024;

}  // namespace

void ReserveHugePageHeap(std::size_t bytes) {
  // Blocks of up to 32 MB (record blocks, the DXF text's blocks, bitmaps) come from the heap,
  // and freed room stays in it: mapped on their own they would fault in page by page, and a
  // batch would fault them in again for every plan.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  if (bytes < 2 * kHugePage || bytes > static_cast<std::size_t>(INT_MAX)) {
    return;
  }
  // The heap grows by the request and the top pad: one allocation larger than any room it has
  // makes it grow by `bytes` of address space, of which only the block's header is touched.
  const std::uintptr_t before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  // Volatile: an allocation freed unused may otherwise be left out altogether.
  void* volatile grow = std::malloc(static_cast<std::size_t>(kLargestHeapBlock) - 4096);
  mallopt(M_TOP_PAD, kDefaultTopPad);
  const std::uintptr_t after = reinterpret_cast<std::uintptr_t>(sbrk(0));
  std::free(grow);
  const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = after & ~(kHugePage - 1);
  if (before == static_cast<std::uintptr_t>(-1) || last <= first) {
    return;  // the heap did not grow where it was (no room, or the allocator maps instead)
  }
  madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

std::size_t HeadlessHeapRoom() {
  constexpr std::size_t kGigabyte = std::size_t{1} << 30;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) {
    return kGigabyte / 4;
  }
  return std::min(kGigabyte, static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize) / 4);
}

}  // namespace plandera
