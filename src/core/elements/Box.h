#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "core/model/PlnRec.h"

namespace plandera {

// An element's own box in plan units, corners included.
struct TBox {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const TBox&, const TBox&) = default;
};

// The box of a set of points; the first point starts it.
class TBoxBuilder {
 public:
  void Add(TPoint32 p) {
    const int32_t x = p.X, y = p.Y;
    if (empty_) {
      box_ = {x, y, x, y};
      empty_ = false;
      return;
    }
    box_.x1 = std::min(box_.x1, x);
    box_.y1 = std::min(box_.y1, y);
    box_.x2 = std::max(box_.x2, x);
    box_.y2 = std::max(box_.y2, y);
  }
  bool empty() const { return empty_; }
  const TBox& box() const { return box_; }

 private:
  TBox box_;
  bool empty_ = true;
};

// The running extent of a plan or a selection: it starts at (largest integer,
// largest integer, 0, 0), so its maxima never go below 0, and widens by union.
struct TExtent {
  int32_t minX = std::numeric_limits<int32_t>::max();
  int32_t minY = std::numeric_limits<int32_t>::max();
  int32_t maxX = 0;
  int32_t maxY = 0;

  void Widen(const TBox& box) {
    minX = std::min(minX, box.x1);
    minY = std::min(minY, box.y1);
    maxX = std::max(maxX, box.x2);
    maxY = std::max(maxY, box.y2);
  }
  // Whether no element widened it.
  bool untouched() const {
    return minX == std::numeric_limits<int32_t>::max() && minY == minX && maxX == 0 && maxY == 0;
  }
};

// Whether inner lies inside outer, borders included.
inline bool BoxInside(const TBox& inner, const TBox& outer) {
  return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 && inner.y2 <= outer.y2;
}

// Whether two boxes overlap; touching borders count.
inline bool BoxesOverlap(const TBox& a, const TBox& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

}  // namespace plandera
