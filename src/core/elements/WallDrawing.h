#pragma once

#include <array>

#include "core/render/ElementDrawers.h"
#include "core/render/PixelGeometry.h"
#include "core/render/SurfaceBrush.h"

namespace plandera {

// The corners of a wall on a surface: a and b on the drawn face, then b and a
// moved by `thickness` pixels at right angles to the right of a → b (as seen on
// the screen; a negative thickness moves them to the left).
std::array<PixelPoint, 4> WallPolygon(PixelPoint a, PixelPoint b, double thickness);

// The brush style of a wall fill pattern: 1 solid, 2 forward diagonal, 3
// backward diagonal, 5 diagonal cross; framing (4) and unknown values fill nothing.
TBrushStyle WallBrushStyle(int fillIndex);

// Wall (10): the polygon filled by its pattern (hatch gaps white), the outline in
// the pen colour with mode copy (even for a rubber band), the centre reference
// line (TRenderContext::WallCenterLine) in lime, and the framing studs in the fill
// colour. Thickness, spacing and frame thickness are setting units; while printing
// they take the print factor across the wall. Reads only pts[0 … 5].
void DrawWallElement(TDrawCall& call);

// The drawings of every element type built so far: the renderer's own and the
// types of src/core/elements (walls, doors, windows). What the window, exports and tests draw with.
const TElementDrawers& PlanElementDrawers();
void RegisterElementDrawers(TElementDrawers& drawers);

}  // namespace plandera
