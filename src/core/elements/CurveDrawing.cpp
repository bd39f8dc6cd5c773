#include "core/elements/CurveDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <utility>

#include "core/elements/ArcCalculator.h"
#include "core/elements/Ellipse.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/render/DrawElement.h"
#include "core/render/FillCodes.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

// On the screen a rotated ellipse thinner than this is outlined only.
constexpr double kMinFilledSemiAxis = 3.0;

int ToPixel(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return ClampToInt(std::llround(std::clamp(value, -4e18, 4e18)));
}

// centre + nearbyint(offset) as a pixel coordinate: ToPixel(centre + std::nearbyint(offset)),
// without a library call per coordinate while |offset| is below 2^51. Adding and taking
// away 1.5 · 2^52 rounds to the nearest whole number, halves to even, as nearbyint does in
// the default rounding mode; a turned outline has hundreds of points and both calls showed.
[[gnu::noinline]] int FarOffsetPixel(int centre, double offset) {
  return ToPixel(centre + std::nearbyint(offset));
}

inline int OffsetPixel(int centre, double offset) {
  constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 * 2^52
  constexpr double kExactBelow = 2251799813685248.0;     // 2^51
  if (std::abs(offset) < kExactBelow) [[likely]] {       // false for NaN
    const double rounded = (offset + kRoundingShift) - kRoundingShift;
    return ClampToInt(static_cast<long long>(centre) + static_cast<long long>(rounded));
  }
  return FarOffsetPixel(centre, offset);
}

// A plan point as an exact (fractional) surface position: plan / zoom, then the print factor.
TArcPointD ExactPixel(const TRenderContext& ctx, int64_t planX, int64_t planY) {
  const double zoom = static_cast<double>(ZoomAtLeastOne(ctx.Zoom));
  double x = static_cast<double>(planX) / zoom;
  double y = static_cast<double>(planY) / zoom;
  if (ctx.Printing) {
    x *= static_cast<double>(ctx.PrintFactorX);
    y *= static_cast<double>(ctx.PrintFactorY);
  }
  return {x, y};
}

// Keeps the surface's text colour and background mode, which a filled ellipse sets, and
// gives them back (the element drawing restores pen, brush and background colour).
class FillPaper {
 public:
  explicit FillPaper(TSurface& surface)
      : surface_(surface), text_(surface.TextColor()), mode_(surface.BackgroundMode()) {}
  ~FillPaper() {
    surface_.SetTextColor(text_);
    surface_.SetBackgroundMode(mode_);
  }
  FillPaper(const FillPaper&) = delete;
  FillPaper& operator=(const FillPaper&) = delete;

 private:
  TSurface& surface_;
  ColorRef text_;
  TBackgroundMode mode_;
};

void DrawRotatedEllipse(TSurface& surface, PixelPoint centre, double b, double v, double degrees, bool fill) {
  // Kept from ellipse to ellipse: a fresh one would clear all of its 721 points every time.
  thread_local TEllipseOutline outline;
  const int count = RotatedEllipseOutline(centre, b, v, degrees, outline);
  const std::span<const PixelPoint> points(outline.data(), static_cast<size_t>(count));
  if (fill) {
    surface.Polygon(points);
  } else {
    surface.Polyline(points);
  }
}

}  // namespace

int RotatedEllipseOutline(PixelPoint centre, double b, double v, double degrees, TEllipseOutline& out) {
  const int n = EllipseSampleCount(b, v);
  const double phi = (360.0 - degrees) * std::numbers::pi / 180.0;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  // cos and sin of 2πt/n by turning one step at a time: two products instead of two
  // trigonometric calls per point.
  const double stepCos = std::cos(2.0 * std::numbers::pi / n);
  const double stepSin = std::sin(2.0 * std::numbers::pi / n);
  double cosT = 1.0;
  double sinT = 0.0;
  for (int t = 0; t < n; ++t) {
    const double x = b * cosT;
    const double y = v * sinT;
    out[static_cast<size_t>(t)] = {OffsetPixel(centre.x, c * x + s * y),
                                   OffsetPixel(centre.y, -s * x + c * y)};
    const double nextCos = cosT * stepCos - sinT * stepSin;
    sinT = sinT * stepCos + cosT * stepSin;
    cosT = nextCos;
  }
  out[static_cast<size_t>(n)] = out[0];  // closed exactly
  return n + 1;
}

