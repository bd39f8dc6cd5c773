#pragma once

#include <cstdint>
#include <vector>

#include "core/elements/FilledPolygon.h"
#include "core/elements/ScaledPattern.h"

namespace plandera {

class TRecs;

// The change of fill of selected elements: every ellipse, rectangle, polygon
// and filled polygon among `indices` takes the chosen fill code and custom
// colour, the pen colour as its outline, and ln.bkcolor 244 when the outline is
// hidden (else white); rectangles and polygons become filled polygons with the
// same corners, ellipses stay ellipses. Other elements and indices outside the
// plan are left alone. Answers how many changed; marks the plan modified then.
int ChangeFill(TRecs& plan, const std::vector<int>& indices, const TFillChoice& choice,
               std::int32_t penColor);

// The change of scalable pattern: every pattern rectangle and polygon among
// `indices` takes the code, colours, direction, framing spacing and thickness.
int ChangeScaledPattern(TRecs& plan, const std::vector<int>& indices, const TPatternSpec& spec);

}  // namespace plandera
