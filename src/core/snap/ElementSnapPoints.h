#pragma once

#include <array>
#include <cstdint>

#include "core/model/PlnRec.h"
#include "core/view/PlanPoint.h"

namespace plandera {

// The points "." may move the pointer onto, in the order they are tried, in plan units:
// lines and dimensions their two ends; an ellipse its centre; rectangles and pattern
// rectangles their four corners from BegPt round to (BegPt.X, EndPt.Y); polygons, filled
// polygons, walls and scalable filled polygons each stored vertex (BegPt + pts[i]). Other
// types have none. The count is read through the record's bounded accessors, so a damaged
// count never leaves the record.
class TElementSnapPoints {
 public:
  static constexpr int kCapacity = kMaxPoints;

  explicit TElementSnapPoints(const TPlnRec& rec);

  int count() const { return count_; }
  const PlanPoint& operator[](int i) const { return points_[static_cast<std::size_t>(i)]; }
  const PlanPoint* begin() const { return points_.data(); }
  const PlanPoint* end() const { return points_.data() + count_; }

 private:
  void Add(std::int32_t x, std::int32_t y) { points_[static_cast<std::size_t>(count_++)] = {x, y}; }

  std::array<PlanPoint, kCapacity> points_;  // only the first count_ are set
  int count_ = 0;
};

}  // namespace plandera
