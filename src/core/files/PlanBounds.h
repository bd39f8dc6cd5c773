#pragma once

#include "core/elements/Box.h"
#include "core/elements/ExtentContext.h"
#include "core/model/Recs.h"

namespace plandera {

// The extent of every element of a plan in plan units (zoom 1), whatever zoom the context
// names.
TExtent PlanBoundsInPlanUnits(const TRecs& plan, const ExtentContext& context);

}  // namespace plandera
