/*
 * Builds and draws the filled polygon element. The builder lays down the points through
 * TPolygonBuilder, then stamps the fill code, the custom colour, a white pen when Ctrl was held,
 * and the hidden-outline marker. The drawer reads those same fields back to choose the brush and
 * the pen.
 */
#include "core/elements/FilledPolygon.h"

#include <array>

#include "core/elements/Polygon.h"
#include "core/render/DrawElement.h"
#include "core/render/FillCodes.h"
#include "core/render/RenderCoords.h"
#include "core/render/Surface.h"

namespace plandera {

void TFilledPolygonBuilder::Build(TPlnRec& rec, const TBuildInput& input) const {
  TPolygonBuilder().Build(rec, input);
  // Without a callback the default choice applies: code -1, no fill.
  const TFillChoice choice = choice_ ? choice_() : TFillChoice{};
  rec.Fill.Index = choice.Code;
  // Only code 0 takes the custom colour; other codes leave Fill.color as the polygon builder left
  // it.
  if (choice.Code == 0) {
    rec.Fill.color = choice.CustomColor;
  }
  if (input.ctrl) {
    rec.ln.color = static_cast<std::int32_t>(kWhite);
  }
  if (choice.HideOutline) {
    rec.ln.bkcolor = kHiddenFillOutline;
  }
}

void DrawFilledPolygonElement(TDrawCall& call) {
  const TPlnRec& rec = call.Rec;
  const TRenderContext& ctx = call.Context;
  TSurface& surface = call.Surface;
  const int count = rec.PointCount();
  if (count < 3) {
    return;
  }
  std::array<PixelPoint, kMaxPoints> vertices;
  for (int i = 0; i < count; ++i) {
    vertices[static_cast<size_t>(i)] = PolygonVertex(ctx, rec, i);
  }
  // Highlighted, the brush is cleared so only the outline shows.
  if (call.Highlight) {
    surface.SetBrushStyle(bsClear);
  } else {
    const std::optional<SurfaceBrush> brush =
        FillCodeBrush(rec.Fill.Index, rec.Fill.color, rec.ln.color, ctx.BlackAndWhite);
    // When no brush comes back, the surface keeps whatever brush it had.
    if (brush) {
      surface.SetBrush(*brush);
      surface.SetTextColor(brush->color);  // pattern ink
      surface.SetBackgroundColor(kWhite);  // hatch gaps and pattern paper
      surface.SetBackgroundMode(bkOpaque);
    }
    const ColorRef outline = StoredColour(rec.ln.color);
    // The hidden-outline marker takes precedence over black-and-white mode. In black and white
    // every outline other than white becomes black.
    if (rec.ln.bkcolor == kHiddenFillOutline) {
      surface.SetPenColor(kWhite);
    } else if (ctx.BlackAndWhite) {
      surface.SetPenColor(outline == kWhite ? kWhite : kBlack);
    }
  }
  surface.Polygon(std::span<const PixelPoint>(vertices.data(), static_cast<size_t>(count)));
  // Clears the pattern so the next element drawn does not inherit it.
  surface.ClearBrushPattern();
}

}  // namespace plandera
