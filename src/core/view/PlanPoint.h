#pragma once

#include <cstdint>

namespace plandera {

// A point in plan units. 64 bits, so that pixel × zoom never overflows on the way to a record.
struct PlanPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const PlanPoint&, const PlanPoint&) = default;
};

// A plan's extent in plan units (left, top, right, bottom, all inclusive). An extent of no
// elements starts with left and top at the largest integer and right and bottom at 0, so it
// is empty exactly when right < left or bottom < top.
struct PlanExtent {
  std::int64_t left = 2147483647;
  std::int64_t top = 2147483647;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  bool empty() const { return right < left || bottom < top; }
  std::int64_t width() const { return empty() ? 0 : right - left; }
  std::int64_t height() const { return empty() ? 0 : bottom - top; }
};

}  // namespace plandera
