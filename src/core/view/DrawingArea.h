#pragma once

#include <string>

#include "core/view/ViewState.h"

namespace plandera {

// How a drawing-area change ends; for every value but Unchanged the caller stores the drawing
// area and zoom-out value in the plan, redraws the snap grid, the rulers and the plan, refreshes
// the labels, marks the plan changed and saves the open plan's view state.
enum class AreaChange {
  Unchanged,      // nothing happened (already at the end of the table)
  ZoomBoxPanel1,  // the view shows the new drawing area from zoom-box panel 1
  ZoomOut,        // the view shows the new zoom-out view
};

// The table index of the current drawing-area value; a value not in the table (a damaged plan)
// gives the default index.
int CurrentAreaIndex(const ViewState& view);

// IncPlnSizeCMDClick (+1) / DecPlnSizeCMDClick (−1): the neighbouring table entry, held inside
// the table. Ends in zoom-box panel 1 when the zoom was the old drawing-area value, else in the
// zoom-out view.
AreaChange StepDrawingArea(ViewState& view, const DrawingUnits& units, int step);

// Makes entry `index` (held inside the table) the drawing area, its successor the zoom-out
// value, and shows the zoom-out view: what OK of the drawing-area dialog and the two fit
// commands end with.
AreaChange SelectDrawingArea(ViewState& view, const DrawingUnits& units, int index);

// The drawing-area dialog (TDrawingSizeForm):
// the index it starts at: the current plan's value, or the default when the only open plan
// holds no elements (or the value is not in the table);
int DrawingAreaDialogIndex(const ViewState& view, bool onlyPlanIsEmpty);
// edMove, the minimum cursor movement of an entry: metric "25mm"; USA "1 inch", "2 inches",
// "1/2 of an inch" (the value in 32nds of an inch as whole and fraction).
std::string MinimumMoveText(const DrawingUnits& units, int value);

// The first table entry (in index order) at which the extent, measured as
// Round(extent / value), fits inside width × height pixels; the last entry when none does; the
// default entry for an empty plan.
int FitAreaIndex(const TPlnSzObj& table, const PlanExtent& extent, std::int64_t width, std::int64_t height);

// AdjustDrawingSizetoViewingArea1Click: fit inside twice the scroll box's client area.
AreaChange FitPlanToViewingArea(ViewState& view, const DrawingUnits& units, const PlanExtent& extent,
                                int clientWidth, int clientHeight);
// AdjustDrawingAreatoEntirePlan1Click: fit inside the 1200 × 1200 bitmap.
AreaChange FitPlanToEntireArea(ViewState& view, const DrawingUnits& units, const PlanExtent& extent);

// MovetoUpperLeft1Click: the shift (plan units) that puts the plan's top-left at the ruler
// zeros: per axis derived offset × UnitsPerInch div zoom pixels (24 when the offset is 0), then
// × zoom. Nothing to shift for an empty plan.
PlanPoint MoveToUpperLeftShift(const ViewState& view, const DrawingUnits& units, const PlanExtent& extent);

}  // namespace plandera
