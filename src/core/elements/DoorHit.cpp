/*
 * Tests a door for a hit near either segment from its hinge (to the latch or to the direction
 * point), and gives the box the spatial index searches for it.
 */
#include "core/elements/DoorHit.h"

#include "core/elements/HitGeometry.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {
constexpr int kDoorTolerance = 2;
}  // namespace

bool HitDoorElement(const TPlnRec& rec, const THitPoint& at) {
  const THitXY hinge = PixelOf(rec.AbsPt(0), at.zoom);
  const THitXY p = PixelOf(at);
  return NearSegment(hinge, PixelOf(rec.AbsPt(1), at.zoom), p, kDoorTolerance) ||
         NearSegment(hinge, PixelOf(rec.AbsPt(2), at.zoom), p, kDoorTolerance);
}

std::optional<TBox> DoorHitRegion(const TPlnRec& rec, const THitView& view) {
  const TPoint32 points[3] = {rec.AbsPt(0), rec.AbsPt(1), rec.AbsPt(2)};
  // The margin is the same 2-pixel tolerance, turned into plan units at the view's zoom.
  return WidenBox(BoxOfPoints(points), PixelMargin(kDoorTolerance, ZoomAtLeastOne(view.extent.zoom)));
}

}  // namespace plandera
