#pragma once

#include "core/render/ColorRef.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

class TSurface;

// The shape a tool's rubber band takes between the anchor and the current point.
enum class TBandShape {
  None,           // 7, 11, 15, 16, 19, 24–35, 38–41
  Line,           // 0, 1, 8, 9, 13, 20, 21, 36 (and every code not listed)
  CornerPolygon,  // 3: a polygon of the four corners
  Outline,        // 4, 22: a closed outline of the box
  Box,            // 12, 17: a rectangle
  // 2, 5, 6, 10, 14, 18, 37: the tool draws its own (ellipse, text block, the door's line and then its
  // swing, wall, figure, selection)
  ToolDrawn,
};

TBandShape BandShapeFor(int tool);

// The band pen: lime for the area tool (20), else the drawing colour.
ColorRef BandColor(int tool, ColorRef drawingColor);

// Draws one of the plain shapes with the not-xor pen (width 1, dash-dot-dot, no fill) and
// gives the surface its pen and brush back; drawing the same band twice leaves the surface
// as it was. None and ToolDrawn draw nothing here.
void DrawBandShape(TSurface& surface, TBandShape shape, PixelPoint anchor, PixelPoint current,
                   ColorRef color);

}  // namespace plandera
