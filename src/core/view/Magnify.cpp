/*
 * Zooms the view onto a rectangle picked with the magnify tool, and undoes that. MagnifyAreaClick
 * saves the scroll and whether the zoom-out view was shown before the tool starts. MagnifyArea
 * derives the zoom from the rectangle, sets the view origin at its top-left and marks the view
 * magnified. CancelMagnify restores the saved zoom and scroll.
 */
#include "core/view/Magnify.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/units/LengthEntry.h"

namespace plandera {

namespace {

constexpr int kClientMargin = 10;

bool Magnified(const ViewState& view) {
  // A nonzero origin counts as magnified even when the flag is clear.
  return view.Magnify.Magnified || view.Origin != PixelPoint{};
}

// The zoom search: down from the current zoom while the extent fits inside the client area.
int MagnifiedZoom(const ViewState& view, PlanPoint extent, int clientWidth, int clientHeight) {
  // Trace: at zoom 10, with an extent that fits at 10, 9 and 8 but not at 7, the loop returns 7.
  // Zoom 1 itself is never tested, and the result is floored at 1.
  int requested = view.Zoom;
  int working = view.Zoom;
  while (PlanToPixels(extent.x, working) < clientWidth - kClientMargin &&
         PlanToPixels(extent.y, working) < clientHeight - kClientMargin) {
    --requested;
    if (requested <= 1) {
      break;
    }
    working = requested;
  }
  return std::max(requested, 1);
}

int WithParityOf(int zoom, int distance) {
  // abs covers negative distances, whose remainder is negative. Example: zoom 7 with distance 10
  // becomes 8.
  if ((zoom % 2) == (std::abs(distance % 2))) {
    return zoom;
  }
  return zoom < std::numeric_limits<int>::max() ? zoom + 1 : zoom - 1;
}

}  // namespace

MagnifyAction MagnifyAreaClick(ViewState& view, const DrawingUnits& units, bool magnifyToolActive) {
  if (magnifyToolActive) {
    CancelMagnify(view, units);
    return MagnifyAction::CancelledTool;
  }
  if (Magnified(view)) {
    CancelMagnify(view, units);
    return MagnifyAction::Cancelled;
  }
  view.Magnify.SavedScroll = view.Scroll;
  view.Magnify.WasAtZoomOut = view.atZoomOut();
  return MagnifyAction::Started;
}

void MagnifyArea(ViewState& view, const DrawingUnits& units, PixelPoint first, PixelPoint second,
                 int clientWidth, int clientHeight, std::optional<int> manualSnapDistance) {
  const PlanPoint a = ToPlan(view, first);
  const PlanPoint b = ToPlan(view, second);
  const PlanPoint topLeft{std::min(a.x, b.x), std::min(a.y, b.y)};
  const PlanPoint extent{std::max(a.x, b.x) - topLeft.x, std::max(a.y, b.y) - topLeft.y};
  int zoom = MagnifiedZoom(view, extent, clientWidth, clientHeight);
  if (manualSnapDistance) {
    zoom = WithParityOf(zoom, *manualSnapDistance);
  }
  SetZoom(view, units, zoom);
  // Reset first, so that topLeft is converted with origin (0, 0) at the new zoom.
  view.Origin = {};
  view.Origin = ToPixels(view, topLeft);
  view.Magnify.Extent = extent;
  view.Magnify.Magnified = true;
  view.Scroll = {};
}

void CancelMagnify(ViewState& view, const DrawingUnits& units) {
  view.Origin = {};
  view.Magnify.Magnified = false;
  SetZoom(view, units, view.Magnify.WasAtZoomOut ? view.ZoomOut : view.DrawingArea);
  view.Scroll = view.Magnify.SavedScroll;
}

}  // namespace plandera
