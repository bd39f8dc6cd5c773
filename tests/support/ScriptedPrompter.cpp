/*
 * Stands in for the user's dialogs in tests. Each call appends a record of kind, heading and text
 * to shown_, in call order, then takes its answer from the front of a queue the test filled
 * beforehand. A call that finds its queue empty adds a non-fatal gtest failure and answers as if
 * cancelled, so the test goes on.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace plandera::test {

Answer ScriptedPrompter::Ask(const std::string& heading, const std::string& text, Buttons buttons) {
  shown_.push_back({"ask", heading, text, buttons});
  // An Ok-only message needs no decision, so it is answered Ok without taking a scripted answer.
  if (buttons == Buttons::Ok) {
    return Answer::Ok;
  }
  if (answers_.empty()) {
    // ADD_FAILURE does not stop the test; Cancel lets the caller go on along its cancel path.
    ADD_FAILURE() << "unscripted question: " << heading << " / " << text;
    return Answer::Cancel;
  }
  Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

int ScriptedPrompter::Choose(const std::string& heading, const std::string& text,
                             const std::vector<std::string>& /*commands*/) {
  shown_.push_back({"choose", heading, text, Buttons::Ok});
  if (choices_.empty()) {
    ADD_FAILURE() << "unscripted choice: " << heading << " / " << text;
    return -1;
  }
  int choice = choices_.front();
  choices_.pop_front();
  return choice;
}

std::optional<std::string> ScriptedPrompter::Input(const std::string& caption, const std::string& prompt,
                                                   const std::string& /*proposed*/, int /*maxLength*/) {
  shown_.push_back({"input", caption, prompt, Buttons::OkCancel});
  if (inputs_.empty()) {
    ADD_FAILURE() << "unscripted input: " << caption;
    return std::nullopt;
  }
  auto text = inputs_.front();
  inputs_.pop_front();
  return text;
}

// A flash only records its text and takes nothing from any queue.
void ScriptedPrompter::Flash(const std::string& text, int /*milliseconds*/) {
  shown_.push_back({"flash", "", text, Buttons::Ok});
}

std::optional<std::string> ScriptedPrompter::ChooseOpenFile(const FileChoice& choice) {
  // Open and save choices share files_, so paths are taken in the order they were queued,
  // whichever kind of dialog asks.
  shown_.push_back({"open", choice.title, choice.folder, Buttons::OkCancel});
  if (files_.empty()) {
    ADD_FAILURE() << "unscripted open-file choice: " << choice.title;
    return std::nullopt;
  }
  auto path = files_.front();
  files_.pop_front();
  return path;
}

std::optional<std::string> ScriptedPrompter::ChooseSaveFile(const FileChoice& choice) {
  shown_.push_back({"save", choice.title, choice.folder, Buttons::OkCancel});
  if (files_.empty()) {
    ADD_FAILURE() << "unscripted save-file choice: " << choice.title;
    return std::nullopt;
  }
  auto path = files_.front();
  files_.pop_front();
  return path;
}

}  // namespace plandera::test
