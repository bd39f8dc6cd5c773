/*
 * Draws text elements onto a surface. When the record's marker is not kTextExtentMeasured, the
 * extent is measured and stored first. A pixel height is then worked out from the point size, plan
 * scaling, figure mode and printing, and the macro-expanded text is written. Metrics come from the
 * render context when it has them, otherwise from the surface through SurfaceMetrics, which sets
 * and restores the font around each query. FontKeeper gives the surface back its font and
 * background mode when drawing returns.
 */
#include "core/elements/TextDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/elements/TextElement.h"
#include "core/model/PlanCoords.h"
#include "core/render/DrawElement.h"
#include "core/render/Surface.h"
#include "core/render/TextMacros.h"
#include "core/render/TextMeasure.h"

namespace plandera {
namespace {

// Measures on a surface itself when no metrics were given: sets the font,
// measures, and puts the surface's font back.
class SurfaceMetrics final : public TextMeasure {
 public:
  explicit SurfaceMetrics(TSurface& surface) : surface_(surface) {}
  int Width(const SurfaceFont& font, const std::string& text) const override {
    return WithFont(font, [&] { return surface_.TextWidth(text); });
  }
  int Height(const SurfaceFont& font, const std::string& text) const override {
    return WithFont(font, [&] { return surface_.TextHeight(text); });
  }
  bool IsTrueType(const SurfaceFont& font) const override {
    // Passes through WithFont's int result, so the boolean is carried as 1 or 0.
    return WithFont(font, [&] { return surface_.IsTrueTypeFont() ? 1 : 0; }) != 0;
  }

 private:
  template <typename Fn>
  int WithFont(const SurfaceFont& font, Fn fn) const {
    // Restoring after each query lets one surface answer many queries without a measuring font
    // staying set.
    const SurfaceFont saved = surface_.Font();
    surface_.SetFont(font);
    const int result = fn();
    surface_.SetFont(saved);
    return result;
  }
  TSurface& surface_;
};

// Keeps the surface's font, text background mode and text colour.
class FontKeeper {
 public:
  explicit FontKeeper(TSurface& surface)
      : surface_(surface), font_(surface.Font()), mode_(surface.BackgroundMode()) {}
  // Runs on every exit from DrawTextElement, so the surface gets back the font and background mode
  // it had before.
  ~FontKeeper() {
    surface_.SetFont(font_);
    surface_.SetBackgroundMode(mode_);
  }
  FontKeeper(const FontKeeper&) = delete;
  FontKeeper& operator=(const FontKeeper&) = delete;

 private:
  TSurface& surface_;
  SurfaceFont font_;
  TBackgroundMode mode_;
};

ColorRef TextColour(const TDrawCall& call) {
  if (call.Highlight) {
    return kHighlightColor;
  }
  // Highlight takes precedence over black-and-white mode, which takes precedence over the stored
  // colour.
  return call.Context.BlackAndWhite ? kBlack : StoredColour(call.Rec.Text.Recfont.FontColor);
}

// The width the text's extent has on the surface (pixels).
int ExtentWidthOnSurface(const TDrawCall& call) {
  const TRenderContext& ctx = call.Context;
  const int64_t zoom = ZoomAtLeastOne(ctx.Zoom);
  // Each end is divided by the zoom before subtracting, so the width is in surface pixels.
  // Printing then scales it by the print factor, and it is capped at 10^9 for the int cast.
  double w = std::abs(static_cast<double>(DivZoom(call.Rec.BegPt.X, zoom)) - DivZoom(call.Rec.EndPt.X, zoom));
  if (ctx.Printing) {
    w = std::round(w * ctx.PrintFactorX);
  }
  return static_cast<int>(std::min(w, 1'000'000'000.0));
}

int FittedHeight(const TDrawCall& call, const TextMeasure& metrics, SurfaceFont font, const std::string& text,
                 int height) {
  return FitTextHeight(
      [&](int h) {
        font.height = h;
        return metrics.Width(font, text);
      },
      ExtentWidthOnSurface(call), height);
}

}  // namespace

bool TextsScaleWithPlan(const TRenderContext& ctx) {
  const int zoom = ctx.TextScalingZoom > 0 ? ctx.TextScalingZoom : ctx.Zoom;
  return TextsScaleWithPlan(ctx.ScalingText, zoom, ModeConstantsFor(ctx.Mode).UnitsPerInch);
}

void DrawTextElement(TDrawCall& call) {
  TPlnRec& rec = call.Rec;
  TSurface& surface = call.Surface;
  const TRenderContext& ctx = call.Context;
  FontKeeper keeper(surface);
  SurfaceMetrics own(surface);
  // The context's metrics take precedence; own is only a fallback and lives for this call.
  const TextMeasure& metrics = ctx.TextMetrics != nullptr ? *ctx.TextMetrics : own;

  // The 0 is replaced in the record itself, so the text is stored as 8 points from this draw on.
  if (rec.Text.Recfont.Size == 0) {
    rec.Text.Recfont.Size = kDefaultTextPoints;
  }
  // Any other marker (from the dialog, or altered) makes the extent be measured and stored, and
  // that also sets the marker to kTextExtentMeasured.
  if (rec.Fill.Index != kTextExtentMeasured) {
    MeasureTextExtent(rec, metrics, ModeConstantsFor(ctx.Mode).UnitsPerInch);
  }
  const int ppi = surface.PixelsPerInchY();
  SurfaceFont font = TextMeasureFont(rec);
  font.underline = rec.Text.Recfont.FontUnderline != 0;
  const std::string stored = rec.Text.txt.Text();
  int height = PointsToPixels(rec.Text.Recfont.Size, ppi);
  // Figures at zoom 4 or below draw at a fixed 7 points. Otherwise, scaling texts and figures fit
  // the height so the text's width matches the stored extent on the surface.
  if (ctx.DrawingFigure && ctx.Zoom <= 4) {
    height = PointsToPixels(7, ppi);
  } else if (TextsScaleWithPlan(ctx) || ctx.DrawingFigure) {
    height = FittedHeight(call, metrics, font, stored, height);
  }
  // The bounds apply before printing. At 96 ppi, 4 and 1000 points are 5 and 1333 pixels.
  height = std::clamp(height, PointsToPixels(kMinTextPoints, ppi), PointsToPixels(kMaxTextPoints, ppi));
  // The height was fitted on the stored text; macros are expanded only for the text that is
  // written.
  const std::string text = ExpandTextMacros(stored, ctx, call.Plan);
  if (ctx.Printing) {
    // PrintTextSizeFactor is a percentage: 150 turns 20 pixels into 30.
    height = std::clamp(RoundToInt32(height * (ctx.PrintTextSizeFactor * 0.01)), 1, TSurface::kMaxFontHeight);
  }
  font.height = std::clamp(height, 1, TSurface::kMaxFontHeight);
  font.color = TextColour(call);
  // Uses the magnitude of Deg modulo 3600, so -900 draws like 900.
  font.escapement = static_cast<int>(std::llabs(static_cast<int64_t>(rec.Text.Recfont.Deg)) % 3600);
  surface.SetFont(font);
  surface.SetBackgroundMode(bkTransparent);
  surface.TextOut(call.Beg.x, call.Beg.y, text);
}

}  // namespace plandera
