/*
 * The zoom commands as changes to a ViewState. ScaleIn and ScaleOut drop a magnified view by
 * clearing the origin and the flag, then set the zoom through SetZoom so the cursor step follows.
 * ZoomBoxClick does the same through ScaleIn only when the view is not magnified.
 */
#include "core/view/ZoomCommands.h"

namespace plandera {

namespace {

void LeaveMagnifiedView(ViewState& view) {
  view.Origin = {};
  view.Magnify.Magnified = false;
}

}  // namespace

void ScaleIn(ViewState& view, const DrawingUnits& units) {
  LeaveMagnifiedView(view);
  SetZoom(view, units, view.DrawingArea);
}

void ScaleOut(ViewState& view, const DrawingUnits& units) {
  LeaveMagnifiedView(view);
  view.Scroll = {};
  SetZoom(view, units, view.ZoomOut);
}

void ZoomBoxClick(ViewState& view, const DrawingUnits& units, int panel, const ScrollBoxSize& box) {
  // A magnified view keeps its zoom and origin; only its scroll position changes.
  if (!view.Magnify.Magnified) {
    ScaleIn(view, units);
  }
  view.Scroll = ZoomBoxScroll(panel, box);
}

std::optional<int> HighlightedZoomBoxPanel(const ViewState& view, const ScrollBoxSize& box) {
  if (view.atZoomOut()) {
    return std::nullopt;
  }
  return ZoomBoxPanelAt(view.Scroll, box);
}

}  // namespace plandera
