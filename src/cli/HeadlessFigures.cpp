/*
 * Sets up a render context for headless drawing with the plan-and-figure drawers and, only for
 * plans that hold figures, the figure libraries, loaded on the first such plan and reused by every
 * later one.
 */
#include "cli/HeadlessFigures.h"

#include "cli/StreamPrompter.h"
#include "core/figures/DrawFigure.h"
#include "core/figures/LoadFigures.h"
#include "core/model/ElementTypes.h"
#include "core/render/RenderContext.h"

namespace plandera {

const TMasterFigList* HeadlessFigures::For(const TRecs& plan, std::ostream& err) {
  if (!PlanHoldsFigures(plan)) {
    return nullptr;
  }
  // tried_ is set before loading, so a run without folders or with a failed load never tries again
  // for later plans.
  if (!tried_ && folders_) {
    tried_ = true;
    StreamPrompter prompter(err, "plandera: ");
    LoadFigureLibraries(list_, folders_(), prompter);
  }
  return list_.Loaded ? &list_ : nullptr;
}

void HeadlessFigures::PrepareContext(TRenderContext& context, const TRecs& plan, std::ostream& err) {
  context.Drawers = &PlanAndFigureDrawers();
  context.Figures = For(plan, err);
}

}  // namespace plandera
