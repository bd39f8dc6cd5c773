#pragma once

#include <cstdint>

#include "core/model/Recs.h"
#include "core/plans/CurrentPlanContext.h"

namespace plandera {

// What an unnamed plan is called: this text followed by the open-plans counter.
inline constexpr const char* kUnnamedPlanPrefix = "Unnamed Plan ";

// Stores the current view state into a plan: the current file name (when empty, "Unnamed Plan "
// + counter, which is then increased, and the current file name takes the same text), the
// drawing-area and zoom-out values, the scroll positions, the drawing mode, the snap grid's
// "Grid On" switch and the snap distance of the current mode.
void StoreKeptView(TRecs& plan, CurrentPlanContext& context, int32_t& counter);

// Restores a plan's kept view state into the current one. A kept drawing mode other than the
// current one applies that mode's constants first (without the mode question); the kept snap
// distance becomes the distance of the restored mode. The view then shows the plan's drawing
// area (see ShowDrawingArea) and scrolls to the kept positions.
void RestoreKeptView(const TRecs& plan, CurrentPlanContext& context);

// Makes the view show a drawing area: the drawing-area value (the mode's default entry when
// the value is not in the table, as for a plan that never kept one), its zoom-out value (the
// next entry when the given one is not in the table), the zoom at the drawing-area value,
// the rulers recomputed, the view origin reset and a magnified view left.
void ShowDrawingArea(ViewState& view, const DrawingUnits& units, int32_t drawArea, int32_t zoomOut);

// Sets the drawing mode and applies its constants to the units and the view, as a mode switch
// does, without asking. Answers whether the mode changed.
bool ApplyKeptMode(DrawingUnits& units, ViewState& view, uint8_t metricMode);

}  // namespace plandera
