/*
 * Chooses and changes the drawing area, the zoom at which the whole drawing area fills the bitmap,
 * from the mode's TPlnSzObj table. The step and select commands go through StoreArea, which writes
 * the drawing-area and zoom-out values, recomputes the ruler zeros and clears the scroll before
 * the zoom commands rescale the view. The fit commands pick the first table entry at which the
 * plan extent fits a pixel budget. The remaining helpers format the dialog's minimum-move text and
 * compute the move-to-upper-left shift.
 */
#include "core/view/DrawingArea.h"

#include <algorithm>

#include "core/units/FormatLength.h"
#include "core/units/LengthEntry.h"
#include "core/units/Rounding.h"
#include "core/view/ZoomCommands.h"

namespace plandera {

namespace {

constexpr int kUnmarkedZeroPixels = 24;

// With an empty table the upper bound max(Count − 1, 0) still gives the range [0, 0], so
// std::clamp always gets lo ≤ hi.
int ClampIndex(const TPlnSzObj& table, int index) {
  return std::clamp(index, 0, std::max(table.Count - 1, 0));
}

// Stores entry `index` as drawing area and its successor as zoom-out value.
void StoreArea(ViewState& view, const DrawingUnits& units, int index) {
  view.DrawingArea = view.Table.Entry(index).Value;
  view.ZoomOut = view.Table.ZoomOutAt(index);
  RecomputeRulerZero(view, units);
  view.Scroll = {};
}

// The extent in pixels at zoom `value` is extent / value, rounded; a value below 1 counts as 1.
// Example: extent 24000 at value 32 is 750 pixels, which fits a limit of 1200.
bool Fits(std::int64_t extent, int value, std::int64_t limit) {
  return Round(Fraction{extent, std::max(value, 1)}) <= limit;
}

}  // namespace

int CurrentAreaIndex(const ViewState& view) {
  return view.Table.IndexOf(view.DrawingArea).value_or(view.Table.DefaultIndex);
}

AreaChange StepDrawingArea(ViewState& view, const DrawingUnits& units, int step) {
  const int index = ClampIndex(view.Table, CurrentAreaIndex(view) + step);
  // Stepping past either end of the table clamps back onto the current entry, which leaves both
  // values equal, so there is nothing to redo.
  if (view.Table.Entry(index).Value == view.DrawingArea && view.Table.ZoomOutAt(index) == view.ZoomOut) {
    return AreaChange::Unchanged;
  }
  // Read before StoreArea, which overwrites DrawingArea.
  const bool wasAtDrawingArea = view.Zoom == view.DrawingArea;
  StoreArea(view, units, index);
  if (wasAtDrawingArea) {
    ScaleIn(view, units);  // zoom-box panel 1 scrolls to (0, 0), which StoreArea did
    return AreaChange::ZoomBoxPanel1;
  }
  ScaleOut(view, units);
  return AreaChange::ZoomOut;
}

AreaChange SelectDrawingArea(ViewState& view, const DrawingUnits& units, int index) {
  StoreArea(view, units, ClampIndex(view.Table, index));
  ScaleOut(view, units);
  return AreaChange::ZoomOut;
}

int DrawingAreaDialogIndex(const ViewState& view, bool onlyPlanIsEmpty) {
  return onlyPlanIsEmpty ? view.Table.DefaultIndex : CurrentAreaIndex(view);
}

std::string MinimumMoveText(const DrawingUnits& units, int value) {
  if (units.metric()) {
    return std::to_string(value) + "mm";
  }
  DrawingUnits usa;
  ApplyDrawingMode(usa, DrawingMode::Usa);
  std::string text = FormatLength(usa, value, kInchesFractions, kMillimetres);
  text.pop_back();  // the inch mark
  if (text.starts_with("0 ")) {
    text.erase(0, 2);
  }
  // The value is in 32nds of an inch: exactly 32 is one inch, more takes the plural, and less is a
  // fraction.
  const char* unit = value == 32 ? " inch" : (value > 32 ? " inches" : " of an inch");
  return text + unit;
}

int FitAreaIndex(const TPlnSzObj& table, const PlanExtent& extent, std::int64_t width, std::int64_t height) {
  if (extent.empty()) {
    return table.DefaultIndex;
  }
  for (int i = 0; i < table.Count; ++i) {
    const int value = table.Entries[i].Value;
    if (Fits(extent.width(), value, width) && Fits(extent.height(), value, height)) {
      return i;
    }
  }
  return ClampIndex(table, table.Count - 1);
}

AreaChange FitPlanToViewingArea(ViewState& view, const DrawingUnits& units, const PlanExtent& extent,
                                int clientWidth, int clientHeight) {
  // Doubled in 64 bits, so a large client size cannot overflow int.
  const int index =
      FitAreaIndex(view.Table, extent, 2 * std::int64_t{clientWidth}, 2 * std::int64_t{clientHeight});
  return SelectDrawingArea(view, units, index);
}

AreaChange FitPlanToEntireArea(ViewState& view, const DrawingUnits& units, const PlanExtent& extent) {
  return SelectDrawingArea(view, units, FitAreaIndex(view.Table, extent, kBitmapSize, kBitmapSize));
}

PlanPoint MoveToUpperLeftShift(const ViewState& view, const DrawingUnits& units, const PlanExtent& extent) {
  if (extent.empty()) {
    return {};
  }
  const auto target = [&](int derived) {
    const std::int64_t pixels = derived == 0
                                    ? kUnmarkedZeroPixels
                                    : PlanToPixels(std::int64_t{derived} * units.unitsPerInch(), view.Zoom);
    return PixelsToPlan(pixels, view.Zoom);
  };
  // The x shift uses the top ruler's offset and the y shift uses the left ruler's.
  return {target(view.Rulers.DerivedTop) - extent.left, target(view.Rulers.DerivedLeft) - extent.top};
}

}  // namespace plandera
