// The plan loader on bytes in memory: current, older 196-byte and zipped plans and anything
// else, loaded as the Open command loads a file, with nothing written to disk; every plan it
// loads is exported to DXF in memory and printed on a recording Letter page at 600 dpi,
// filling the paper.
#include "core/elements/WallDrawing.h"
#include "core/exchange/DxfExport.h"
#include "core/files/LoadPlan.h"
#include "core/printing/PrintJob.h"
#include "core/render/RecordingSurface.h"
#include "support/FuzzTarget.h"

namespace {

void PrintLoadedPlan(plandera::TRecs& plan, plandera::Prompter& prompter) {
  plandera::RecordingSurface page(5100, 6600, 600);
  plandera::TRenderContext context;
  context.Drawers = &plandera::PlanElementDrawers();
  plandera::PrintFillingPage(plan, page, plandera::DrawingUnits{}, context, prompter);
}

}  // namespace

PLANDERA_FUZZ_TARGET(bytes) {
  plandera::TRecs plan;
  plandera::fuzz::QuietPrompter prompter;
  plandera::LoadPlanBytes(plan, bytes, "plan.pln", prompter, plandera::fuzz::QuietLoadOptions());
  // Each loaded plan is also exported to DXF in memory.
  plandera::TRenderContext window;
  window.Drawers = &plandera::PlanElementDrawers();
  plandera::PlanDxfText(plan, window, {});
  PrintLoadedPlan(plan, prompter);
}
