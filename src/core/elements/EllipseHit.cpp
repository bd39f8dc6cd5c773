#include "core/elements/EllipseHit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/elements/HitGeometry.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

constexpr double kBandPixels = 4.0;

// Whether (u, v) lies inside (or, when strict, strictly inside) the axis-aligned ellipse of
// radii (a, b) about the origin.
bool InsideEllipse(double u, double v, double a, double b, bool strict) {
  const double q = (u / a) * (u / a) + (v / b) * (v / b);
  return strict ? q < 1.0 : q <= 1.0;
}

}  // namespace

bool HitEllipseElement(const TPlnRec& rec, const THitPoint& at) {
  const double rx = std::fabs(static_cast<double>(rec.Pt(0).X));
  const double ry = std::fabs(static_cast<double>(rec.Pt(0).Y));
  const double band = kBandPixels * static_cast<double>(at.zoom);
  const double wx = static_cast<double>(at.planX) - rec.BegPt.X;
  const double wy = static_cast<double>(at.planY) - rec.BegPt.Y;
  // The outline is the centre plus M·(rx cos t, ry sin t) with M = [[c, s], [−s, c]], c and s
  // the cosine and sine of (360 − angle)°; M's transpose takes the point back.
  const double radians = (360.0 - static_cast<double>(rec.Pt(1).X % 360)) * std::numbers::pi / 180.0;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const double u = c * wx - s * wy;
  const double v = s * wx + c * wy;
  if (!InsideEllipse(u, v, rx + band, ry + band, false)) {
    return false;
  }
  const double innerX = rx - band;
  const double innerY = ry - band;
  if (innerX <= 0.0 || innerY <= 0.0) {
    return true;
  }
  return !InsideEllipse(u, v, innerX, innerY, true);
}

std::optional<TBox> EllipseHitRegion(const TPlnRec& rec, const THitView& view) {
  const int64_t zoom = ZoomAtLeastOne(view.extent.zoom);
  const int64_t radius = std::max(std::llabs(int64_t{rec.Pt(0).X}), std::llabs(int64_t{rec.Pt(0).Y}));
  const int64_t reach = radius + static_cast<int64_t>(kBandPixels) * zoom + 2 * zoom;
  const TPoint32 centre[1] = {rec.BegPt};
  return WidenBox(BoxOfPoints(centre), reach);
}

}  // namespace plandera
