#pragma once

#include <optional>

#include "core/view/ViewState.h"

namespace plandera {

// What MagnifyAreaClick does.
enum class MagnifyAction {
  CancelledTool,  // the magnify tool was active: magnification cancelled, the caller selects no tool
  Cancelled,      // the view was magnified: magnification cancelled
  Started,        // state saved; the caller selects tool 22 and shows its prompt
};

// MagnifyAreaClick: cancels an active magnify tool or a magnified view, or starts the tool
// after saving the scroll positions and whether the zoom-out view is shown.
MagnifyAction MagnifyAreaClick(ViewState& view, const DrawingUnits& units, bool magnifyToolActive);

// The second click of the magnify tool: the two corners (bitmap pixels) are ordered into a
// top-left and a bottom-right plan point; from the current zoom the zoom goes down by 1 while
// the rectangle stays narrower than the client width − 10 and lower than the client height − 10
// pixels, never below 1. With manual snap spacing on, pass its distance: the zoom takes its
// parity (adding 1). The view origin becomes the top-left corner at the new zoom, the view is
// marked magnified and scrolled to (0, 0).
void MagnifyArea(ViewState& view, const DrawingUnits& units, PixelPoint first, PixelPoint second,
                 int clientWidth, int clientHeight, std::optional<int> manualSnapDistance);

// Cancel magnification: origin (0, 0), the zoom of the view the magnify tool started from
// (zoom-out or drawing area) and the scroll positions it had (kept in view.Scroll).
void CancelMagnify(ViewState& view, const DrawingUnits& units);

}  // namespace plandera
