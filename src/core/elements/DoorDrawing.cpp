#include "core/elements/DoorDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/elements/Door.h"
#include "core/elements/DoorLabel.h"
#include "core/model/PlanCoords.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"
#include "core/units/DrawingMode.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

constexpr int kBandSettingUnits = 10;  // the painted-out band under a door, toward its swing
constexpr int kPrintedLineWidth = 6;   // the hinge-latch line painted out on paper
constexpr int kLargestLabelPoints = 200;
// The leaf's angle goes to radians as the program always drew it.
constexpr double kLeafPi = 3.1416;
// Arc ends are given as points this far along their rays, so whole-degree directions
// survive the rounding to pixels even for a tiny door.
constexpr double kRayLength = 1 << 20;

// A pixel coordinate computed in doubles, held inside the int range (NaN gives 0).
int ToPixel(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return ClampToInt(std::llround(std::clamp(value, -4e18, 4e18)));
}

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

// p moved by d in direction `degrees`, each axis rounded: (x + Round(d cos), y + Round(−d sin)).
PixelPoint Moved(PixelPoint p, double d, double degrees) {
  const double r = Radians(degrees);
  return {ToPixel(p.x + static_cast<double>(Round(d * std::cos(r)))),
          ToPixel(p.y + static_cast<double>(Round(-d * std::sin(r))))};
}

PixelPoint Plus(PixelPoint p, double dx, double dy) {
  return {ToPixel(p.x + dx), ToPixel(p.y + dy)};
}

double Distance(PixelPoint a, PixelPoint b) {
  return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

// The geometry of one door on a surface.
struct DoorShape {
  PixelPoint h;
  PixelPoint l;
  double r = 0;
  int c = 0;
  int a = 0;
  TDoorSwing swing;
};

DoorShape ShapeOf(PixelPoint h, PixelPoint l, PixelPoint d) {
  DoorShape shape;
  shape.h = h;
  shape.l = l;
  shape.r = static_cast<double>(Round(Distance(h, l)));
  shape.c = WholeDegreeDirection(h.x, h.y, l.x, l.y);
  shape.a = WholeDegreeDirection(h.x, h.y, d.x, d.y);
  shape.swing = DoorSwing(shape.c, shape.a);
  return shape;
}

// The pie or arc of the swing; a swing of zero degrees draws nothing (never a full circle).
void DrawSwing(TSurface& surface, const DoorShape& shape, bool pie) {
  if (shape.swing.Sweep == 0) {
    return;
  }
  const PixelPoint h = shape.h;
  const int r = ToPixel(shape.r);
  const PixelPoint s = Moved(h, kRayLength, shape.swing.Start);
  const PixelPoint e = Moved(h, kRayLength, shape.swing.Start + shape.swing.Sweep);
  const int x1 = ClampToInt(static_cast<long long>(h.x) - r);
  const int y1 = ClampToInt(static_cast<long long>(h.y) - r);
  const int x2 = ClampToInt(static_cast<long long>(h.x) + r);
  const int y2 = ClampToInt(static_cast<long long>(h.y) + r);
  if (pie) {
    surface.Pie(x1, y1, x2, y2, s.x, s.y, e.x, e.y);
  } else {
    surface.Arc(x1, y1, x2, y2, s.x, s.y, e.x, e.y);
  }
}

void DrawLeaf(TSurface& surface, const DoorShape& shape) {
  const double radians = shape.a * kLeafPi / 180.0;
  const PixelPoint end = Plus(shape.h, static_cast<double>(Round(shape.r * std::cos(radians))),
                              static_cast<double>(Round(-shape.r * std::sin(radians))));
  surface.MoveTo(shape.h.x, shape.h.y);
  surface.LineTo(end.x, end.y);
}

// The 10-setting-unit offset toward the swing, in device pixels.
std::array<double, 2> BandOffset(const TRenderContext& ctx, int perpendicular) {
  const int32_t unitsPerInch = ModeConstantsFor(ctx.Mode).UnitsPerInch;
  const double depth = static_cast<double>(
      Round(static_cast<double>(unitsPerInch) / std::max(ctx.Zoom, 1) * kBandSettingUnits));
  const double radians = Radians(perpendicular);
  double dx = static_cast<double>(Round(depth * std::cos(radians)));
  double dy = static_cast<double>(Round(-depth * std::sin(radians)));
  if (ctx.Printing) {
    dx = static_cast<double>(Round(dx * ctx.PrintFactorX));
    dy = static_cast<double>(Round(dy * ctx.PrintFactorY));
  }
  return {dx, dy};
}

void PaintOut(TSurface& surface, const TRenderContext& ctx, const DoorShape& shape) {
  const auto [dx, dy] = BandOffset(ctx, shape.swing.Perpendicular);
  surface.SetBrushColor(kWhite);
  surface.SetBrushStyle(bsSolid);
  surface.SetPenColor(kWhite);
  // H, L, L + o, H + o: the strip along the door line, also for slanted doors.
  const std::array<PixelPoint, 4> band = {shape.h, shape.l, Plus(shape.l, dx, dy), Plus(shape.h, dx, dy)};
  surface.Polygon(band);
  DrawSwing(surface, shape, true);
  if (ctx.Printing) {
    surface.SetPenWidth(kPrintedLineWidth);
  }
  surface.MoveTo(shape.h.x, shape.h.y);
  surface.LineTo(shape.l.x, shape.l.y);
}

void DrawLabel(TDrawCall& call, const DoorShape& shape, double screenRadius) {
  const TRenderContext& ctx = call.Context;
  TSurface& surface = call.Surface;
  const std::string text = DoorLabelText(ctx.Mode, DoorWidth(call.Rec), ctx.DoorsWindows);
  // The angle is known before the text is measured, so a run of doors of one direction
  // keeps one font.
  surface.SetFontName("Arial");
  surface.SetFontSize(std::clamp(ctx.DoorsWindows.DoorLabelPoints, 1, kLargestLabelPoints));
  surface.SetFontStyle(false, false, false, false);
  surface.SetFontColor(call.PenColor);
  surface.SetFontEscapement(DoorLabelAngle(shape.c) * 10);
  const int width = surface.TextWidth(text);
  const int height = surface.TextHeight(text);
  double along = screenRadius / 2.0;
  if (ctx.Printing) {
    const bool flipped = shape.c > 90 && shape.c < 270;
    const int g = flipped ? shape.c - 180 : shape.c;
    along *= g > 4 ? ctx.PrintFactorY : ctx.PrintFactorX;
  }
  const TDoorLabelPlace place =
      DoorLabelPlace(shape.h, along, shape.c, shape.swing.Perpendicular, width, height);
  const TBackgroundMode mode = surface.BackgroundMode();
  surface.SetBackgroundColor(kWhite);
  surface.SetBackgroundMode(bkOpaque);
  surface.TextOut(place.At.x, place.At.y, text);
  surface.SetBackgroundMode(mode);
}

}  // namespace

