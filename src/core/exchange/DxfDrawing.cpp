/*
 * Turns a plan into recorded drawing primitives for the DXF export, one element at a time.
 * DxfLayoutOf fixes the units, the extent and the DXF layer of each plan layer. The extent is
 * taken over every element of every layer. DrawPlanForDxf builds an export context from the
 * window's and shows every layer while it runs. It draws a copy of each element onto one recording
 * surface and hands that element's primitives, with its DXF layer, to the sink. The layout must be
 * built first: drawing reads LayerOfPlanLayer and draws nothing when LayerNames is empty.
 */
#include "core/exchange/DxfDrawing.h"

#include <algorithm>

#include "core/elements/Extents.h"
#include "core/elements/TextElement.h"
#include "core/figures/FigureExtent.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

constexpr int kScreenPixelsPerInch = 96;

// Units per inch of the window's drawing mode. The surface resolution, the extent's zoom and the
// text scaling zoom are all derived from it.
int UnitsPerInchOf(const TRenderContext& ctx) {
  return ModeConstantsFor(ctx.Mode).UnitsPerInch;
}

// Every layer visible for as long as it lives; each layer's own switch is put back after.
class AllLayersShown {
 public:
  // Each layer's Visible flag is saved by position before all are switched on.
  explicit AllLayersShown(TLayerObj& layers) : layers_(layers) {
    for (int i = 0; i < layers_.Count(); ++i) {
      visible_.push_back(layers_.At(i).Visible);
    }
    layers_.SetAllVisible(true);
  }
  ~AllLayersShown() {
    // Stops at the shorter of the current layer count and the saved list, so no saved flag is read
    // past its end. Each flag is put back by layer name.
    for (int i = 0; i < layers_.Count() && i < static_cast<int>(visible_.size()); ++i) {
      layers_.SetVisible(layers_.At(i).Name, visible_[static_cast<size_t>(i)]);
    }
  }
  // Copying is deleted, since a copy would restore the saved flags a second time.
  AllLayersShown(const AllLayersShown&) = delete;
  AllLayersShown& operator=(const AllLayersShown&) = delete;

 private:
  TLayerObj& layers_;
  std::vector<bool> visible_;
};

// The plan's extent over all elements of every layer, visible or not.
void SetExtent(TDxfLayout& layout, const TRecs& plan, const TRenderContext& window) {
  ExtentContext context;
  context.unitsPerInch = UnitsPerInchOf(window);
  // Zoom equals units per inch, the same zoom DxfRenderContext gives texts through
  // TextScalingZoom. Texts therefore take the size they will be drawn with.
  context.zoom = context.unitsPerInch;
  context.textsScaleWithPlan = TextsScaleWithPlan(window.ScalingText, context.zoom, context.unitsPerInch);
  if (window.Figures != nullptr) {
    // Figures are placed at their exact insertion point, as the export draws them at zoom 1.
    ExtentContext exact = context;
    exact.zoom = 1;
    context.figureBox = FigureBoxes(*window.Figures, exact);
  }
  // A local table copied from the plan's and made all visible. Elements of hidden layers widen the
  // extent too, while the plan's own flags stay unchanged.
  TLayerObj everyLayer = plan.Layers();
  everyLayer.SetAllVisible(true);
  TExtent extent;
  for (int i = 0; i < plan.Count(); ++i) {
    WidenExtent(extent, plan.At(i).Rec, everyLayer, context);
  }
  // A plan with no elements leaves the layout's extent at its zero defaults.
  if (!extent.untouched()) {
    layout.Left = extent.minX;
    layout.Top = extent.minY;
    layout.Right = extent.maxX;
    layout.Bottom = extent.maxY;
  }
}

}  // namespace

// For example, at 32 units per inch this is 96 × 32 = 3072 pixels per inch.
int DxfSurfacePixelsPerInch(const TRenderContext& window) {
  return kScreenPixelsPerInch * UnitsPerInchOf(window);
}

