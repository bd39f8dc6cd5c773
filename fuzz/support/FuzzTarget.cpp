/*
 * Supplies the parts every fuzz target shares: a prompter that answers without waiting for a user,
 * load options with prompts switched off and unzipping capped, a work folder for each process, and
 * the property check. LLVMFuzzerTestOneInput, made by PLANDERA_FUZZ_TARGET, hands each input to
 * RunInput, which calls the target's body and catches only EPlanFileError. EmptyWorkFolder makes
 * its folder on the first call and clears it on every call, so a body that writes files calls it
 * before WriteFile. CheckThat aborts the process, which ends the run on that input.
 */
#include "support/FuzzTarget.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/files/PlanFileErrors.h"

namespace plandera::fuzz {

// Ignore comes back only for the YesIgnore button set; every other set gets Cancel.
Answer QuietPrompter::Ask(const std::string&, const std::string&, Buttons buttons) {
  return buttons == Buttons::YesIgnore ? Answer::Ignore : Answer::Cancel;
}

int QuietPrompter::Choose(const std::string&, const std::string&, const std::vector<std::string>& commands) {
  // The index of the last command; an empty list gives -1.
  return static_cast<int>(commands.size()) - 1;
}

std::optional<std::string> QuietPrompter::Input(const std::string&, const std::string&, const std::string&,
                                                int) {
  return std::nullopt;
}

void QuietPrompter::Flash(const std::string&, int) {}

std::optional<std::string> QuietPrompter::ChooseOpenFile(const FileChoice&) {
  return std::nullopt;
}

std::optional<std::string> QuietPrompter::ChooseSaveFile(const FileChoice&) {
  return std::nullopt;
}

// Each call builds fresh options; browsePicture answers with no path for any picture name it is
// asked about.
PlanLoadOptions QuietLoadOptions() {
  PlanLoadOptions options;
  options.checkReadOnly = false;
  options.checkPictures = false;
  options.maxUnzippedBytes = kFuzzMaxUnzippedBytes;
  options.browsePicture = [](const std::string&) { return std::optional<std::string>(); };
  return options;
}

namespace {

// The work folder and its removal when the process ends.
class WorkFolder {
 public:
  WorkFolder() {
    std::error_code ec;
    // Shared memory, where a sync costs nothing, when the system has it.
    std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "plandera-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why a mutable string's data is passed;
    // without a folder no input can be run, so the process stops.
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("plandera-fuzz: no work folder");
      std::abort();
    }
    path_ = pattern;
  }
  // Errors go into ec, so removal never throws from the destructor.
  ~WorkFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& EmptyWorkFolder() {
  // Made on the first call only, under C++ rules for static locals, and destroyed at normal
  // process exit, which removes the folder with it.
  static const WorkFolder folder;
  std::error_code ec;
  // Removes whatever the previous input left, so each input starts with an empty folder; errors
  // are ignored through ec.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
  return folder.path();
}

void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed write would leave the target reading a file that is not the input, so it counts as a
  // broken property.
  CheckThat(static_cast<bool>(out), "the input could be written to the work folder");
}

void CheckThat(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "plandera-fuzz: property broken: %s\n", what);
    std::abort();
  }
}

// Always returns 0; a fault shows as an abort or as an exception other than EPlanFileError
// escaping this call.
int RunInput(const uint8_t* data, size_t size, void (*body)(std::span<const uint8_t>)) {
  try {
    body(std::span<const uint8_t>(data, size));
  } catch (const EPlanFileError&) {
    // The message a command shows the user: the reader reported the bad input and returned.
  }
  return 0;
}

}  // namespace plandera::fuzz
