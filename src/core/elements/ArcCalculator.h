#pragma once

#include <optional>

#include "core/model/PlnRec.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

class TSurface;

// A point with a fractional part: a plan point as it lands between the pixels of a zoom.
struct TArcPointD {
  double x = 0;
  double y = 0;
};

// The circle of an arc and the part of it the arc covers, all in doubles (no whole
// degrees): the arc runs counter-clockwise on the screen (y down) from the start
// radial point to the end radial point, and those are the two ends themselves, so an
// arc meets the lines drawn to its ends.
struct TArcGeometry {
  double cx = 0;
  double cy = 0;
  double r = 0;
  double startDeg = 0;  // the angle of the start radial point, 0 … 360
  double endDeg = 0;    // the angle of the end radial point, 0 … 360
  // True when the sweep runs from the second end to the first (the first end is the end
  // radial point).
  bool reversed = false;

  // The counter-clockwise sweep from start to end, 0 … 360.
  double SweepDegrees() const;
};

// What drawing an arc came to.
enum class TArcOutcome {
  Drawn,
  NoCircle,     // the points are on one line, or two of them coincide: nothing drawn
  BeyondLimit,  // centre or radius beyond kArcCoordinateLimit: nothing drawn
  TooSmall,     // both ends on one pixel and the arc far from a full circle: nothing drawn
};

// Arcs whose centre (device pixels) or radius exceed this are not drawn; while
// printing they are counted and reported.
inline constexpr double kArcCoordinateLimit = 16777216.0;  // 2^24

// Finds the arc through three points: from the first end to the second end passing
// through the third (drag) point. The same computation serves the extents (plan
// units), the renderer and the arc tool (pixels). Three points on one line, or two
// equal points, give no arc.
class TArcCalculator {
 public:
  static std::optional<TArcGeometry> Compute(TPoint32 firstEnd, TPoint32 secondEnd, TPoint32 drag);
  static std::optional<TArcGeometry> ComputeExact(TArcPointD firstEnd, TArcPointD secondEnd, TArcPointD drag);

  // Draws the arc through three pixels with the surface's pen: computes, then draws
  // the arc of the circle's box from one end to the other when it is within the limit.
  static TArcOutcome Draw(TSurface& surface, PixelPoint firstEnd, PixelPoint secondEnd, PixelPoint drag);

  // The same for ends that are pixels and exact positions both: the arc ends on the
  // pixels (where lines to the same plan points end); the exact positions decide when the
  // pixels alone give no circle (ends on one pixel at a small zoom): a nearly full circle
  // is drawn whole, anything else is too small to show.
  static TArcOutcome Draw(TSurface& surface, const PixelPoint (&pixels)[3], const TArcPointD (&exact)[3]);

  // Draws a computed arc between the given radial points (the ends, in the order of
  // the geometry's sweep); equal radial points draw the whole circle.
  static TArcOutcome DrawGeometry(TSurface& surface, const TArcGeometry& g, PixelPoint start, PixelPoint end);
};

}  // namespace plandera
