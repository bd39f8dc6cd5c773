/*
 * Builds and reads scalable pattern elements. Each builder takes a TPatternSpec from its callback,
 * lays out the shape with the rectangle or polygon code, then writes the shared pattern fields and
 * the framing pair. The pair sits in pts[4] for the rectangle and in slot 32 for the polygon.
 * PatternFraming and SetPatternFraming choose the slot by Task, so Task must already be set.
 */
#include "core/elements/ScaledPattern.h"

#include <algorithm>

#include "core/elements/Polygon.h"
#include "core/elements/Rectangle.h"
#include "core/elements/WallBuilder.h"
#include "core/model/ElementTypes.h"

namespace plandera {

int PatternPolygonPointCount(const TPlnRec& rec) {
  return std::min(rec.PointCount(), kMaxPatternPolygonPoints);
}

TPoint32 PatternFraming(const TPlnRec& rec) {
  return rec.Task == dtScaledFillPoly ? rec.Pt(kMaxPatternPolygonPoints) : rec.Pt(4);
}

void SetPatternFields(TPlnRec& rec, const TPatternSpec& spec) {
  rec.Fill.Index = spec.Code;
  rec.Fill.color = spec.FillColor;
  rec.ln.color = spec.LineColor;
  rec.ln.bkcolor = spec.Direction;
}

void SetPatternFraming(TPlnRec& rec, std::int32_t spacing, std::int32_t thickness) {
  rec.Points.pts[rec.Task == dtScaledFillPoly ? kMaxPatternPolygonPoints : 4] = {spacing, thickness};
}

void TPatternRectangleBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  // An empty callback yields the TPatternSpec defaults.
  const TPatternSpec spec = spec_ ? spec_() : TPatternSpec{};
  SetRectangleCorners(rec);
  SetPatternFields(rec, spec);
  SetPatternFraming(rec, FramingSpacingFor(spec.FrameSpacing, input.ctrl), spec.FrameThickness);
}

void TPatternPolygonBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  const TPatternSpec spec = spec_ ? spec_() : TPatternSpec{};
  TBuildInput vertices = input;
  // Trimming first keeps TPolygonBuilder, which accepts up to kMaxPoints, from writing into slot
  // 32 where the framing pair goes.
  if (vertices.points.size() > static_cast<size_t>(kMaxPatternPolygonPoints)) {
    vertices.points.resize(kMaxPatternPolygonPoints);
  }
  TPolygonBuilder().Build(rec, vertices);
  // numpts is capped again so the framing slot is never counted as a vertex.
  rec.Points.numpts = static_cast<std::uint8_t>(std::min<int>(rec.Points.numpts, kMaxPatternPolygonPoints));
  SetPatternFields(rec, spec);
  SetPatternFraming(rec, FramingSpacingFor(spec.FrameSpacing, input.ctrl), spec.FrameThickness);
}

}  // namespace plandera
