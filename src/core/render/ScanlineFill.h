#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/render/PixelGeometry.h"

namespace plandera {

// One horizontal run of pixels a flood fill covers: x from x0 up to, not including, x1.
struct FillRun {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
  friend bool operator==(const FillRun&, const FillRun&) = default;
};

// The runs of the 4-connected area around `seed` whose pixels `fillable(x, y)`
// accepts, searched only inside `bounds` (the bitmap, cut to the clip): the
// fill stops at the bounds as it stops at a border. Memory and time grow with
// the bounds' area, never beyond; a seed outside or not fillable gives no runs.
template <typename Fillable>
std::vector<FillRun> ScanlineFill(const PixelRect& bounds, PixelPoint seed, Fillable&& fillable) {
  std::vector<FillRun> runs;
  if (bounds.IsEmpty() || seed.x < bounds.left || seed.x >= bounds.right || seed.y < bounds.top ||
      seed.y >= bounds.bottom) {
    return runs;
  }
  const std::size_t width = static_cast<std::size_t>(bounds.Width());
  std::vector<std::uint8_t> done(width * static_cast<std::size_t>(bounds.Height()), 0);
  auto index = [&](int x, int y) {
    return static_cast<std::size_t>(y - bounds.top) * width + static_cast<std::size_t>(x - bounds.left);
  };
  auto open = [&](int x, int y) { return done[index(x, y)] == 0 && fillable(x, y); };

  std::vector<PixelPoint> stack{seed};
  while (!stack.empty()) {
    const PixelPoint p = stack.back();
    stack.pop_back();
    if (!open(p.x, p.y)) {
      continue;
    }
    int x0 = p.x;
    while (x0 > bounds.left && open(x0 - 1, p.y)) {
      --x0;
    }
    int x1 = p.x + 1;
    while (x1 < bounds.right && open(x1, p.y)) {
      ++x1;
    }
    for (int x = x0; x < x1; ++x) {
      done[index(x, p.y)] = 1;
    }
    runs.push_back({p.y, x0, x1});
    for (const int y : {p.y - 1, p.y + 1}) {
      if (y < bounds.top || y >= bounds.bottom) {
        continue;
      }
      bool inSegment = false;
      for (int x = x0; x < x1; ++x) {
        const bool o = open(x, y);
        if (o && !inSegment) {
          stack.push_back({x, y});
        }
        inSegment = o;
      }
    }
  }
  return runs;
}

}  // namespace plandera
