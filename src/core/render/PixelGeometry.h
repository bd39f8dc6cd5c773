#pragma once

#include <algorithm>
#include <climits>

namespace plandera {

// A 64-bit result brought back into int range: surface arithmetic on faulty
// coordinates saturates instead of overflowing.
constexpr int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A point on a surface, in the surface's logical pixels.
struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A rectangle on a surface; right and bottom are outside it, as with every
// surface rectangle (a rectangle from 0 to 10 covers the pixels 0 to 9).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return ClampToInt(static_cast<long long>(right) - left); }
  int Height() const { return ClampToInt(static_cast<long long>(bottom) - top); }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace plandera
