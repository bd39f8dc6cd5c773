#pragma once

#include <optional>

#include "core/elements/ExtentContext.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"

namespace plandera {

// The element's own box by its type, in plan units; nothing for a dropped
// record (Task 16) and for a figure whose box is not known.
std::optional<TBox> ElementBox(const TPlnRec& rec, const ExtentContext& context);

// Widens the running extent by one element, unless it is a dropped record or
// its layer is not visible.
void WidenExtent(TExtent& extent, const TPlnRec& rec, const TLayerObj& layers, const ExtentContext& context);

// The extent of every element of the plan, or of the selected ones.
TExtent PlanElementsExtent(const TRecs& plan, const ExtentContext& context);
TExtent SelectionExtent(const TRecs& plan, const TSelectedNumList& selection, const ExtentContext& context);

// Moves the whole plan so that its extent's top-left corner lands on target
// (plan units); relative points move with BegPt. Answers the corner before
// the shift. A plan with nothing to measure is left as it is.
TPoint32 ShiftPlan(TRecs& plan, TPoint32 target, const ExtentContext& context);

}  // namespace plandera
