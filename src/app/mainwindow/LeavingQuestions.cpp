/*
 * Walks the open plans once, asking about each modified one. Two flags collect whether anything
 * was asked and whether any answer or failed save must keep the program open.
 */
#include "app/mainwindow/LeavingQuestions.h"

namespace plandera {

bool ConfirmLeavingProgram(PlanFileCommands& files, Prompter& prompter, std::span<TRecs* const> plans,
                           const std::function<void(TRecs&)>& makeCurrent, bool closingForUpdate) {
  if (closingForUpdate) {
    return true;
  }
  bool asked = false;
  bool keepOpen = false;
  for (TRecs* plan : plans) {
    if (plan == nullptr || !plan->Modified) {
      continue;
    }
    asked = true;
    const Answer answer =
        prompter.Ask("Save Plan?", "Save " + plan->FileName + " plan before leaving?", Buttons::YesNoCancel);
    if (answer == Answer::Yes) {
      if (makeCurrent) {
        makeCurrent(*plan);
      }
      if (files.Save(*plan) != SaveResult::Saved) {
        keepOpen = true;
      }
    } else if (answer != Answer::No) {
      keepOpen = true;
    }
  }
  if (keepOpen) {
    return false;
  }
  if (!asked && files.preferences().promptOnShutdown) {
    return prompter.Ask("Quit ?", "Quit Plandera?", Buttons::YesNo) == Answer::Yes;
  }
  return true;
}

}  // namespace plandera
