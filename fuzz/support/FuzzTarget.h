#pragma once

// What every fuzz target shares: a prompter that answers without a user, a work folder of its
// own, load options that need no user and stay bounded, and the entry point. A target is:
//
//   #include "support/FuzzTarget.h"
//
//   PLANDERA_FUZZ_TARGET(bytes) {
//     plandera::TRecs plan;
//     plandera::fuzz::QuietPrompter prompter;
//     plandera::LoadPlanBytes(plan, bytes, "plan.pln", prompter, plandera::fuzz::QuietLoadOptions());
//   }
//
// and in its folder's CMakeLists.txt:
//
//   plandera_fuzz(fuzz_planfile SOURCES PlanFileFuzz.cpp LIBS plandera_files CORPUS corpus)
//
// The body sees the input as std::span<const uint8_t>. A plan-file error (the message a command
// shows the user) ends the input quietly; anything else that escapes is a fault. CheckThat
// states a property that must hold whatever the input was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/files/LoadPlan.h"
#include "core/services/Prompter.h"

namespace plandera::fuzz {

// Answers every question with the choice that changes least: Ignore where offered, else Cancel;
// the last command of a task dialog (the one that skips); no file, no input.
class QuietPrompter : public Prompter {
 public:
  Answer Ask(const std::string& heading, const std::string& text, Buttons buttons) override;
  int Choose(const std::string& heading, const std::string& text,
             const std::vector<std::string>& commands) override;
  std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                   const std::string& proposed, int maxLength) override;
  void Flash(const std::string& text, int milliseconds) override;
  std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;
};

// Unzipped plans are held to this in the targets (the program allows far more), so that an
// input never costs more than a few tens of megabytes.
inline constexpr uint64_t kFuzzMaxUnzippedBytes = 8 * 1024 * 1024;

// Loading without a user: pictures are not looked for, the read-only check is off, unzipping
// is bounded.
PlanLoadOptions QuietLoadOptions();

// A folder of this process's own (in shared memory where the system has it), emptied by each
// call; it goes away when the process ends normally.
const std::filesystem::path& EmptyWorkFolder();

// Writes bytes as a whole file.
void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Stops the run with the message when a property does not hold (libFuzzer keeps the input).
void CheckThat(bool holds, const char* what);

// Runs one input through a target's body, ending quietly on a plan-file error.
int RunInput(const uint8_t* data, size_t size, void (*body)(std::span<const uint8_t>));

}  // namespace plandera::fuzz

#define PLANDERA_FUZZ_TARGET(bytes)                                         \
  static void PlanderaFuzzBody(std::span<const uint8_t> bytes);             \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
    return plandera::fuzz::RunInput(data, size, PlanderaFuzzBody);          \
  }                                                                         \
  static void PlanderaFuzzBody(std::span<const uint8_t> bytes)
