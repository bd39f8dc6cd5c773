// The Open command's own path: the bytes become a plan file that is loaded from disk, zipped
// plans unzipped and older plans converted in place, missing pictures looked for.
#include "core/files/LoadPlan.h"
#include "support/FuzzTarget.h"

PLANDERA_FUZZ_TARGET(bytes) {
  const std::filesystem::path path = plandera::fuzz::EmptyWorkFolder() / "plan.pln";
  plandera::fuzz::WriteFile(path, bytes);
  plandera::PlanLoadOptions options = plandera::fuzz::QuietLoadOptions();
  options.checkPictures = true;
  plandera::TRecs plan;
  plandera::fuzz::QuietPrompter prompter;
  plandera::LoadPlan(plan, path, prompter, options);
}
