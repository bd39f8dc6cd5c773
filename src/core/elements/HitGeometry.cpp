/*
 * Provides the shared arithmetic of hit tests: plan points to pixels, nearness to a segment or a
 * closed outline, and plan-unit boxes padded by a margin.
 */
#include "core/elements/HitGeometry.h"

#include <cmath>

#include "core/model/PlanCoords.h"

namespace plandera {

THitXY PixelOf(TPoint32 p, int64_t zoom) {
  const int64_t z = ZoomAtLeastOne(zoom);
  // Integer division truncates toward zero. For example, X −7 at zoom 2 gives −3, not −4.
  return {static_cast<double>(int64_t{p.X} / z), static_cast<double>(int64_t{p.Y} / z)};
}

bool NearSegment(THitXY a, THitXY b, THitXY p, double t) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  // Written as a negated test so a NaN length also fails. Segments shorter than 1 never hit.
  if (!(lengthSquared >= 1.0)) {
    return false;
  }
  // The projection parameter along a→b. For example, a (0,0), b (10,0) and p (4,2) give s 0.4 and
  // foot (4,0), which hits when t is 2 or more.
  const double s = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
  if (s < 0.0 || s > 1.0) {
    return false;
  }
  // Rounded half to even, as the program's Round.
  const double footX = std::nearbyint(a.x + s * dx);
  const double footY = std::nearbyint(a.y + s * dy);
  return std::fabs(footX - p.x) <= t && std::fabs(footY - p.y) <= t;
}

bool NearClosedOutline(std::span<const THitXY> points, THitXY p, double t) {
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // Wraps the last point back to the first. A single point makes a zero-length edge that never
    // hits, and an empty span answers false.
    if (NearSegment(points[i], points[(i + 1) % n], p, t)) {
      return true;
    }
  }
  return false;
}

TBox WidenBox(const TBox& box, int64_t by) {
  return {SubSat(box.x1, by), SubSat(box.y1, by), AddSat(box.x2, by), AddSat(box.y2, by)};
}

TBox BoxOfPoints(std::span<const TPoint32> points) {
  TBoxBuilder builder;
  for (const TPoint32& p : points) {
    builder.Add(p);
  }
  return builder.box();
}

}  // namespace plandera
