#include "core/exchange/DxfDrawing.h"

#include <memory>

#include "core/elements/Extents.h"
#include "core/elements/TextElement.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

constexpr int kScreenPixelsPerInch = 96;

int UnitsPerInchOf(const TRenderContext& ctx) {
  return ModeConstantsFor(ctx.Mode).UnitsPerInch;
}

// Every layer visible for as long as it lives; each layer's own switch is put back after.
class AllLayersShown {
 public:
  explicit AllLayersShown(TLayerObj& layers) : layers_(layers) {
    for (int i = 0; i < layers_.Count(); ++i) {
      visible_.push_back(layers_.At(i).Visible);
    }
    layers_.SetAllVisible(true);
  }
  ~AllLayersShown() {
    for (int i = 0; i < layers_.Count() && i < static_cast<int>(visible_.size()); ++i) {
      layers_.SetVisible(layers_.At(i).Name, visible_[i]);
    }
  }
  AllLayersShown(const AllLayersShown&) = delete;
  AllLayersShown& operator=(const AllLayersShown&) = delete;
  bool WasVisible(int index) const {
    return index >= 0 && index < static_cast<int>(visible_.size()) && visible_[index];
  }

 private:
  TLayerObj& layers_;
  std::vector<bool> visible_;
};

void SetExtent(TDxfDrawing& drawing, const TRecs& plan, const TRenderContext& window) {
  ExtentContext context;
  context.unitsPerInch = UnitsPerInchOf(window);
  context.zoom = context.unitsPerInch;
  context.textsScaleWithPlan = TextsScaleWithPlan(window.ScalingText, context.zoom, context.unitsPerInch);
  const TExtent extent = PlanElementsExtent(plan, context);
  if (extent.untouched()) {
    return;
  }
  drawing.Left = extent.minX;
  drawing.Top = extent.minY;
  drawing.Right = extent.maxX;
  drawing.Bottom = extent.maxY;
}

}  // namespace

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

TDxfDrawing DrawPlanForDxf(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options) {
  TDxfDrawing drawing;
  const int unitsPerInch = UnitsPerInchOf(window);
  drawing.Metric = window.Mode == DrawingMode::Metric;
  drawing.UnitsPerDxfUnit = drawing.Metric ? 1 : unitsPerInch;
  drawing.UnitsPerScreenPixel = unitsPerInch;

  TLayerObj& layers = plan.Layers();
  AllLayersShown shown(layers);
  SetExtent(drawing, plan, window);

  // The DXF layer of each plan layer (-1: not exported).
  std::vector<int> target(static_cast<size_t>(layers.Count()), -1);
  if (!options.EachLayer || layers.Count() <= 1) {
    drawing.Layers.push_back({layers.Count() > 0 ? layers.At(0).Name : std::string(kBaseLayerName), {}});
    std::fill(target.begin(), target.end(), 0);
  } else {
    for (int i = 0; i < layers.Count(); ++i) {
      if (options.AllLayers || shown.WasVisible(i)) {
        target[static_cast<size_t>(i)] = static_cast<int>(drawing.Layers.size());
        drawing.Layers.push_back({layers.At(i).Name, {}});
      }
    }
  }

  TRenderContext ctx = DxfRenderContext(window, options);
  const int ppi = DxfSurfacePixelsPerInch(window);
  std::vector<std::unique_ptr<RecordingSurface>> surfaces;
  for (size_t i = 0; i < drawing.Layers.size(); ++i) {
    surfaces.push_back(std::make_unique<RecordingSurface>(1200, 1200, ppi));
    surfaces.back()->SetTextMeasure(ctx.TextMetrics);
  }
  for (int i = 0; i < plan.Count(); ++i) {
    TPlnRec copy = plan.At(i).Rec;
    const int layer = layers.IndexOfName(copy.Layer.Lname.View());
    const int dxfLayer = layer >= 0 ? target[static_cast<size_t>(layer)] : (options.EachLayer ? -1 : 0);
    if (dxfLayer < 0 || drawing.Layers.empty()) {
      continue;
    }
    try {
      DrawElement(copy, *surfaces[static_cast<size_t>(dxfLayer)], false, false, ctx, &plan);
    } catch (...) {  // NOLINT(bugprone-empty-catch): one faulty element never stops the export
    }
  }
  for (size_t i = 0; i < drawing.Layers.size(); ++i) {
    drawing.Layers[i].Primitives = surfaces[i]->primitives();
  }
  return drawing;
}

}  // namespace plandera
