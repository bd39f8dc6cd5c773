/*
 * Moves the per-plan view values between the shared current-plan context and a plan's kept fields.
 * StoreKeptView copies the file name, drawing area, zoom-out, scroll positions, drawing mode and
 * snap values out of the context, naming a plan that has no name from the counter. RestoreKeptView
 * puts them back, applying the kept mode before the snap distance and the drawing area so that
 * both are read in the restored mode. ShowDrawingArea and ApplyKeptMode are the steps it shares
 * with opening a plan and with New.
 */
#include "core/plans/KeptView.h"

#include <algorithm>
#include <string>

namespace plandera {

void StoreKeptView(TRecs& plan, CurrentPlanContext& context, int32_t& counter) {
  // The name goes into the context as well as the plan, so the next store keeps it; with counter 2
  // the plan becomes "Unnamed Plan 2" and the counter 3.
  if (context.fileName.empty()) {
    context.fileName = kUnnamedPlanPrefix + std::to_string(counter);
    ++counter;
  }
  plan.FileName = context.fileName;
  plan.KeptDrawArea = context.view.DrawingArea;
  plan.KeptZoomOut = context.view.ZoomOut;
  plan.KeptHScroll = context.view.Scroll.x;
  plan.KeptVScroll = context.view.Scroll.y;
  plan.KeptMetricMode = context.units.MetricMode;
  plan.KeptSnapGrid = context.snapGrid.GridOn ? 1 : 0;
  // Only the distance of the mode in force is kept; the other mode's distance stays in the
  // settings.
  plan.KeptSnapDistance =
      context.units.metric() ? context.snapGrid.MetricDistance : context.snapGrid.Distance;
}

void RestoreKeptView(const TRecs& plan, CurrentPlanContext& context) {
  context.fileName = plan.FileName;
  // The mode comes first because the distance choice below and ShowDrawingArea read the units
  // after this call.
  ApplyKeptMode(context.units, context.view, plan.KeptMetricMode);
  context.snapGrid.GridOn = plan.KeptSnapGrid != 0;
  // A plan that never kept a distance (0) leaves the mode's current distance as it is.
  if (plan.KeptSnapDistance > 0) {
    (context.units.metric() ? context.snapGrid.MetricDistance : context.snapGrid.Distance) =
        plan.KeptSnapDistance;
  }
  ShowDrawingArea(context.view, context.units, plan.KeptDrawArea, plan.KeptZoomOut);
  // Negative kept scroll positions are raised to 0.
  context.view.Scroll = {std::max(plan.KeptHScroll, 0), std::max(plan.KeptVScroll, 0)};
}

void ShowDrawingArea(ViewState& view, const DrawingUnits& units, int32_t drawArea, int32_t zoomOut) {
  const TPlnSzObj& table = view.Table;
  // A value that is not in the table falls back to the table's DefaultIndex.
  const int index = table.IndexOf(drawArea).value_or(table.DefaultIndex);
  view.DrawingArea = table.Entry(index).Value;
  // A zoom-out that is some table entry's value, or the zoom-out of the chosen entry, is kept; any
  // other value is replaced by ZoomOutAt(index).
  const bool zoomOutFits = table.IndexOf(zoomOut).has_value() || zoomOut == table.ZoomOutAt(index);
  view.ZoomOut = zoomOutFits ? zoomOut : table.ZoomOutAt(index);
  view.Origin = {};
  view.Magnify.Magnified = false;
  SetZoom(view, units, view.DrawingArea);
  RecomputeRulerZero(view, units);
}

bool ApplyKeptMode(DrawingUnits& units, ViewState& view, uint8_t metricMode) {
  const DrawingMode mode = DrawingModeFromByte(metricMode);
  // With the same mode neither units nor view are touched, so callers can show a mode prompt only
  // when this answers true.
  if (mode == units.mode()) {
    return false;
  }
  ApplyDrawingMode(units, mode);
  ApplyModeToView(view, units, ModeApplication::Switch);
  return true;
}

}  // namespace plandera
