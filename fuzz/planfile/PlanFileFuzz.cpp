// The plan loader on bytes in memory: current, older 196-byte and zipped plans and anything
// else, loaded as the Open command loads a file, with nothing written to disk; every plan it
// loads is exported to DXF in memory too.
#include "core/elements/WallDrawing.h"
#include "core/exchange/DxfExport.h"
#include "core/files/LoadPlan.h"
#include "support/FuzzTarget.h"

PLANDERA_FUZZ_TARGET(bytes) {
  plandera::TRecs plan;
  plandera::fuzz::QuietPrompter prompter;
  plandera::LoadPlanBytes(plan, bytes, "plan.pln", prompter, plandera::fuzz::QuietLoadOptions());
  // Each loaded plan is also exported to DXF in memory.
  plandera::TRenderContext window;
  window.Drawers = &plandera::PlanElementDrawers();
  plandera::PlanDxfText(plan, window, {});
}
