/*
 * Gives picture exports the pixel area to cover and draws the plan into it, both from the window's
 * render context. The area measures every element's extent with a layer copy on which all layers
 * are visible. The drawing passes copies of the elements to DrawElement with the view-only parts
 * of the context cleared.
 */
#include "core/exchange/PictureExport.h"

#include "core/elements/Extents.h"
#include "core/elements/TextElement.h"
#include "core/model/PlanCoords.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

constexpr int kMargin = 10;

}  // namespace

PixelRect PictureExportArea(const TRecs& plan, const TRenderContext& window) {
  ExtentContext context;
  // A zoom of zero or less is taken as 1.
  context.zoom = std::max(window.Zoom, 1);
  context.unitsPerInch = ModeConstantsFor(window.Mode).UnitsPerInch;
  context.textsScaleWithPlan = TextsScaleWithPlan(window.ScalingText, context.zoom, context.unitsPerInch);
  TLayerObj everyLayer = plan.Layers();
  // The layers are changed on a copy, so the extent also covers hidden layers and the plan's own
  // visibility stays as it is.
  everyLayer.SetAllVisible(true);
  TExtent extent;
  for (int i = 0; i < plan.Count(); ++i) {
    WidenExtent(extent, plan.At(i).Rec, everyLayer, context);
  }
  if (extent.untouched()) {
    return {};
  }
  // Extents are in plan units and are divided by the zoom into pixels; the margin is applied after
  // that, and ClampToInt keeps each edge in int range.
  const auto px = [&](int64_t units) { return static_cast<long long>(DivZoom(units, context.zoom)); };
  return {ClampToInt(px(extent.minX) - kMargin), ClampToInt(px(extent.minY) - kMargin),
          ClampToInt(px(extent.maxX) + kMargin), ClampToInt(px(extent.maxY) + kMargin)};
}

void DrawPlanForPicture(TRecs& plan, TSurface& surface, const TRenderContext& window) {
  TRenderContext ctx = window;
  // The picture starts at the plan origin, not at a scrolled view, and carries no selection,
  // hooks, pending pen or redraw state.
  ctx.ViewOrigin = {};
  ctx.Selection = nullptr;
  ctx.Hooks = {};
  ctx.DrawingPen.reset();
  ctx.Redrawing = false;
  ctx.RedrawPending = false;
  for (int i = 0; i < plan.Count(); ++i) {
    // Drawing works on a copy, so DrawElement cannot alter the stored record.
    TPlnRec copy = plan.At(i).Rec;
    try {
      DrawElement(copy, surface, false, false, ctx, &plan);
    } catch (...) {  // NOLINT(bugprone-empty-catch): one faulty element never stops the export
    }
  }
}

}  // namespace plandera
