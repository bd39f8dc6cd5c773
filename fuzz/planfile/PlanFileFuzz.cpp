// Fuzz target for the plan loader: the bytes become a plan file (plain, older 196-byte,
// zipped or anything else) that is loaded as the Open command loads it, then saved again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/LoadPlan.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/SavePlan.h"

namespace {

// Answers every question with the choice that changes least, and counts nothing.
class QuietPrompter : public plandera::Prompter {
 public:
  plandera::Answer Ask(const std::string&, const std::string&, plandera::Buttons buttons) override {
    return buttons == plandera::Buttons::YesIgnore ? plandera::Answer::Ignore : plandera::Answer::Cancel;
  }
  int Choose(const std::string&, const std::string&, const std::vector<std::string>&) override { return 2; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&, int) override {
    return std::nullopt;
  }
  void Flash(const std::string&, int) override {}
  std::optional<std::string> ChooseOpenFile(const plandera::FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const plandera::FileChoice&) override { return std::nullopt; }
};

const std::filesystem::path& WorkFolder() {
  static const std::filesystem::path folder = [] {
    // Shared memory, where a sync costs nothing, when the system has it.
    std::error_code ec;
    std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "plandera-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    return std::filesystem::path(pattern);
  }();
  return folder;
}

void ClearFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = WorkFolder();
  ClearFolder(folder);
  const std::filesystem::path path = folder / "plan.pln";
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  QuietPrompter prompter;
  plandera::PlanLoadOptions options;
  options.checkReadOnly = false;
  options.maxUnzippedBytes = 8 * 1024 * 1024;
  options.browsePicture = [](const std::string&) { return std::optional<std::string>(); };
  plandera::TRecs plan;
  try {
    if (plandera::LoadPlan(plan, path, prompter, options)) {
      plandera::PlanSaveOptions saveOptions;
      saveOptions.dayNumber = 46000;
      plandera::PlanSaveState state;
      plandera::SavePlan(plan, folder / "again.pln", prompter, saveOptions, state);
    }
  } catch (const plandera::EPlanFileError&) {
    // A file error is reported to the user; the loader must not fail in any other way.
  }
  return 0;
}
