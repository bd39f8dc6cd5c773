#pragma once

#include "core/units/DrawingUnits.h"

namespace plandera {

// The metric zoom lists: a requested zoom snapped to the nearest zoom of the list chosen by
// "Use All Zoom Settings" (all sizes) or to the limited list. Values above 800 or negative
// give 25 (all) or 150 (limited); 0 and 1 give 1.
int SnapMetricZoom(int requested, bool allZoomSizes);

// The working zoom of a requested zoom: snapped in metric mode, the requested one in USA mode;
// never below 1.
int WorkingZoomFor(const DrawingUnits& units, int requested, bool allZoomSizes);

}  // namespace plandera
