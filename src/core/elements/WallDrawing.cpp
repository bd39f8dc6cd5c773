#include "core/elements/WallDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/elements/CurveDrawing.h"
#include "core/elements/DimensionDrawing.h"
#include "core/elements/DoorDrawing.h"
#include "core/elements/FillElementDrawers.h"
#include "core/elements/TextDrawing.h"
#include "core/elements/Wall.h"
#include "core/elements/WindowDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/render/DrawElement.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

constexpr ColorRef kLime = 0x00FF00;
constexpr int kFramingPattern = 4;
// Framing lines a little outside the clip still touch it through rounding.
constexpr double kClipMargin = 2.0;

struct Offset {
  double x = 0;
  double y = 0;
};

// Whether x lies within `band` of a half-way point between whole numbers.
bool NearHalf(double x, double band) {
  const double part = x - std::floor(x);
  return std::abs(part - 0.5) <= band;
}

// The move by distance d at right angles to the right of a → b, rounded to whole pixels: d
// turned by the wall's angle less 90°, (d · −dy / |ab|, d · dx / |ab|).
Offset SideOffset(PixelPoint a, PixelPoint b, double d) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  // Worked out from the sides directly, without three trigonometric calls: every wall of a
  // redraw needs it. Both ways err by far less than a millionth of a pixel for distances below
  // 2^20 pixels, so they round alike unless the move lies that close to a half pixel, where
  // (and for longer distances, and a wall of no length) the angle decides as it always did.
  constexpr double kNear = 1048576.0;  // 2^20
  constexpr double kBand = 1e-6;
  const double length = std::sqrt(dx * dx + dy * dy);
  const double x = d * -dy / length;
  const double y = d * dx / length;
  if (std::abs(d) < kNear && std::abs(x) < kNear && std::abs(y) < kNear && !NearHalf(x, kBand) &&
      !NearHalf(y, kBand)) {  // NaN (no length) fails the comparisons
    return {std::floor(x + 0.5), std::floor(y + 0.5)};
  }
  const double radians = std::atan2(-dy, dx) - std::numbers::pi / 2.0;
  return {std::nearbyint(d * std::cos(radians)), std::nearbyint(-d * std::sin(radians))};
}

// A pixel coordinate computed in doubles, held inside the int range (NaN gives 0); halves
// round away from zero (llround), without the library call for ordinary values.
int ToPixel(double value) {
  constexpr double kExactBelow = 2251799813685248.0;  // 2^51: value less its whole part is exact
  if (std::abs(value) < kExactBelow) {
    const long long whole = static_cast<long long>(value);
    const double part = value - static_cast<double>(whole);
    return ClampToInt(whole + (part >= 0.5 ? 1 : 0) - (part <= -0.5 ? 1 : 0));
  }
  if (std::isnan(value)) {
    return 0;
  }
  return ClampToInt(std::llround(std::clamp(value, -4e18, 4e18)));
}

PixelPoint Moved(PixelPoint p, Offset o) {
  return {ToPixel(p.x + o.x), ToPixel(p.y + o.y)};
}

// A setting-unit value in pixels: unitsPerInch × value div zoom, then the print factor.
double SettingPixels(const TRenderContext& ctx, int32_t value, double printFactor) {
  const int32_t unitsPerInch = ModeConstantsFor(ctx.Mode).UnitsPerInch;
  const int32_t pixels = DivZoom(static_cast<int64_t>(unitsPerInch) * value, ctx.Zoom);
  return ctx.Printing ? std::nearbyint(static_cast<double>(pixels) * printFactor) : pixels;
}

// In black and white every colour but white draws black.
ColorRef WallColour(const TRenderContext& ctx, int32_t stored) {
  const ColorRef colour = StoredColour(stored);
  return ctx.BlackAndWhite && colour != kWhite ? kBlack : colour;
}

void DrawCentreLine(TSurface& surface, PixelPoint a, PixelPoint b, double thickness) {
  const Offset h = SideOffset(a, b, std::trunc(thickness / 2.0));
  surface.SetPenColor(kLime);
  const PixelPoint from = Moved(b, h);
  const PixelPoint to = Moved(a, h);
  surface.MoveTo(from.x, from.y);
  surface.LineTo(to.x, to.y);
}

