#pragma once

#include "core/render/ElementDrawers.h"

namespace plandera {

// Scalable patterns are drawn in real units, so a six-inch board stays six
// inches at every zoom and on paper. Both drawings first fill the shape in its
// fill colour with its line colour (white fill when highlighted or in black and
// white), then lay the pattern's lines over it. Only the fill and outline are
// drawn when the code is outside 0 … 9, a pattern step rounds below one pixel,
// or the framing spacing is not above its thickness; a highlighted element
// keeps only its framing.

// The pattern rectangle (4): lines parallel to its sides, from corner C0.
void DrawPatternRectangleElement(TDrawCall& call);

// The pattern polygon (36): clipped to itself, the pattern laid out axis-aligned
// over its bounding box from the left or top edge, then the outline drawn again.
void DrawPatternPolygonElement(TDrawCall& call);

}  // namespace plandera
