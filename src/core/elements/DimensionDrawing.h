#pragma once

#include <cstdint>
#include <string>

#include "core/model/PlnRec.h"
#include "core/render/ElementDrawers.h"
#include "core/render/RenderContext.h"

namespace plandera {

// The measured length of a dimension: the distance between BegPt and EndPt in
// plan units, rounded half to even.
std::int64_t DimensionLength(const TPlnRec& rec);

// What a dimension shows: a blank and its length in the dimension styles of the
// units. The text is never cut, however long the length is.
std::string DimensionText(const DrawingUnits& units, const TPlnRec& rec);

// The point size of dimension text: the setting's size; while printing, a
// print-scale font factor below 1 shrinks it (rounded), and a result below 5 becomes 4.
int DimensionFontSize(const TRenderContext& ctx);

// Dimension (1): a thin solid line with its length as text, a bar across each end
// and arrowheads (end style pts[16].X other than 1) or slashes (1) of half the
// height of "H" in the dimension font. The text stands on a white box in the line,
// beside a vertical line, above the line, or left to right as the dimension
// settings of the context say. While printing with "Omit Dimensions if no room",
// a dimension shorter than its text is left out. A rubber band draws the line and
// its ends only: text and white boxes cannot be inverted away.
void DrawDimensionElement(TDrawCall& call);

}  // namespace plandera
