/*
 * Answers every call without user interaction: Ask always returns Ok, Choose returns -1, and Input
 * and both file choosers return no value, so library loading never waits on a dialog.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/Prompter.h"

namespace plandera::bench {

// Swallows every message and answers OK; the benchmark plans raise none.
class SilentPrompter : public Prompter {
 public:
  Answer Ask(const std::string&, const std::string&, Buttons) override { return Answer::Ok; }
  // -1 is not the index of any offered option.
  int Choose(const std::string&, const std::string&, const std::vector<std::string>&) override { return -1; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&, int) override {
    return std::nullopt;
  }
  void Flash(const std::string&, int) override {}
  std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
};

}  // namespace plandera::bench
