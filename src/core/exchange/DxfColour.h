#pragma once

#include "core/render/ColorRef.h"

namespace plandera {

// The AutoCAD Color Index of DXF: index 7 is the drawing colour (black on a light
// background, white on a dark one), 1 … 255 the standard palette.
inline constexpr int kAciForeground = 7;

// The palette colour of an index from 1 to 255 (7 answers white); other indices answer black.
ColorRef AciColour(int index);

// The index a colour is written with: black becomes the drawing colour 7, any other colour
// the nearest palette entry other than 7 (the exact colour goes beside it as a true colour).
int NearestAci(ColorRef colour);

}  // namespace plandera
