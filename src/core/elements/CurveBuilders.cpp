/*
 * Fills in the geometry of newly placed ellipse, arc and Bezier records and registers these
 * builders under their tool codes. Arc and Bezier convert screen marks to plan units, relative to
 * the first mark; the ellipse works from BegPt and EndPt already on the record.
 */
#include "core/elements/CurveBuilders.h"

#include <cstdlib>
#include <memory>

#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

TPoint32 Relative(TPoint32 p, TPoint32 origin) {
  // Saturating subtraction keeps a far point from wrapping the int32 offset.
  return {SubSat(p.X, origin.X), SubSat(p.Y, origin.Y)};
}

// The marks in plan units, the first becoming BegPt and the second EndPt.
void SetMarkPoints(TPlnRec& rec, const TBuildInput& input, size_t count) {
  // Callers check that count marks exist, and count is at least 3, so reading marks 0 and 1 here
  // is within range.
  rec.BegPt = ScreenToPlan(input.points[0], input.view);
  rec.EndPt = ScreenToPlan(input.points[1], input.view);
  for (size_t i = 0; i < count; ++i) {
    rec.Points.pts[i] = Relative(ScreenToPlan(input.points[i], input.view), rec.BegPt);
  }
  rec.Points.numpts = static_cast<uint8_t>(count);
}

}  // namespace

void TEllipseBuilder::Build(TPlnRec& rec, const TBuildInput& /*input*/) const {
  // Differences are taken in 64 bits and clamped, since EndPt − BegPt can exceed int32. For
  // example, BegPt (10, 40) and EndPt (4, 50) give pts[0] = (6, 10).
  const int64_t dx = std::llabs(int64_t{rec.EndPt.X} - rec.BegPt.X);
  const int64_t dy = std::llabs(int64_t{rec.EndPt.Y} - rec.BegPt.Y);
  rec.Points.pts[0] = {ClampToInt32(dx), ClampToInt32(dy)};
  rec.Points.pts[1] = {0, 0};
  rec.Points.numpts = 1;
  rec.Fill.Index = -1;
}

void TArcBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  constexpr size_t kArcMarks = 3;
  if (input.points.size() < kArcMarks) {
    return;
  }
  SetMarkPoints(rec, input, kArcMarks);
  rec.Points.pts[0] = {0, 0};
}

void TBezierBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  constexpr size_t kBezierMarks = 4;
  if (input.points.size() < kBezierMarks) {
    return;
  }
  SetMarkPoints(rec, input, kBezierMarks);
}

void RegisterCurveBuilders(TElementBuilders& builders) {
  builders.Register(dtOval, std::make_shared<TEllipseBuilder>());
  builders.Register(dtArc, std::make_shared<TArcBuilder>());
  builders.Register(dtBezier, std::make_shared<TBezierBuilder>());
}

}  // namespace plandera
