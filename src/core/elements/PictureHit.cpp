/*
 * Hit-tests picture elements and bounds their hit area. PictureOutline turns the stored size,
 * percent scale and turn into four pixel corners. Corners uses that outline only for turned or
 * scaled pictures, and the plain BegPt–EndPt rectangle otherwise. HitPictureElement tests the
 * point's distance to those corners' edges. PictureHitRegion converts them back to plan units and
 * widens the box by the same tolerance.
 */
#include "core/elements/PictureHit.h"

#include <cmath>
#include <numbers>

#include "core/elements/HitGeometry.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

constexpr int kPictureTolerance = 6;

// Integer division truncates toward zero, so negative plan coordinates round toward zero.
int64_t Div(int64_t plan, int64_t zoom) {
  return plan / zoom;
}

// Turns 0 and 180 both count as unturned, since the centred rectangle maps onto itself.
bool TurnedOrScaled(const TPlnRec& rec) {
  const int32_t turn = rec.Pt(0).X;
  return (turn != 0 && turn != 180) || rec.Pt(1).X != 100 || rec.Pt(1).Y != 100;
}

std::array<THitXY, 4> Corners(const TPlnRec& rec, int64_t zoom) {
  if (TurnedOrScaled(rec)) {
    std::array<THitXY, 4> out;
    const std::array<PixelPoint, 4> outline = PictureOutline(rec, zoom);
    for (size_t i = 0; i < 4; ++i) {
      out[i] = {static_cast<double>(outline[i].x), static_cast<double>(outline[i].y)};
    }
    return out;
  }
  const THitXY b = PixelOf(rec.BegPt, zoom);
  const THitXY e = PixelOf(rec.EndPt, zoom);
  return {THitXY{b.x, b.y}, THitXY{e.x, b.y}, THitXY{e.x, e.y}, THitXY{b.x, e.y}};
}

}  // namespace

std::array<PixelPoint, 4> PictureOutline(const TPlnRec& rec, int64_t zoom) {
  const int64_t z = ZoomAtLeastOne(zoom);
  const int64_t bx = Div(rec.BegPt.X, z), by = Div(rec.BegPt.Y, z);
  // The centre is truncated: bx 10 and ex 15 give cx 12.
  const int64_t cx = bx + (Div(rec.EndPt.X, z) - bx) / 2;
  const int64_t cy = by + (Div(rec.EndPt.Y, z) - by) / 2;
  // nearbyint under the default rounding mode rounds halves to even, so a width of 101 pixels
  // gives a half-width of 50.
  const double hw = std::nearbyint(static_cast<double>(Div(ReadInt32At(rec, kPictureWidthOffset), z)) * 0.5);
  const double hh = std::nearbyint(static_cast<double>(Div(ReadInt32At(rec, kPictureHeightOffset), z)) * 0.5);
  const float sx = static_cast<float>(rec.Pt(1).X) * 0.01f;
  const float sy = static_cast<float>(rec.Pt(1).Y) * 0.01f;
  const double left = std::nearbyint(static_cast<double>(cx) - sx * hw);
  const double right = std::nearbyint(hw * sx + static_cast<double>(cx));
  const double top = std::nearbyint(static_cast<double>(cy) - sy * hh);
  const double bottom = std::nearbyint(hh * sy + static_cast<double>(cy));
  THitXY corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  const int32_t turn = rec.Pt(0).X;
  std::array<PixelPoint, 4> out;
  // The % keeps the turn's sign: 450 becomes 90 and −90 stays −90.
  const double radians = static_cast<double>(turn % 360) * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  for (size_t i = 0; i < 4; ++i) {
    double x = corners[i].x, y = corners[i].y;
    if (turn != 0 && turn != 180) {
      const double dx = x - static_cast<double>(cx), dy = y - static_cast<double>(cy);
      x = std::nearbyint(static_cast<double>(cx) + dx * c - dy * s);
      y = std::nearbyint(static_cast<double>(cy) + dx * s + dy * c);
    }
    // The clamp keeps the double inside the long long range before the cast, which would otherwise
    // be undefined for huge values.
    out[i] = {ClampToInt(static_cast<long long>(std::clamp(x, -9e18, 9e18))),
              ClampToInt(static_cast<long long>(std::clamp(y, -9e18, 9e18)))};
  }
  return out;
}

bool HitPictureElement(const TPlnRec& rec, const THitPoint& at) {
  const std::array<THitXY, 4> corners = Corners(rec, at.zoom);
  return NearClosedOutline(corners, PixelOf(at), kPictureTolerance);
}

std::optional<TBox> PictureHitRegion(const TPlnRec& rec, const THitView& view) {
  const int64_t zoom = ZoomAtLeastOne(view.extent.zoom);
  TBoxBuilder box;
  // The corners are pixels at the clamped zoom. They are multiplied back to plan units, then the
  // box is widened by the 6-pixel tolerance at that zoom.
  for (const THitXY& c : Corners(rec, zoom)) {
    box.Add({MulZoom(static_cast<int64_t>(c.x), zoom), MulZoom(static_cast<int64_t>(c.y), zoom)});
  }
  return WidenBox(box.box(), PixelMargin(kPictureTolerance, zoom));
}

}  // namespace plandera
