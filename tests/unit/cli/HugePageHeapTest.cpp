#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "cli/HugePageHeap.h"

namespace plandera {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedAllocator = true;
#else
constexpr bool kSanitizedAllocator = false;
#endif

// Whether the mapping holding the address may be backed by transparent huge pages, as the
// system reports it ("THPeligible"); nothing where it does not say.
std::optional<bool> HugePagesAllowedAt(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = begin <= at && at < end;
    } else if (inside && line.starts_with("THPeligible:")) {
      return line.find('1') != std::string::npos;
    }
  }
  return std::nullopt;
}

// Whether the system hands out huge pages to memory that asks for them.
bool HugePagesOnRequest() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(setting, text);
  return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

// Whether huge pages are actually handed out depends on the memory free at that moment, so the
// test checks what the reservation decides: the big block lies in memory that asked for them.
TEST(HugePageHeapTest, BigBlocksAfterTheReservationWorkAndMayUseHugePages) {
  ReserveHugePageHeap(HeadlessHeapRoom());
  ReserveHugePageHeap(HeadlessHeapRoom());  // a second call is harmless
  constexpr size_t kBytes = 24 << 20;
  auto block = std::make_unique_for_overwrite<unsigned char[]>(kBytes);
  std::memset(block.get(), 0x5A, kBytes);
  EXPECT_EQ(block[0], 0x5A);
  EXPECT_EQ(block[kBytes - 1], 0x5A);
  if (kSanitizedAllocator) {
    GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
  }
  const std::optional<bool> allowed = HugePagesAllowedAt(block.get() + kBytes / 2);
  if (!HugePagesOnRequest() || !allowed) {
    GTEST_SKIP() << "this system gives no huge pages on request";
  }
  EXPECT_TRUE(*allowed);
}

}  // namespace
}  // namespace plandera
