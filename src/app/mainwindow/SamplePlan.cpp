/*
 * Builds a fixed sample plan in memory and writes it to disk through SavePlan when the file is
 * absent. BuildSamplePlan clears the plan, sets its drawing area and zoom, appends five line
 * records on "Base Layer", rebuilds the layer table and clears Modified. EnsureSamplePlan only
 * builds and saves when the path does not already exist.
 */
#include "app/mainwindow/SamplePlan.h"

#include <memory>
#include <system_error>

#include "core/files/PlanFileErrors.h"
#include "core/files/SavePlan.h"
#include "core/model/ElementTypes.h"
#include "core/model/RecObj.h"
#include "core/model/Recs.h"

namespace plandera {

namespace {

constexpr int kSampleDrawArea = 32;  // USA default drawing area

// Each record starts from BlankRecord, so fields not set here keep their blank values; it is
// handed to Append wrapped in a new TRecObj.
void AddLine(TRecs& plan, int x1, int y1, int x2, int y2, int width) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.Kind = 1;
  rec.BegPt = {x1, y1};
  rec.EndPt = {x2, y2};
  rec.ln.width = width;
  rec.ln.Mode = 4;
  rec.Layer.Lname.SetBytes("Base Layer");
  plan.Append(std::make_unique<TRecObj>(rec));
}

}  // namespace

void BuildSamplePlan(TRecs& plan) {
  // Clearing first means a plan that already held elements ends up holding only the sample.
  plan.ClearPlan();
  plan.DrawArea = kSampleDrawArea;
  // The zoom-out value is twice the drawing area: 2 × 32 = 64.
  plan.ZoomOut = 2 * kSampleDrawArea;
  // A 40 × 30 ft outline (32 units per inch, 384 per foot) with an inner wall line.
  constexpr int kFoot = 384;
  // Worked numbers: left = top = 4 × 384 = 1536, right = 1536 + 15360 = 16896, bottom = 1536 +
  // 11520 = 13056.
  const int left = 4 * kFoot;
  const int top = 4 * kFoot;
  const int right = left + 40 * kFoot;
  const int bottom = top + 30 * kFoot;
  AddLine(plan, left, top, right, top, 3);
  AddLine(plan, right, top, right, bottom, 3);
  AddLine(plan, right, bottom, left, bottom, 3);
  AddLine(plan, left, bottom, left, top, 3);
  // The inner line stands at x = 1536 + 9216 = 10752 and runs from the top down to 13056 − 3072 =
  // 9984, at width 1 against the outline's 3.
  AddLine(plan, left + 24 * kFoot, top, left + 24 * kFoot, bottom - 8 * kFoot, 1);
  // The layer table is rebuilt after the appends so it takes in "Base Layer"; Modified is then
  // cleared so the fresh sample counts as unchanged.
  plan.RebuildLayerTable();
  plan.Modified = false;
}

bool EnsureSamplePlan(const std::filesystem::path& path, Prompter& prompter) {
  std::error_code error;
  // An error while checking makes exists() answer false, so the code then tries to write the file.
  if (std::filesystem::exists(path, error)) {
    return true;
  }
  TRecs plan;
  BuildSamplePlan(plan);
  PlanSaveOptions options;
  PlanSaveState state;
  try {
    // SavePlan's own answer is returned; an EPlanFileError gives false, and any other exception
    // passes on to the caller.
    return SavePlan(plan, path, prompter, options, state);
  } catch (const EPlanFileError&) {
    return false;
  }
}

}  // namespace plandera
