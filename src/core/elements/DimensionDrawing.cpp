#include "core/elements/DimensionDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/elements/Dimension.h"
#include "core/render/Surface.h"
#include "core/units/FormatLength.h"

namespace plandera {
namespace {

constexpr int kUpwardEscapement = 900;  // tenths of a degree: text reading upward
constexpr int kAbscissaEnds = 1;

// Direction of a → b in degrees 0..360, counter-clockwise with y up.
double Direction(PixelPoint a, PixelPoint b) {
  const double degrees =
      std::atan2(static_cast<double>(a.y) - b.y, static_cast<double>(b.x) - a.x) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// The smaller coordinate plus half the unsigned difference (integer division), as the
// midpoint of the text is found.
int Middle(int a, int b) {
  const long long low = std::min(a, b);
  const auto difference = static_cast<unsigned long long>(static_cast<long long>(std::max(a, b)) - low);
  return ClampToInt(low + static_cast<long long>(difference / 2));
}

int RoundToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  return ClampToInt(std::llround(std::nearbyint(std::clamp(value, -4e18, 4e18))));
}

// Font, text colour and background mode of the surface, given back when the dimension is
// done (DrawElement gives back the pen, the brush and the background colour).
class TextStateKeeper {
 public:
  explicit TextStateKeeper(TSurface& surface)
      : surface_(surface), font_(surface.Font()), mode_(surface.BackgroundMode()) {}
  ~TextStateKeeper() {
    surface_.SetFont(font_);
    surface_.SetBackgroundMode(mode_);
  }
  TextStateKeeper(const TextStateKeeper&) = delete;
  TextStateKeeper& operator=(const TextStateKeeper&) = delete;

 private:
  TSurface& surface_;
  SurfaceFont font_;
  TBackgroundMode mode_;
};

// Short strokes from the ends of a dimension: (x + round(a·cos φ), y − round(a·sin φ)),
// the x part stretched by the ratio of the print factors while printing.
struct EndStrokes {
  TSurface& surface;
  int size;
  double xRatio;

