#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/services/Prompter.h"

namespace plandera::test {

// A Prompter for tests: answers come from a script, and every message shown is
// logged so a test can check the exact texts. An unscripted question fails the
// test and answers Cancel.
class ScriptedPrompter : public Prompter {
 public:
  struct Shown {
    std::string kind;  // "ask", "choose", "input", "flash", "open", "save"
    std::string heading;
    std::string text;
    Buttons buttons = Buttons::Ok;
  };

  // Script the next answers, in order.
  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  void QueueChoice(int index) { choices_.push_back(index); }
  void QueueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
  void QueueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

  Answer Ask(const std::string& heading, const std::string& text, Buttons buttons) override;
  int Choose(const std::string& heading, const std::string& text,
             const std::vector<std::string>& commands) override;
  std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                   const std::string& proposed, int maxLength) override;
  void Flash(const std::string& text, int milliseconds) override;
  std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;

  const std::vector<Shown>& shown() const { return shown_; }
  const Shown& last() const { return shown_.back(); }
  bool AllAnswersUsed() const {
    return answers_.empty() && choices_.empty() && inputs_.empty() && files_.empty();
  }
  void Clear() { shown_.clear(); }

 private:
  std::deque<Answer> answers_;
  std::deque<int> choices_;
  std::deque<std::optional<std::string>> inputs_;
  std::deque<std::optional<std::string>> files_;
  std::vector<Shown> shown_;
};

}  // namespace plandera::test
