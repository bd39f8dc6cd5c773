#pragma once

#include <optional>

#include "core/model/PlnRec.h"

namespace plandera {

// The circle of an arc and the part of it the arc covers.
struct TArcGeometry {
  double cx = 0;
  double cy = 0;
  double r = 0;
  double startDeg = 0;  // the arc runs counter-clockwise (on the screen) from start …
  double endDeg = 0;    // … to end; both in 0 … 360
};

// Finds the arc through three points: from the first end to the second end
// passing through the third (drag) point. Angles follow the screen convention
// (0° right, counter-clockwise, y down). Three points on one line, or two
// equal points, give no arc.
class TArcCalculator {
 public:
  static std::optional<TArcGeometry> Compute(TPoint32 firstEnd, TPoint32 secondEnd, TPoint32 drag);
};

}  // namespace plandera
