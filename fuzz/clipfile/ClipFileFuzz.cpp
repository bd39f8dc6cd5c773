// Load Clip File's own path: the bytes become a clip file on disk that is chosen in the clip
// dialog and loaded into a plan (older clips converted in place, on this temporary copy). A
// clip that loads adds exactly its whole records; one that does not leaves the plan as it was.
#include "core/files/ClipFile.h"
#include "core/plans/ClipFileCommands.h"
#include "support/FuzzTarget.h"

namespace {

// Chooses the fuzzed file in the open dialog and answers everything else quietly.
class ChoosingPrompter : public plandera::fuzz::QuietPrompter {
 public:
  explicit ChoosingPrompter(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> ChooseOpenFile(const plandera::FileChoice& /*choice*/) override { return path_; }

 private:
  std::string path_;
};

}  // namespace

PLANDERA_FUZZ_TARGET(bytes) {
  const std::optional<plandera::ClipContents> parsed = plandera::ParseClipBytes(bytes);
  if (parsed) {
    plandera::fuzz::CheckThat(parsed->records.size() == bytes.size() / plandera::kRecordSize - 1,
                              "a current clip gives every whole record after its header");
  }

  const std::filesystem::path folder = plandera::fuzz::EmptyWorkFolder();
  const std::filesystem::path path = folder / "chosen.clp";
  plandera::fuzz::WriteFile(path, bytes);
  ChoosingPrompter prompter(path.string());
  plandera::ClipFileCommands commands(prompter, folder);
  plandera::TRecs plan;
  plan.Append(std::make_unique<plandera::TRecObj>());
  plan.Layers().RegisterName("Base Layer");
  plan.Layers().MakeFirstActive();
  plandera::TSelectedNumList selection;
  plandera::TPlanSnapshot snapshot;
  plandera::PasteOptions placement;
  placement.area = {32, 0, 0, 0, 0, 800, 600};
  const plandera::ClipLoadResult result = commands.Load(plan, selection, snapshot, placement);
  if (result == plandera::ClipLoadResult::Loaded) {
    plandera::fuzz::CheckThat(selection.Count() == plan.Count() - 1, "every loaded element is selected");
    if (parsed) {
      plandera::fuzz::CheckThat(selection.Count() == static_cast<int>(parsed->records.size()),
                                "a current clip loads its records");
    }
  } else {
    plandera::fuzz::CheckThat(plan.Count() == 1 && !plan.Modified && selection.Count() == 0,
                              "a refused clip changes nothing");
  }
}
