#include "core/snap/DrawGrid.h"

#include <cmath>

#include "core/model/ColourRule.h"
#include "core/render/Surface.h"
#include "core/snap/SnapSpacing.h"

namespace plandera {
namespace {

// The pen and the busy cursor, put back however drawing ends.
class GridPenScope {
 public:
  GridPenScope(TSurface& surface, const TRenderContext& ctx)
      : surface_(surface), ctx_(ctx), kept_(surface.Pen()) {
    Busy(true);
  }
  ~GridPenScope() {
    surface_.SetPen(kept_);
    Busy(false);
  }
  GridPenScope(const GridPenScope&) = delete;
  GridPenScope& operator=(const GridPenScope&) = delete;

 private:
  void Busy(bool on) const {
    if (ctx_.Hooks.BusyCursor) {
      ctx_.Hooks.BusyCursor(on);
    }
  }
  TSurface& surface_;
  const TRenderContext& ctx_;
  SurfacePen kept_;
};

SurfacePen GridPen(const SnapGridSettings& grid) {
  SurfacePen pen;
  pen.color = static_cast<ColorRef>(ColourOf(grid.Color)) & 0xFFFFFF;
  pen.width = 1;
  pen.style = grid.LineStyle == 1 ? psDot : psSolid;
  pen.mode = pmMask;
  return pen;
}

// Lines across the rectangle at the start and then every step (device pixels, possibly a
// fraction when printing), horizontal ones first. Positions are worked out in doubles and
// compared before they become pixels, so a huge step simply draws the first line.
void DrawLines(TSurface& surface, const PixelRect& rect, double stepX, double stepY) {
  for (double k = 0;; ++k) {
    const double y = std::floor(rect.top + k * stepY + 0.5);
    if (y >= rect.bottom) {
      break;
    }
    surface.MoveTo(rect.left, static_cast<int>(y));
    surface.LineTo(rect.right, static_cast<int>(y));
  }
  for (double k = 0;; ++k) {
    const double x = std::floor(rect.left + k * stepX + 0.5);
    if (x >= rect.right) {
      break;
    }
    surface.MoveTo(static_cast<int>(x), rect.top);
    surface.LineTo(static_cast<int>(x), rect.bottom);
  }
}

}  // namespace

void DrawGrid(TSurface& surface, const PixelRect& rect, SnapGridSettings& grid, const TRenderContext& ctx) {
  const DrawingMode mode = ctx.Mode;
  if (!grid.Visible || (!grid.AutoSpacing && ManualSpacing(grid, mode) < 1)) {
    return;
  }
  GridPenScope scope(surface, ctx);
  surface.SetPen(GridPen(grid));
  if (grid.Distance < kMinDrawnUsaSpacing) {
    grid.Distance = kMinDrawnUsaSpacing;
  }
  const int unitsPerInch = ctx.Units.unitsPerInch();
  const double spacing = GridSpacing(grid, mode, unitsPerInch, ctx.Zoom);
  if (!ctx.Printing) {
    DrawLines(surface, rect, spacing, spacing);
    return;
  }
  const double stepX = spacing * unitsPerInch * ctx.PrintFactorX;
  const double stepY = spacing * unitsPerInch * ctx.PrintFactorY;
  // Also refuses NaN and infinite factors.
  if (!(stepX >= kMinPrintedGridStep) || !(stepY >= kMinPrintedGridStep) || !std::isfinite(stepX) ||
      !std::isfinite(stepY)) {
    return;
  }
  DrawLines(surface, rect, stepX, stepY);
}

}  // namespace plandera
