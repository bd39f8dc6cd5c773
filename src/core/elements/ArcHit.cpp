/*
 * Hit-tests arc elements. A cheap box test in plan units runs first; then the circle through the
 * arc's three points is compared with the pointer in pixels. The region offered for coarse
 * searches is simply the arc's box.
 */
#include "core/elements/ArcHit.h"

#include <cmath>

#include "core/elements/Arc.h"
#include "core/elements/ArcCalculator.h"

namespace plandera {
namespace {
constexpr double kRingPixels = 4.0;
}  // namespace

bool HitArcElement(const TPlnRec& rec, const THitPoint& at) {
  const TBox box = ArcBox(rec);
  if (at.planX < box.x1 || at.planX > box.x2 || at.planY < box.y1 || at.planY > box.y2) {
    return false;
  }
  const auto g = TArcCalculator::Compute(rec.Pt(0), rec.Pt(1), rec.Pt(2));
  if (!g) {
    return false;
  }
  const double z = static_cast<double>(at.zoom);
  // The computed centre is relative to BegPt in plan units. Adding BegPt and dividing by zoom
  // gives pixels: e.g. cx 100, BegPt.X 300 and zoom 4 give 100.
  const double cx = (g->cx + rec.BegPt.X) / z;
  const double cy = (g->cy + rec.BegPt.Y) / z;
  const double r = g->r / z;
  const double d = std::hypot(static_cast<double>(at.x) - cx, static_cast<double>(at.y) - cy);
  return r - kRingPixels < d && d < r + kRingPixels;
}

std::optional<TBox> ArcHitRegion(const TPlnRec& rec, const THitView& /*view*/) {
  return ArcBox(rec);
}

}  // namespace plandera
