#pragma once

#include "core/elements/ExtentContext.h"
#include "core/model/Recs.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

// Whether a plan's drawing-area and zoom-out values may stay as loaded: the drawing area is
// one of the table's values, and the zoom-out value is one of them too or the entry after
// the drawing area's (so USA plans at the largest area, whose zoom-out 2048 is kept only as
// that entry's zoom-out value, stay as they are).
bool DrawingAreaValuesFit(const TRecs& plan, const DrawingUnits& units);

// The check after opening a plan: when the values do not fit, the smallest drawing area that
// holds the plan's extent is chosen and both values are stored in the plan. Answers whether
// they changed.
bool CheckDrawingArea(TRecs& plan, const DrawingUnits& units, const ExtentContext& context);

}  // namespace plandera
