#pragma once

#include "core/render/ElementDrawers.h"
#include "core/render/SurfaceBrush.h"

namespace plandera {

// The brush style of "Window Fill Patern": 0 solid, 1 forward diagonal, 2 backward
// diagonal, 3 diagonal cross; any other value fills solid.
TBrushStyle WindowBrushStyle(int fillPattern);

// Window (13): with "Clear Background" on, the clearing band (pts[4 … 7]) filled solid
// white; then the window rectangle (pts[0 … 3]) filled with the window colour in the fill
// pattern (hatch gaps white; black in black and white), both outlined with the element's
// pen. Colour, pattern and clearing are the settings of the moment, not the record's.
void DrawWindowElement(TDrawCall& call);

}  // namespace plandera