// The studs: lines across the wall at the framing positions within the clip.
void DrawFraming(TSurface& surface, PixelPoint a, PixelPoint b, double thickness, double spacing,
                 double frame, ColorRef colour) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double length = std::hypot(dx, dy);
  if (length == 0 || !(spacing >= 1.0)) {
    return;
  }
  const double ux = dx / length;
  const double uy = dy / length;
  // Every point of a cross line lies at the same distance along the wall, so the clip's
  // corners projected on the wall bound the lines that can show.
  const PixelRect clip = surface.ClipRect();
  double from = INFINITY;
  double to = -INFINITY;
  for (const double cx : {static_cast<double>(clip.left), static_cast<double>(clip.right)}) {
    for (const double cy : {static_cast<double>(clip.top), static_cast<double>(clip.bottom)}) {
      const double s = (cx - a.x) * ux + (cy - a.y) * uy;
      from = std::min(from, s);
      to = std::max(to, s);
    }
  }
  const Offset o = SideOffset(a, b, thickness);
  surface.SetPenColor(colour);
  for (const double s :
       FramingPositions(length, spacing, frame, thickness, from - kClipMargin, to + kClipMargin)) {
    const PixelPoint p{ToPixel(a.x + s * ux), ToPixel(a.y + s * uy)};
    const PixelPoint q = Moved(p, o);
    surface.MoveTo(p.x, p.y);
    surface.LineTo(q.x, q.y);
  }
}

}  // namespace

std::array<PixelPoint, 4> WallPolygon(PixelPoint a, PixelPoint b, double thickness) {
  const Offset o = SideOffset(a, b, thickness);
  return {a, b, Moved(b, o), Moved(a, o)};
}

TBrushStyle WallBrushStyle(int fillIndex) {
  switch (fillIndex) {
    case 1:
      return bsSolid;
    case 2:
      return bsFDiagonal;
    case 3:
      return bsBDiagonal;
    case 5:
      return bsDiagCross;
    default:
      return bsClear;
  }
}

void DrawWallElement(TDrawCall& call) {
  const TPlnRec& rec = call.Rec;
  const TRenderContext& ctx = call.Context;
  TSurface& surface = call.Surface;
  const PixelPoint a = RectangleCorner(ctx, rec, 0);
  const PixelPoint b = RectangleCorner(ctx, rec, 1);
  // Printing: a mostly horizontal wall is thick across y, so it takes the vertical factor.
  const bool level = std::llabs(static_cast<int64_t>(rec.EndPt.Y) - rec.BegPt.Y) <
                     std::llabs(static_cast<int64_t>(rec.EndPt.X) - rec.BegPt.X);
  const double factor = level ? ctx.PrintFactorY : ctx.PrintFactorX;
  const double thickness = SettingPixels(ctx, rec.Pt(5).X, factor);
  const double spacing = SettingPixels(ctx, rec.Pt(4).X, factor);
  const double frame = std::max(0.0, SettingPixels(ctx, rec.Pt(4).Y, factor));

  surface.SetPenMode(pmCopy);
  surface.SetBackgroundColor(kWhite);
  surface.SetBackgroundMode(bkOpaque);
  surface.SetBrushColor(WallColour(ctx, rec.Fill.color));
  surface.SetBrushStyle(WallBrushStyle(rec.Fill.Index));
  surface.Polygon(WallPolygon(a, b, thickness));
  surface.SetBrushStyle(bsClear);

  const int centreLine = ctx.WallCenterLine;
  if (centreLine == 1 || (centreLine == 2 && !ctx.Printing && std::abs(thickness) > 2)) {
    DrawCentreLine(surface, a, b, thickness);
  }
  if (rec.Fill.Index == kFramingPattern) {
    DrawFraming(surface, a, b, thickness, spacing, frame, WallColour(ctx, rec.Fill.color));
  }
}

void RegisterElementDrawers(TElementDrawers& drawers) {
  drawers.Register(dtWall, DrawWallElement, TRecordUse::ReadsOnly);
  RegisterCurveDrawers(drawers);
  RegisterFillElementDrawers(drawers);
  drawers.Register(dtDimension, DrawDimensionElement);
  drawers.Register(dtDoor, DrawDoorElement);
  drawers.Register(dtWindow, DrawWindowElement);
  drawers.Register(dtText, DrawTextElement);
}

const TElementDrawers& PlanElementDrawers() {
  static const TElementDrawers drawers = [] {
    TElementDrawers all;
    RegisterElementDrawers(all);
    return all;
  }();
  return drawers;
}

}  // namespace plandera
