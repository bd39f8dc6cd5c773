#pragma once

#include <optional>

#include "core/view/ViewState.h"
#include "core/view/ZoomBox.h"

namespace plandera {

// The zoom commands of the main window, as changes of the view; the window then redraws the
// plan and the rulers and refreshes its labels.

// ScaleInCMDClick: leaves a magnified view; zoom = drawing-area value.
void ScaleIn(ViewState& view, const DrawingUnits& units);

// ScaleOutCMDClick, pnlZoomOutClick: leaves a magnified view, scrolls to (0, 0); zoom =
// zoom-out value.
void ScaleOut(ViewState& view, const DrawingUnits& units);

// pnlzoomClick: outside a magnified view first back to the drawing-area zoom; then scroll to
// the panel's position (kept in view.Scroll).
void ZoomBoxClick(ViewState& view, const DrawingUnits& units, int panel, const ScrollBoxSize& box);

// The zoom-box panel painted navy after a scroll: the one matching the scroll positions,
// none while the zoom-out view is shown.
std::optional<int> HighlightedZoomBoxPanel(const ViewState& view, const ScrollBoxSize& box);

}  // namespace plandera
