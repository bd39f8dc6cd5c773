#pragma once

#include <span>
#include <string>

#include "core/render/PixelGeometry.h"

namespace plandera {

class TSurface;
struct TRenderContext;

// What a measured area leaves on the plan image until the next redraw: the outline of the
// clicked corners closed back to the first, in lime, the polygon hatched with lime forward
// diagonals (no outline pen), and at the centre of the corners' bounding box the area text
// with the total text one line above it, in the dimension font. The surface's pen, brush,
// font and background mode are given back.
void DrawAreaMarking(TSurface& surface, const TRenderContext& context, std::span<const PixelPoint> corners,
                     const std::string& areaText, const std::string& totalText);

}  // namespace plandera