std::optional<SurfaceBrush> EllipseFillBrush(const TPlnRec& rec, const TRenderContext& ctx) {
  return FillCodeBrush(rec.Fill.Index, rec.Fill.color, rec.ln.color, ctx.BlackAndWhite);
}

void DrawEllipseElement(TDrawCall& call) {
  const TPlnRec& rec = call.Rec;
  const TRenderContext& ctx = call.Context;
  TSurface& surface = call.Surface;
  const std::optional<SurfaceBrush> brush = EllipseFillBrush(rec, ctx);
  const FillPaper paper(surface);
  if (brush) {
    // Hatch gaps and pattern paper are white; pattern ink is the brush colour.
    surface.SetBrush(*brush);
    surface.SetBackgroundColor(kWhite);
    surface.SetBackgroundMode(bkOpaque);
    if (brush->pattern) {
      surface.SetTextColor(brush->color);
    }
  }
  const int64_t turn = ((int64_t{rec.Pt(1).X} % 360) + 360) % 360;
  int64_t b = std::llabs(int64_t{rec.Pt(0).X});
  int64_t v = std::llabs(int64_t{rec.Pt(0).Y});
  if (turn == 90 || turn == 270) {
    std::swap(b, v);
  }
  const PixelPoint c = call.Beg;
  if (b == v || turn % 90 == 0) {
    const int64_t bx = LineX(ctx, b);
    const int64_t vy = LineY(ctx, v);
    surface.Ellipse(ClampToInt(c.x - bx), ClampToInt(c.y - vy), ClampToInt(c.x + bx), ClampToInt(c.y + vy));
    return;
  }
  const double bp = LineX(ctx, b);
  const double vp = LineY(ctx, v);
  const bool fill = brush && (ctx.Printing || (bp >= kMinFilledSemiAxis && vp >= kMinFilledSemiAxis));
  DrawRotatedEllipse(surface, c, bp, vp, static_cast<double>(turn), fill);
}

void DrawArcElement(TDrawCall& call) {
  const TPlnRec& rec = call.Rec;
  TRenderContext& ctx = call.Context;
  PixelPoint pixels[3];
  TArcPointD exact[3];
  for (int i = 0; i < 3; ++i) {
    pixels[i] = LinePoint(ctx, rec.AbsPt(i));
    exact[i] = ExactPixel(ctx, int64_t{rec.BegPt.X} + rec.Pt(i).X, int64_t{rec.BegPt.Y} + rec.Pt(i).Y);
  }
  if (TArcCalculator::Draw(call.Surface, pixels, exact) == TArcOutcome::BeyondLimit && ctx.Printing) {
    ++ctx.InvalidArcCount;
  }
}

void DrawBezierElement(TDrawCall& call) {
  if (!call.Rubber) {
    // A stored curve always draws solid and opaque, whatever mode and style it was saved with.
    call.Surface.SetPenMode(pmCopy);
    call.Surface.SetPenStyle(psSolid);
  }
  constexpr int kOrder[4] = {0, 2, 3, 1};
  std::array<PixelPoint, 4> points;
  for (int k = 0; k < 4; ++k) {
    points[static_cast<size_t>(k)] = LinePoint(call.Context, call.Rec.AbsPt(kOrder[k]));
  }
  call.Surface.PolyBezier(points);
}

void RegisterCurveDrawers(TElementDrawers& drawers) {
  drawers.Register(dtOval, DrawEllipseElement, TRecordUse::ReadsOnly);
  drawers.Register(dtArc, DrawArcElement, TRecordUse::ReadsOnly);
  drawers.Register(dtBezier, DrawBezierElement, TRecordUse::ReadsOnly);
}

}  // namespace plandera
