/*
 * Measures the extent of all of a plan's elements at zoom 1 by copying the given context and
 * resetting only its zoom.
 */
#include "core/files/PlanBounds.h"

#include "core/elements/Extents.h"

namespace plandera {

TExtent PlanBoundsInPlanUnits(const TRecs& plan, const ExtentContext& context) {
  ExtentContext planUnits = context;
  planUnits.zoom = 1;
  return PlanElementsExtent(plan, planUnits);
}

}  // namespace plandera