  void Stroke(PixelPoint from, double degrees) const {
    const double radians = degrees * std::numbers::pi / 180.0;
    const long long dx = RoundToInt(size * std::cos(radians) * xRatio);
    const long long dy = RoundToInt(size * std::sin(radians));
    surface.MoveTo(from.x, from.y);
    surface.LineTo(ClampToInt(from.x + dx), ClampToInt(from.y - dy));
  }
};

double PrintXRatio(const TRenderContext& ctx) {
  if (!ctx.Printing || ctx.PrintFactorY == 0.0f) {
    return 1.0;
  }
  const double ratio = static_cast<double>(ctx.PrintFactorX) / ctx.PrintFactorY;
  return std::isfinite(ratio) ? ratio : 1.0;
}

void SetDimensionFont(TSurface& surface, const TRenderContext& ctx, ColorRef colour) {
  const TDimRec& dim = ctx.Units.DimRec;
  surface.SetFontName(dim.FontName);
  surface.SetFontSize(DimensionFontSize(ctx));
  surface.SetFontStyle(dim.Bold, dim.Italic, false, false);
  surface.SetFontEscapement(0);
  surface.SetFontColor(colour);
}

// Whether a printed dimension is too short for its text ("Omit Dimensions if no room").
bool NoRoomForText(const TDrawCall& call, int textWidth) {
  const TRenderContext& ctx = call.Context;
  if (!ctx.Printing || !ctx.OmitDimensionsIfNoRoom) {
    return false;
  }
  const long long width = std::llabs(static_cast<long long>(call.Beg.x) - call.End.x);
  const long long height = std::llabs(static_cast<long long>(call.Beg.y) - call.End.y);
  const double onScreen = static_cast<double>(DimensionLength(call.Rec) / std::max(ctx.Zoom, 1));
  if (width >= height) {
    return textWidth > std::nearbyint(onScreen * ctx.PrintFactorX);
  }
  return ctx.Units.DimRec.InlineVerticalText && textWidth > std::nearbyint(onScreen * ctx.PrintFactorY);
}

void FillWhiteBox(TSurface& surface, const PixelRect& box) {
  surface.SetBrushColor(kWhite);
  surface.SetBrushStyle(bsSolid);
  surface.FillRect(box);
  surface.SetBrushStyle(bsClear);
}

// Text of a vertical dimension, reading upward: centred on the line over a white box, or
// standing beside it on the left with above-line text.
void DrawVerticalText(TSurface& surface, const TDimRec& dim, PixelPoint a, PixelPoint b,
                      const std::string& text, int width, int height) {
  const int middleY = Middle(a.y, b.y);
  int left = ClampToInt(static_cast<long long>(a.x) - height / 2);
  const int lower = ClampToInt(static_cast<long long>(middleY) + width / 2);
  if (dim.AboveLineText) {
    left = ClampToInt(static_cast<long long>(left) - height / 2);
  } else {
    FillWhiteBox(surface, {left, ClampToInt(static_cast<long long>(lower) - width),
                           ClampToInt(static_cast<long long>(left) + height), lower});
  }
  surface.SetBackgroundMode(bkTransparent);
  surface.SetFontEscapement(kUpwardEscapement);
  surface.TextOut(left, lower, text);
  surface.SetFontEscapement(0);
}

// Text of any other dimension, left to right at the midpoint: on a white box that breaks
// the line, or half its height higher on a white background with above-line text.
void DrawLevelText(TSurface& surface, const TDimRec& dim, PixelPoint a, PixelPoint b, const std::string& text,
                   int width, int height) {
  const int left = ClampToInt(static_cast<long long>(Middle(a.x, b.x)) - width / 2);
  int top = ClampToInt(static_cast<long long>(Middle(a.y, b.y)) - height / 2);
  if (dim.AboveLineText) {
    top = ClampToInt(static_cast<long long>(top) - height / 2);
    surface.SetBackgroundColor(kWhite);
    surface.SetBackgroundMode(bkOpaque);
    surface.TextOut(left, top, text);
    if (a.y == b.y) {  // the white background cut into a level line: draw it again
      surface.MoveTo(a.x, a.y);
      surface.LineTo(b.x, b.y);
    }
    return;
  }
  FillWhiteBox(surface, {left, top, ClampToInt(static_cast<long long>(left) + width),
                         ClampToInt(static_cast<long long>(top) + height)});
  surface.SetBackgroundMode(bkTransparent);
  surface.TextOut(left, top, text);
}

}  // namespace

std::int64_t DimensionLength(const TPlnRec& rec) {
  const double dx = static_cast<double>(rec.BegPt.X) - rec.EndPt.X;
  const double dy = static_cast<double>(rec.BegPt.Y) - rec.EndPt.Y;
  return static_cast<std::int64_t>(std::nearbyint(std::hypot(dx, dy)));
}

std::string DimensionText(const DrawingUnits& units, const TPlnRec& rec) {
  return " " + FormatLength(units, DimensionLength(rec), units.DimRec.UsaDimType, units.DimRec.MetricDimType);
}

int DimensionFontSize(const TRenderContext& ctx) {
  int size = ctx.Units.DimRec.FontSize;
  if (ctx.Printing && ctx.PrintScaleFontFactor < 1.0) {
    const double scaled = std::nearbyint(size * ctx.PrintScaleFontFactor);
    size = scaled < 5.0 ? 4 : static_cast<int>(std::min(scaled, 1e6));
  }
  return size;
}

void DrawDimensionElement(TDrawCall& call) {
  TSurface& surface = call.Surface;
  const TRenderContext& ctx = call.Context;
  const PixelPoint a = call.Beg;
  const PixelPoint b = call.End;
  TextStateKeeper keeper(surface);
  // Always thin and solid, whatever the record or the print line boldness say; the pen
  // (mode and colour as the renderer set them) is given back by DrawElement.
  surface.SetPenStyle(psSolid);
  surface.SetPenWidth(1);
  SetDimensionFont(surface, ctx, call.PenColor);
  const std::string text = DimensionText(ctx.Units, call.Rec);
  const int textWidth = surface.TextWidth(text);
  if (NoRoomForText(call, textWidth)) {
    return;
  }
  surface.MoveTo(a.x, a.y);
  surface.LineTo(b.x, b.y);
  if (!call.Rubber) {
    const int textHeight = surface.TextHeight(text);
    const TDimRec& dim = ctx.Units.DimRec;
    if (a.x == b.x && dim.InlineVerticalText) {
      DrawVerticalText(surface, dim, a, b, text, textWidth, textHeight);
    } else {
      DrawLevelText(surface, dim, a, b, text, textWidth, textHeight);
    }
  }
  const EndStrokes strokes{surface, surface.TextHeight("H") / 2, PrintXRatio(ctx)};
  const double theta = Direction(a, b);
  for (const PixelPoint end : {a, b}) {
    strokes.Stroke(end, theta + 90.0);
    strokes.Stroke(end, theta - 90.0);
  }
  if (call.Rec.Points.pts[kDimensionEndsSlot].X == kAbscissaEnds) {
    for (const PixelPoint end : {a, b}) {
      strokes.Stroke(end, theta + 225.0);
      strokes.Stroke(end, theta + 45.0);
    }
  } else {
    strokes.Stroke(a, theta - 45.0);
    strokes.Stroke(a, theta + 45.0);
    strokes.Stroke(b, theta + 135.0);
    strokes.Stroke(b, theta + 225.0);
  }
}

}  // namespace plandera
