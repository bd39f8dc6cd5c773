/*
 * Measures a figure element by placing each record of its figure the way drawing does and joining
 * the boxes of the placed records. FigureBoxes wraps FigureExtent as the figureBox callback that
 * an ExtentContext carries.
 */
#include "core/figures/FigureExtent.h"

#include <algorithm>

#include "core/elements/Extents.h"
#include "core/figures/FigurePlacement.h"
#include "core/figures/MasterFigList.h"
#include "core/model/PlanCoords.h"

namespace plandera {

std::optional<TBox> FigureExtent(const TPlnRec& element, const TMasterFigList& figures,
                                 const ExtentContext& context) {
  const TFig* fig = figures.Figure(element.Points.pts[0].X, element.Points.pts[0].Y);
  if (fig == nullptr) {
    return std::nullopt;
  }
  // A zoom below 1 is treated as 1, so that DivZoom never divides by zero.
  const int32_t zoom = std::max(context.zoom, 1);
  // The insertion point is BegPt divided down to the zoom and multiplied back.
  const TPoint32 insertion{MulZoom(DivZoom(element.BegPt.X, zoom), zoom),
                           MulZoom(DivZoom(element.BegPt.Y, zoom), zoom)};
  const TFigurePlacement placement = PlacementOf(
      *fig, insertion, FigureScaleOfPercent(element.Points.pts[1].X),
      FigureScaleOfPercent(element.Points.pts[1].Y), element.Points.pts[2].X, context.unitsPerInch);
  // figureBox is cleared in the copy, so measuring the placed records never goes through a
  // figure-box callback again.
  ExtentContext own = context;
  own.figureBox = nullptr;
  TExtent extent;
  for (const TPlnRec& record : fig->Records) {
    TPlnRec placed = record;
    if (!PlaceFigureRecord(placed, placement)) {
      // A record that would leave the plan's range is skipped rather than failing the whole
      // figure.
      continue;
    }
    if (const std::optional<TBox> box = ElementBox(placed, own)) {
      extent.Widen(*box);
    }
  }
  if (extent.untouched()) {
    return std::nullopt;
  }
  return TBox{extent.minX, extent.minY, extent.maxX, extent.maxY};
}

std::function<std::optional<TBox>(const TPlnRec&)> FigureBoxes(const TMasterFigList& figures,
                                                               const ExtentContext& context) {
  ExtentContext own = context;
  own.figureBox = nullptr;
  // figures is captured by reference and the context by value.
  return [&figures, own](const TPlnRec& element) { return FigureExtent(element, figures, own); };
}

}  // namespace plandera
