#pragma once

#include "core/elements/Box.h"
#include "core/elements/ExtentContext.h"
#include "core/model/Recs.h"

namespace plandera {

// The extent of every element of a plan in plan units (zoom 1), whatever zoom the context
// names. Kept in its own file because the element extent routine and the view's extent
// record share a name.
TExtent PlanBoundsInPlanUnits(const TRecs& plan, const ExtentContext& context);

}  // namespace plandera
