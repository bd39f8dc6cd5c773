/*
 * Converts plan coordinates to surface pixels, reading the zoom, the printing flag and the two
 * print factors from the render context. The line and shape paths share DivZoom and Scaled and
 * differ only in whether scaling comes after or before the division. The rectangle and polygon
 * helpers both build on the shape path.
 */
#include "core/render/RenderCoords.h"

#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

// Multiplying in double keeps a 64-bit plan value from overflowing before RoundToInt32 brings it
// back to 32 bits.
int32_t Scaled(int64_t value, float factor) {
  return RoundToInt32(static_cast<double>(value) * static_cast<double>(factor));
}

}  // namespace

int32_t LineX(const TRenderContext& ctx, int64_t planX) {
  const int32_t pixel = DivZoom(planX, ctx.Zoom);
  return ctx.Printing ? Scaled(pixel, ctx.PrintFactorX) : pixel;
}

int32_t LineY(const TRenderContext& ctx, int64_t planY) {
  const int32_t pixel = DivZoom(planY, ctx.Zoom);
  return ctx.Printing ? Scaled(pixel, ctx.PrintFactorY) : pixel;
}

PixelPoint LinePoint(const TRenderContext& ctx, TPoint32 plan) {
  return {LineX(ctx, plan.X), LineY(ctx, plan.Y)};
}

int32_t ShapeX(const TRenderContext& ctx, int64_t planX) {
  // Scaling before the division gives a different result from LineX: plan 1003, zoom 4, factor 3
  // gives 3009 / 4 = 752 here, but 250 x 3 = 750 in LineX.
  return DivZoom(ctx.Printing ? Scaled(planX, ctx.PrintFactorX) : planX, ctx.Zoom);
}

int32_t ShapeY(const TRenderContext& ctx, int64_t planY) {
  return DivZoom(ctx.Printing ? Scaled(planY, ctx.PrintFactorY) : planY, ctx.Zoom);
}

PixelPoint ShapePoint(const TRenderContext& ctx, int64_t planX, int64_t planY) {
  return {ShapeX(ctx, planX), ShapeY(ctx, planY)};
}

PixelPoint RectangleCorner(const TRenderContext& ctx, const TPlnRec& rec, int i) {
  const TPoint32 rel = rec.Pt(i);
  // Widening to 64 bits before adding keeps BegPt + pts[i] from overflowing, and the sum is
  // truncated by the zoom only once.
  return ShapePoint(ctx, int64_t{rec.BegPt.X} + rel.X, int64_t{rec.BegPt.Y} + rel.Y);
}

PixelPoint PolygonVertex(const TRenderContext& ctx, const TPlnRec& rec, int i) {
  const TPoint32 rel = rec.Pt(i);
  // Origin and offset are each truncated by the zoom separately. With BegPt.X 3, pts[i].X 3, zoom
  // 4 and no printing, this gives 0 + 0 = 0, while RectangleCorner gives 6 / 4 = 1.
  const PixelPoint origin = ShapePoint(ctx, rec.BegPt.X, rec.BegPt.Y);
  const PixelPoint offset = ShapePoint(ctx, rel.X, rel.Y);
  return {AddSat(origin.x, offset.x), AddSat(origin.y, offset.y)};
}

}  // namespace plandera
