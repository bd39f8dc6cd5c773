/*
 * Hit-tests three shape families: closed outlines, Bezier curves by their first two points, and
 * figures by a square about BegPt. Each hit function works in pixels through PixelOf. Each region
 * function gives the plan-unit box, padded by PixelMargin, outside which its hit function cannot
 * succeed.
 */
#include "core/elements/OutlineHit.h"

#include <cmath>
#include <vector>

#include "core/elements/HitGeometry.h"
#include "core/elements/ScaledPattern.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

constexpr int kOutlineTolerance = 2;
constexpr int kCurveReach = 5;
constexpr int kFigureReach = 20;

// Pattern polygons count only their outline points, not the framing words after them.
int OutlinePointCount(const TPlnRec& rec) {
  return rec.Task == dtScaledFillPoly ? PatternPolygonPointCount(rec) : rec.PointCount();
}

// The strict form leaves out the border; curves use it, while figures include the border.
bool WithinSquare(THitXY centre, THitXY p, double reach, bool strict) {
  const double dx = std::fabs(p.x - centre.x), dy = std::fabs(p.y - centre.y);
  return strict ? dx < reach && dy < reach : dx <= reach && dy <= reach;
}

TBox SquareRegion(TPoint32 centre, int64_t reachPixels, int64_t zoom) {
  const TPoint32 point[1] = {centre};
  return WidenBox(BoxOfPoints(point), PixelMargin(reachPixels, zoom));
}

}  // namespace

bool HitOutlineElement(const TPlnRec& rec, const THitPoint& at) {
  const int n = OutlinePointCount(rec);
  THitXY points[kMaxPoints];
  for (int i = 0; i < n; ++i) {
    points[i] = PixelOf(rec.AbsPt(i), at.zoom);
  }
  return NearClosedOutline(std::span<const THitXY>(points, static_cast<size_t>(n)), PixelOf(at),
                           kOutlineTolerance);
}

std::optional<TBox> OutlineHitRegion(const TPlnRec& rec, const THitView& view) {
  const int n = OutlinePointCount(rec);
  // With fewer than two points there is no region, just as the hit test then has no edge that can
  // hit.
  if (n < 2) {
    return std::nullopt;
  }
  TBoxBuilder box;
  for (int i = 0; i < n; ++i) {
    box.Add(rec.AbsPt(i));
  }
  // For example, zoom 3 pads each side by (2 + 2)·3 = 12 plan units.
  return WidenBox(box.box(), PixelMargin(kOutlineTolerance, ZoomAtLeastOne(view.extent.zoom)));
}

bool HitCurveElement(const TPlnRec& rec, const THitPoint& at) {
  const THitXY p = PixelOf(at);
  // Only the first two points are tested, each within a strict 5-pixel square.
  return WithinSquare(PixelOf(rec.AbsPt(0), at.zoom), p, kCurveReach, true) ||
         WithinSquare(PixelOf(rec.AbsPt(1), at.zoom), p, kCurveReach, true);
}

std::optional<TBox> CurveHitRegion(const TPlnRec& rec, const THitView& view) {
  const int64_t zoom = ZoomAtLeastOne(view.extent.zoom);
  const TPoint32 points[2] = {rec.AbsPt(0), rec.AbsPt(1)};
  return WidenBox(BoxOfPoints(points), PixelMargin(kCurveReach, zoom));
}

bool HitFigureElement(const TPlnRec& rec, const THitPoint& at) {
  return WithinSquare(PixelOf(rec.BegPt, at.zoom), PixelOf(at), kFigureReach, false);
}

std::optional<TBox> FigureHitRegion(const TPlnRec& rec, const THitView& view) {
  // Pads the square by (20 + 2)·zoom on each side.
  return SquareRegion(rec.BegPt, kFigureReach, ZoomAtLeastOne(view.extent.zoom));
}

}  // namespace plandera
