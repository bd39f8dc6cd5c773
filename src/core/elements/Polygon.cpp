/*
 * Builds polygon records from screen vertices, converting each to plan coordinates and storing it
 * relative to the first, so pts[0] is always (0,0).
 */
#include "core/elements/Polygon.h"

#include <algorithm>

#include "core/model/PlanCoords.h"

namespace plandera {

void TPolygonBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  std::vector<TPoint32> vertices = input.points;
  // The fallback also guarantees that front() below has an element.
  if (vertices.empty()) {
    vertices = {input.anchor, input.end};
  }
  // Vertices past kMaxPoints are dropped silently.
  size_t count = std::min<size_t>(vertices.size(), kMaxPoints);
  rec.BegPt = ScreenToPlan(vertices.front(), input.view);
  for (size_t i = 0; i < count; ++i) {
    TPoint32 p = ScreenToPlan(vertices[i], input.view);
    rec.Points.pts[i] = {SubSat(p.X, rec.BegPt.X), SubSat(p.Y, rec.BegPt.Y)};
  }
  rec.Points.numpts = static_cast<uint8_t>(count);
}

}  // namespace plandera
