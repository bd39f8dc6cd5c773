#pragma once

#include <cstdint>
#include <span>

#include "core/elements/Box.h"
#include "core/elements/ElementHits.h"
#include "core/model/PlnRec.h"

namespace plandera {

// A point of hit-test arithmetic: pixels or plan units, in doubles so that no record
// value overflows (every 32-bit value and its products stay exact enough).
struct THitXY {
  double x = 0;
  double y = 0;
};

// A plan point in bitmap pixels: each coordinate div zoom (truncating toward zero).
THitXY PixelOf(TPoint32 p, int64_t zoom);
// The point asked about, in pixels (view origin added).
inline THitXY PixelOf(const THitPoint& at) {
  return {static_cast<double>(at.x), static_cast<double>(at.y)};
}

// Whether p is near the segment a→b within t: the segment is at least 1 long, the foot of
// the perpendicular from p lies on it (projection parameter 0 … 1), and that foot, each
// coordinate rounded, differs from p by at most t in x and in y.
bool NearSegment(THitXY a, THitXY b, THitXY p, double t);

// Whether p is near one edge of the closed polygon (the last point back to the first).
bool NearClosedOutline(std::span<const THitXY> points, THitXY p, double t);

// A plan-unit box widened by `by` on every side, held inside the 32-bit range.
TBox WidenBox(const TBox& box, int64_t by);
// The box of points (plan units); the first starts it.
TBox BoxOfPoints(std::span<const TPoint32> points);

// How far beyond a pixel tolerance t a hit region must reach in plan units: t pixels and
// two more for the truncation of plan div zoom on either side.
inline int64_t PixelMargin(int64_t tolerance, int64_t zoom) {
  return (tolerance + 2) * zoom;
}

}  // namespace plandera
