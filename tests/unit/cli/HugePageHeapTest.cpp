#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "cli/HugePageHeap.h"

namespace plandera {
namespace {

// The kilobytes of this process's memory on transparent huge pages; -1 where the system does
// not say.
long AnonHugeKilobytes() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  const std::string key = "AnonHugePages:";
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with(key)) {
      return std::stol(line.substr(key.size()));
    }
  }
  return -1;
}

// Whether the system hands out huge pages to memory that asks for them.
bool HugePagesOnRequest() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string text;
  std::getline(setting, text);
  return text.find("[always]") != std::string::npos || text.find("[madvise]") != std::string::npos;
}

TEST(HugePageHeapTest, BigBlocksAfterTheReservationWorkAndLandOnHugePages) {
  ReserveHugePageHeap(HeadlessHeapRoom());
  ReserveHugePageHeap(HeadlessHeapRoom());  // a second call is harmless
  const long before = AnonHugeKilobytes();
  constexpr size_t kBytes = 24 << 20;
  auto block = std::make_unique_for_overwrite<unsigned char[]>(kBytes);
  std::memset(block.get(), 0x5A, kBytes);
  EXPECT_EQ(block[0], 0x5A);
  EXPECT_EQ(block[kBytes - 1], 0x5A);
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps no heap of its own";
#else
  if (!HugePagesOnRequest() || before < 0) {
    GTEST_SKIP() << "this system gives no huge pages on request";
  }
  // 24 MB written in the reserved range span at least ten whole 2 MB pages.
  EXPECT_GE(AnonHugeKilobytes() - before, 10 * 2048);
#endif
}

}  // namespace
}  // namespace plandera
