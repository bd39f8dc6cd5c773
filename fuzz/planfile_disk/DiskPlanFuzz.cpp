// The Open command's own path: the bytes become a plan file that is loaded from disk (zipped
// plans unzipped and older plans converted in place, missing pictures looked for), then its
// drawing-area values are checked in the drawing mode it was saved in, which measures the
// extent of whatever elements it holds.
#include "core/files/DrawingAreaCheck.h"
#include "core/files/LoadPlan.h"
#include "core/units/DrawingMode.h"
#include "support/FuzzTarget.h"

PLANDERA_FUZZ_TARGET(bytes) {
  const std::filesystem::path path = plandera::fuzz::EmptyWorkFolder() / "plan.pln";
  plandera::fuzz::WriteFile(path, bytes);
  plandera::PlanLoadOptions options = plandera::fuzz::QuietLoadOptions();
  options.checkPictures = true;
  plandera::PlanHeaderValues header;
  options.headerOut = &header;
  plandera::TRecs plan;
  plandera::fuzz::QuietPrompter prompter;
  if (plandera::LoadPlan(plan, path, prompter, options)) {
    plandera::DrawingUnits units;
    plandera::ApplyDrawingMode(units, plandera::DrawingModeFromByte(header.metricMode));
    plandera::ExtentContext context;
    context.unitsPerInch = units.unitsPerInch();
    plandera::CheckDrawingArea(plan, units, context);
  }
}
