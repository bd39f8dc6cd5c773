#pragma once

#include <cstdint>

#include "core/model/PlnRec.h"
#include "core/render/PixelGeometry.h"
#include "core/render/RenderContext.h"

namespace plandera {

// Plan units to surface pixels, the two ways the renderer converts them.
//
// Lines and text: plan div zoom (truncating toward zero, a zoom below 1
// counting as 1), then, while printing, times the print factor, rounded half
// to even. Shapes built from points (rectangles, polygons, hide areas, fills):
// while printing the plan value is scaled first, then divided by the zoom.
// Every step is done in 64 bits and held inside the 32-bit range.

int32_t LineX(const TRenderContext& ctx, int64_t planX);
int32_t LineY(const TRenderContext& ctx, int64_t planY);
PixelPoint LinePoint(const TRenderContext& ctx, TPoint32 plan);

int32_t ShapeX(const TRenderContext& ctx, int64_t planX);
int32_t ShapeY(const TRenderContext& ctx, int64_t planY);
PixelPoint ShapePoint(const TRenderContext& ctx, int64_t planX, int64_t planY);

// Corner i of a rectangle, hide area or scalable pattern: BegPt + pts[i] added
// in plan units, then converted as a shape.
PixelPoint RectangleCorner(const TRenderContext& ctx, const TPlnRec& rec, int i);

// Vertex i of a polygon or filled polygon: the converted pts[i] plus the
// converted BegPt, each divided by the zoom on its own.
PixelPoint PolygonVertex(const TRenderContext& ctx, const TPlnRec& rec, int i);

}  // namespace plandera
