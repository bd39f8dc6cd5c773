/*
 * Draws a window record from its stored corners, taking colour, fill pattern and background
 * clearing from the display settings of the render context.
 */
#include "core/elements/WindowDrawing.h"

#include <array>

#include "core/elements/Window.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

// Takes four consecutive stored points starting at `first`, converted to surface pixels.
std::array<PixelPoint, 4> Corners(const TRenderContext& ctx, const TPlnRec& rec, int first) {
  return {RectangleCorner(ctx, rec, first), RectangleCorner(ctx, rec, first + 1),
          RectangleCorner(ctx, rec, first + 2), RectangleCorner(ctx, rec, first + 3)};
}

}  // namespace

// Pattern 0 falls to the default, so it fills solid.
TBrushStyle WindowBrushStyle(int fillPattern) {
  switch (fillPattern) {
    case 1:
      return bsFDiagonal;
    case 2:
      return bsBDiagonal;
    case 3:
      return bsDiagCross;
    default:
      return bsSolid;
  }
}

void DrawWindowElement(TDrawCall& call) {
  const TPlnRec& rec = call.Rec;
  const TRenderContext& ctx = call.Context;
  const TDoorWindowDisplay& display = ctx.DoorsWindows;
  TSurface& surface = call.Surface;
  surface.SetBackgroundColor(kWhite);
  surface.SetBackgroundMode(bkOpaque);
  // The band is drawn first so the window rectangle paints over it.
  if (display.WindowClearBackground && WindowHasClearingBand(rec)) {
    surface.SetBrushColor(kWhite);
    surface.SetBrushStyle(bsSolid);
    surface.Polygon(Corners(ctx, rec, 4));
  }
  // Only the low 24 bits of the setting are kept as the colour.
  const ColorRef colour = ctx.BlackAndWhite ? kBlack : static_cast<ColorRef>(display.WindowColor) & 0xFFFFFFu;
  surface.SetBrushColor(colour);
  surface.SetBrushStyle(WindowBrushStyle(display.WindowFillPattern));
  surface.Polygon(Corners(ctx, rec, 0));
}

}  // namespace plandera