int DoorLabelAngle(int c) {
  const int g = c > 90 && c < 270 ? c - 180 : c;
  return g > 260 && g < 280 ? 90 : g;
}

TDoorLabelPlace DoorLabelPlace(PixelPoint h, double along, int c, int f, int textWidth, int textHeight) {
  const bool flipped = c > 90 && c < 270;
  int g = flipped ? c - 180 : c;
  const double w = flipped ? -static_cast<double>(textWidth) : static_cast<double>(textWidth);
  PixelPoint at = Moved(h, along - w / 2.0, c);
  at = Moved(at, static_cast<double>(textHeight) / 2.0, f);
  if (g > 260 && g < 280) {
    g = 90;
    at = Plus(at, 0, w);
  }
  return {at, g};
}

void DrawDoorGhost(TSurface& surface, PixelPoint h, PixelPoint l, PixelPoint d) {
  const DoorShape shape = ShapeOf(h, l, d);
  if (shape.r > kLargestDoorRadius) {
    return;
  }
  const SurfacePen saved = surface.Pen();
  const SurfaceBrush savedBrush = surface.Brush();
  surface.SetPen(SurfacePen{saved.color, 1, psSolid, pmNotXor});
  surface.SetBrushStyle(bsClear);
  DrawSwing(surface, shape, false);
  DrawLeaf(surface, shape);
  surface.SetBrush(savedBrush);
  surface.SetPen(saved);
}

void DrawDoorElement(TDrawCall& call) {
  const TPlnRec& rec = call.Rec;
  const TRenderContext& ctx = call.Context;
  TSurface& surface = call.Surface;
  const DoorShape shape =
      ShapeOf(LinePoint(ctx, rec.AbsPt(0)), LinePoint(ctx, rec.AbsPt(1)), LinePoint(ctx, rec.AbsPt(2)));
  if (shape.r > kLargestDoorRadius) {
    return;
  }
  const SurfacePen pen = surface.Pen();
  PaintOut(surface, ctx, shape);
  surface.SetPen(pen);
  surface.SetBrushStyle(bsClear);
  DrawSwing(surface, shape, false);
  DrawLeaf(surface, shape);
  if (ctx.DoorsWindows.DoorLabels) {
    // While printing the label's offset along the door is the screen's, print-scaled.
    const TPoint32 hinge = rec.AbsPt(0);
    const TPoint32 latch = rec.AbsPt(1);
    const double screenRadius =
        ctx.Printing
            ? static_cast<double>(Round(Distance({DivZoom(hinge.X, ctx.Zoom), DivZoom(hinge.Y, ctx.Zoom)},
                                                 {DivZoom(latch.X, ctx.Zoom), DivZoom(latch.Y, ctx.Zoom)})))
            : shape.r;
    DrawLabel(call, shape, screenRadius);
  }
}

}  // namespace plandera
