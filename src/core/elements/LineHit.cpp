/*
 * Hit-tests line elements against the segment between their two ends. It also gives the plan-unit
 * box outside which no hit is possible.
 */
#include "core/elements/LineHit.h"

#include "core/elements/HitGeometry.h"

namespace plandera {
namespace {
constexpr int kLineTolerance = 1;
}  // namespace

bool HitLineElement(const TPlnRec& rec, const THitPoint& at) {
  return NearSegment(PixelOf(rec.BegPt, at.zoom), PixelOf(rec.EndPt, at.zoom), PixelOf(at), kLineTolerance);
}

std::optional<TBox> LineHitRegion(const TPlnRec& rec, const THitView& view) {
  const TPoint32 ends[2] = {rec.BegPt, rec.EndPt};
  // The margin is (1 + 2)·zoom, with a zoom below 1 taken as 1. For example, zoom 4 widens each
  // side by 12.
  return WidenBox(BoxOfPoints(ends),
                  PixelMargin(kLineTolerance, view.extent.zoom < 1 ? 1 : view.extent.zoom));
}

}  // namespace plandera
