#pragma once

#include "core/render/PixelGeometry.h"
#include "core/render/RenderContext.h"
#include "core/settings/Settings.h"

namespace plandera {

class TSurface;

// A printed grid step below this many device pixels is not printed: the lines would merge
// and, at a vanishing print factor, never end.
inline constexpr double kMinPrintedGridStep = 2.0;
// Manual USA spacings below this are raised to it the first time the grid is drawn.
inline constexpr int kMinDrawnUsaSpacing = 4;

// Draws the snap grid over a rectangle of the surface (its whole clip rectangle, which starts
// at bitmap pixel 0, so the lines fall on the snap positions): horizontal lines every s pixels
// from the top, then vertical lines every s pixels from the left, with a mask pen, dotted or
// solid in the grid colour. Nothing is drawn while the grid is hidden or a manual spacing in
// force is below 1. Drawing raises a manual USA spacing below 4 to 4 in the record (the
// caller keeps the settings file in step). While printing, one step is s inches (s × 25 mm in
// metric mode) through the print factors, whatever the zoom. The surface's pen is given back.
void DrawGrid(TSurface& surface, const PixelRect& rect, SnapGridSettings& grid, const TRenderContext& ctx);

}  // namespace plandera
