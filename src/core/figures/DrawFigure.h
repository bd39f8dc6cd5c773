#pragma once

#include <cstdint>

#include "core/render/ColorRef.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

class TElementDrawers;
class TSurface;
struct TDrawCall;
struct TRenderContext;

// One figure to draw: which (library key, index 0 … 23), where (its box centred on a point of
// the surface, pixels), its colour (a stored colour value: palette indices 1 … 15 allowed), both
// scales (1 = stored size), the turn in degrees, and how (highlighted; as the inverting ghost the
// figure tool drags, which leaves out its texts and, when turned off the right angles, its
// non-circular ellipses, which cannot be drawn turned).
struct TFigureDrawing {
  int32_t Key = 0;
  int32_t Index = 0;
  PixelPoint Point;
  int32_t Colour = 0;
  double ScaleX = 1.0;
  double ScaleY = 1.0;
  int32_t Turn = 0;
  bool Highlight = false;
  bool Rubber = false;
};

// Draws a figure from the context's libraries, record by record through DrawElement, until the
// record that ends it. Nothing is drawn when no library of the key is loaded or the index is
// outside 0 … 23 (no library 25 ships: figures naming 25 or 0 draw nothing). Symbols shrink with
// the view when the requested zoom is below UnitsPerInch; in metric mode with "Scale Figures to
// Metric" the libraries drawn in inches are drawn at 25/32. Every record takes the figure's
// colour except white ones (15), which stay white.
void DrawFigure(TSurface& surface, TRenderContext& ctx, const TFigureDrawing& figure);

// The drawing of a figure element (Task 14): key pts[0].X, index pts[0].Y, scales pts[1] in
// percent, turn pts[2].X, colour ln.color, at BegPt div zoom.
void DrawFigureElement(TDrawCall& call);

// Registers the figure element's drawing.
void RegisterFigureDrawer(TElementDrawers& drawers);

// Every element type's drawing, figures included: what the plan window, printing and exports
// draw plans with.
const TElementDrawers& PlanAndFigureDrawers();

}  // namespace plandera
