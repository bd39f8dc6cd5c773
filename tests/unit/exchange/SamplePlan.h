#pragma once

#include <string>

#include "core/model/Recs.h"
#include "core/render/RenderContext.h"

namespace plandera::test {

// A USA plan with an element of every type built so far, drawn through the builders the
// window uses at zoom 32: lines in each pen style, a rectangle, a hide area, a polygon,
// solid and patterned filled polygons, an ellipse, an arc, a Bezier curve, a wall, a door, a
// window, a dimension, a framing rectangle, a scalable filled polygon, a picture frame and
// a text turned 90 degrees; all on `layer`.
void AddEveryElementType(TRecs& plan, const std::string& layer = "Base Layer");

// A text element of `text` at plan point (x, y), turned by `deg` tenths of a degree.
TPlnRec TextElement(const std::string& text, int32_t x, int32_t y, int deg, const std::string& layer);

// The window's render context for a USA or metric plan, drawing every element type.
TRenderContext WindowContext(bool metric = false);

}  // namespace plandera::test
