#pragma once

#include <vector>

#include "core/render/PixelGeometry.h"

namespace plandera {

class TSurface;

// Multi-point tools take at most this many points.
inline constexpr int kMaxMarks = 32;

// The vertex marks of the multi-point tools (TMarks): the clicked points in
// bitmap pixels, each shown as a small square drawn with the inverting pen, so
// drawing the marks again takes them off the screen.
class TMarks {
 public:
  int Count() const { return static_cast<int>(points_.size()); }
  bool Full() const { return Count() >= kMaxMarks; }
  const std::vector<PixelPoint>& points() const { return points_; }
  PixelPoint Last() const { return points_.empty() ? PixelPoint{} : points_.back(); }

  // Adds a point and draws its mark (when a surface is given); false when full.
  bool Add(PixelPoint p, TSurface* surface);
  // Moves mark `index` to p, taking its square off and drawing it again there (when a
  // surface is given); an index outside the marks changes nothing.
  void Move(int index, PixelPoint p, TSurface* surface);
  // Takes the marks off the screen (when a surface is given) and forgets them.
  void Erase(TSurface* surface);
  // Forgets the marks without drawing (the plan is about to be redrawn).
  void Clear() { points_.clear(); }
  // Draws every mark (after the plan was redrawn underneath them).
  void DrawAll(TSurface& surface) const;

  // The square of one mark: 2 pixels each side of the point.
  static void DrawMark(TSurface& surface, PixelPoint p);

 private:
  std::vector<PixelPoint> points_;
};

}  // namespace plandera
