// Saving what the loader made of any bytes: a loaded plan saves and loads back to the same
// records, without the elements a save leaves out, and the snapshot file keeps every one.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/files/LoadPlan.h"
#include "core/files/PlanFileKind.h"
#include "core/files/SavePlan.h"
#include "core/model/ValidElement.h"
#include "support/FuzzTarget.h"

namespace {

using plandera::TPlnRec;
using plandera::TRecs;

bool SameRecords(const TRecs& plan, const std::vector<const TPlnRec*>& expected) {
  if (plan.Count() != static_cast<int>(expected.size())) {
    return false;
  }
  for (int i = 0; i < plan.Count(); ++i) {
    if (std::memcmp(&plan.At(i).Rec, expected[static_cast<size_t>(i)], plandera::kRecordSize) != 0) {
      return false;
    }
  }
  return true;
}

// Saves the plan (as the snapshot file or as a plan file) and loads the file back.
void SaveAndLoadBack(const TRecs& plan, bool snapshot, TRecs& again) {
  plandera::fuzz::QuietPrompter prompter;
  const std::filesystem::path path = plandera::fuzz::EmptyWorkFolder() / "again.pln";
  plandera::PlanSaveOptions options;
  options.dayNumber = 46000;
  // The program's writer with a small buffer: a megabyte per save costs more than the rest of
  // the input under the sanitizers.
  options.openSink = [](const std::filesystem::path& file,
                        int& error) -> std::unique_ptr<plandera::FileSink> {
    auto writer = std::make_unique<plandera::AtomicFileWriter>(file, 64 * 1024);
    if (!writer->ok()) {
      error = writer->error();
      return nullptr;
    }
    return writer;
  };
  if (snapshot) {
    options.snapshotPath = path;
  }
  plandera::PlanSaveState state;
  plandera::fuzz::CheckThat(plandera::SavePlan(plan, path, prompter, options, state), "the plan was saved");
  plandera::fuzz::CheckThat(std::filesystem::file_size(path) % plandera::kRecordSize == 0,
                            "a saved plan is whole records");
  plandera::fuzz::CheckThat(plandera::KindOfFile(path) == plandera::PlanFileKind::Current,
                            "a saved plan starts with the plan signature");
  plandera::fuzz::CheckThat(plandera::LoadPlan(again, path, prompter, plandera::fuzz::QuietLoadOptions()),
                            "the saved plan loads");
  plandera::fuzz::CheckThat(again.DrawArea == plan.DrawArea && again.ZoomOut == plan.ZoomOut,
                            "the drawing area comes back");
}

}  // namespace

PLANDERA_FUZZ_TARGET(bytes) {
  TRecs plan;
  plandera::fuzz::QuietPrompter prompter;
  if (!plandera::LoadPlanBytes(plan, bytes, "plan.pln", prompter, plandera::fuzz::QuietLoadOptions())) {
    return;
  }
  std::vector<const TPlnRec*> all, kept;
  for (int i = 0; i < plan.Count(); ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    all.push_back(&rec);
    if (rec.Task != 16 && plandera::IsValidElement(rec)) {
      kept.push_back(&rec);
    }
  }
  TRecs again;
  SaveAndLoadBack(plan, false, again);
  plandera::fuzz::CheckThat(SameRecords(again, kept), "a saved plan loads back to the elements it kept");
  TRecs snapshot;
  SaveAndLoadBack(plan, true, snapshot);
  plandera::fuzz::CheckThat(SameRecords(snapshot, all), "the snapshot file keeps every element");
}
