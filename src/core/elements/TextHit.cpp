#include "core/elements/TextHit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

struct TTextFrame {
  THitXY corner;
  THitXY along;  // unit vector of the width side
  THitXY down;   // unit vector of the height side
  double w = 0;
  double h = 0;
};

// The unit vector of a direction in tenths of a degree; right angles are exact, so a text at
// 0, 90, 180 or 270 degrees has exact edges.
THitXY Direction(int64_t tenths) {
  switch (((tenths % 3600) + 3600) % 3600) {
    case 0:
      return {1, 0};
    case 900:
      return {0, -1};
    case 1800:
      return {-1, 0};
    case 2700:
      return {0, 1};
    default:
      break;
  }
  const double radians = static_cast<double>(tenths) / 10.0 * std::numbers::pi / 180.0;
  // 0° points right, angles grow counter-clockwise on a screen whose y grows downward.
  return {std::cos(radians), -std::sin(radians)};
}

TTextFrame FrameOf(const TPlnRec& rec, const ExtentContext& context) {
  TTextFrame f;
  f.corner = {static_cast<double>(rec.BegPt.X), static_cast<double>(rec.BegPt.Y)};
  f.w = std::fabs(static_cast<double>(rec.EndPt.X) - rec.BegPt.X);
  f.h = std::fabs(static_cast<double>(rec.EndPt.Y) - rec.BegPt.Y);
  if (!context.textsScaleWithPlan) {
    const double factor = static_cast<double>(ZoomAtLeastOne(context.zoom)) /
                          static_cast<double>(context.unitsPerInch > 0 ? context.unitsPerInch : 32);
    f.w *= factor;
    f.h *= factor;
  }
  const int64_t tenths = rec.Text.Recfont.Deg;
  f.along = Direction(tenths);
  f.down = Direction(tenths + 2700);
  return f;
}

}  // namespace

std::array<THitXY, 4> TextHitCorners(const TPlnRec& rec, const ExtentContext& context) {
  const TTextFrame f = FrameOf(rec, context);
  const THitXY c1{f.corner.x + f.w * f.along.x, f.corner.y + f.w * f.along.y};
  const THitXY c3{f.corner.x + f.h * f.down.x, f.corner.y + f.h * f.down.y};
  const THitXY c2{c1.x + f.h * f.down.x, c1.y + f.h * f.down.y};
  return {f.corner, c1, c2, c3};
}

bool HitTextElement(const TPlnRec& rec, const THitPoint& at) {
  // Never outside the region the spatial index files the text under, whatever rounding does
  // to the turned corners of a text with coordinates at the ends of the range.
  const TBox region = *TextHitRegion(rec, *at.view);
  if (at.planX < region.x1 || at.planX > region.x2 || at.planY < region.y1 || at.planY > region.y2) {
    return false;
  }
  const TTextFrame f = FrameOf(rec, at.view->extent);
  const double px = static_cast<double>(at.planX) - f.corner.x;
  const double py = static_cast<double>(at.planY) - f.corner.y;
  // The point in the rectangle's own axes; a rectangle is convex, so inside (edges included)
  // is 0 ≤ u ≤ w and 0 ≤ v ≤ h.
  const double u = px * f.along.x + py * f.along.y;
  const double v = px * f.down.x + py * f.down.y;
  return u >= 0 && u <= f.w && v >= 0 && v <= f.h;
}

std::optional<TBox> TextHitRegion(const TPlnRec& rec, const THitView& view) {
  TBoxBuilder box;
  for (const THitXY& c : TextHitCorners(rec, view.extent)) {
    box.Add({RoundToInt32(std::floor(c.x)), RoundToInt32(std::floor(c.y))});
    box.Add({RoundToInt32(std::ceil(c.x)), RoundToInt32(std::ceil(c.y))});
  }
  return WidenBox(box.box(), 1);
}

}  // namespace plandera