TRenderContext DxfRenderContext(const TRenderContext& window, const TDxfExportOptions& options) {
  TRenderContext ctx;
  ctx.BlackAndWhite = window.BlackAndWhite;
  ctx.HideText = window.HideText && !options.HiddenText;
  ctx.HideDimensions = window.HideDimensions && !options.HiddenDims;
  ctx.HidePictures = window.HidePictures;
  ctx.WallCenterLine = window.WallCenterLine;
  ctx.DoorsWindows = window.DoorsWindows;
  ctx.Units = window.Units;
  ctx.UserName = window.UserName;
  ctx.Mode = window.Mode;
  ctx.LastArea = window.LastArea;
  ctx.Now = window.Now;
  ctx.ScalingText = window.ScalingText;
  ctx.TextMetrics = window.TextMetrics;
  ctx.Drawers = window.Drawers;
  // Figures as the window shows them: symbols keep the size they have at the window's zoom.
  ctx.Figures = window.Figures;
  // An unset requested zoom falls back to the window's zoom, and to at least 1. For example,
  // RequestedZoom 0 with Zoom 0 gives 1.
  ctx.RequestedZoom = window.RequestedZoom > 0 ? window.RequestedZoom : std::max(window.Zoom, 1);
  ctx.ScaleFiguresToMetric = window.ScaleFiguresToMetric;
  // Plan units straight through: zoom 1, printed at one device pixel per plan unit.
  ctx.Zoom = 1;
  ctx.Printing = true;
  ctx.PrintFactorX = 1.0f;
  ctx.PrintFactorY = 1.0f;
  ctx.OmitDimensionsIfNoRoom = false;
  ctx.ScaledFillPolyAsOutline = true;
  ctx.TextScalingZoom = UnitsPerInchOf(window);
  return ctx;
}

TDxfLayout DxfLayoutOf(const TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options) {
  TDxfLayout layout;
  const int unitsPerInch = UnitsPerInchOf(window);
  layout.Metric = window.Mode == DrawingMode::Metric;
  // In metric mode one plan unit is one DXF unit. Otherwise a DXF unit spans one inch of plan
  // units.
  layout.UnitsPerDxfUnit = layout.Metric ? 1 : unitsPerInch;
  layout.UnitsPerScreenPixel = unitsPerInch;
  SetExtent(layout, plan, window);

  const TLayerObj& layers = plan.Layers();
  // Every plan layer starts as not exported (-1) until a branch below maps it.
  layout.LayerOfPlanLayer.assign(static_cast<size_t>(layers.Count()), -1);
  // Single-layer output: without EachLayer, or with at most one plan layer, everything goes to DXF
  // layer 0. That layer is named after the first plan layer, or kBaseLayerName when the plan has
  // none.
  if (!options.EachLayer || layers.Count() <= 1) {
    layout.LayerNames.push_back(layers.Count() > 0 ? layers.At(0).Name : std::string(kBaseLayerName));
    std::fill(layout.LayerOfPlanLayer.begin(), layout.LayerOfPlanLayer.end(), 0);
    return layout;
  }
  // Each chosen layer takes the next DXF index, and skipped layers keep -1. For example, layers A
  // (visible), B (hidden) and C (visible) without AllLayers give A→0, C→1, B→-1 and LayerNames {A,
  // C}.
  for (int i = 0; i < layers.Count(); ++i) {
    if (options.AllLayers || layers.At(i).Visible) {
      layout.LayerOfPlanLayer[static_cast<size_t>(i)] = static_cast<int>(layout.LayerNames.size());
      layout.LayerNames.push_back(layers.At(i).Name);
    }
  }
  return layout;
}

void DrawPlanForDxf(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options,
                    const TDxfLayout& layout, const TDxfElementSink& sink) {
  // With EachLayer, no visible layers and no AllLayers, no DXF layer exists, so nothing is drawn.
  if (layout.LayerNames.empty()) {
    return;
  }
  TRenderContext ctx = DxfRenderContext(window, options);
  RecordingSurface surface(1200, 1200, DxfSurfacePixelsPerInch(window));
  surface.SetTextMeasure(ctx.TextMetrics);
  TLayerObj& layers = plan.Layers();
  // The destructor puts every layer's flag back on any exit from this function, including an
  // exception thrown by the sink.
  AllLayersShown shown(layers);
  for (int i = 0; i < plan.Count(); ++i) {
    // Drawing works on a copy, so the plan's own element is never altered by DrawElement.
    TPlnRec copy = plan.At(i).Rec;
    // The element's layer is found by name. An unknown name is skipped with EachLayer, and
    // otherwise falls onto DXF layer 0.
    const int layer = layers.IndexOfName(copy.Layer.Lname.View());
    const int dxfLayer = layer >= 0 && layer < static_cast<int>(layout.LayerOfPlanLayer.size())
                             ? layout.LayerOfPlanLayer[static_cast<size_t>(layer)]
                             : (options.EachLayer ? -1 : 0);
    if (dxfLayer < 0) {
      continue;
    }
    // A throwing element is skipped, but whatever it recorded before it threw is still handed on
    // below.
    try {
      DrawElement(copy, surface, false, false, ctx, &plan);
    } catch (...) {  // NOLINT(bugprone-empty-catch): one faulty element never stops the export
    }
    // The surface is cleared after each hand-off, so each sink call carries one element's
    // primitives only. An element that drew nothing causes no call.
    if (!surface.primitives().empty()) {
      sink(dxfLayer, surface.primitives());
      surface.Clear();
    }
  }
}

}  // namespace plandera
