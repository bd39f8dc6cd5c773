#pragma once

#include <string>
#include <vector>

#include "core/plans/PRecs.h"
#include "core/plans/PlanWindow.h"
#include "core/plans/UndoRedo.h"
#include "core/plans/WindowMenu.h"
#include "core/services/Prompter.h"

namespace plandera {

// How Close ended.
enum class CloseResult {
  Closed,     // the plan was closed
  Cancelled,  // Cancel on the save question: everything stays as it was
  NotSaved,   // Save As was cancelled or failed: the plan stays open and modified
  NoPlan,     // the empty state: there is nothing to close
};

// How Open of a chosen plan file ended.
enum class OpenResult {
  Loaded,     // the plan was loaded and is current
  Switched,   // the plan was already open and the user switched to it
  Cancelled,  // the user cancelled the already-loaded dialog or the discard question
  Failed,     // the load failed: the plan list it used is gone and the previous plan is current
};

// The main window's plan commands on the open plans: New, switching (Window menu), Close, the
// open-plans side of Open, and Undo / Redo of single elements. Each command ends any tool in
// progress and the selection before the current plan changes, stores the outgoing plan's view
// state and restores the incoming one's.
class OpenPlanCommands {
 public:
  OpenPlanCommands(TPRecs& plans, PlanWindow& window, Prompter& prompter);

  TPRecs& plans() { return plans_; }
  const TPRecs& plans() const { return plans_; }

  // NewCMDClick: the drawing-area dialog, then a new unnamed plan (the empty-state plan list
  // is reused). Answers false when the dialog was not confirmed.
  bool New();
  // A Window-menu item or "Switch" of the already-loaded dialog: the plan at index becomes
  // current with its kept view state; the Window menu and layer dialog are rebuilt.
  bool SwitchTo(int index);
  // Close1Click.
  CloseResult Close();
  // LoadCMDClick after the file was chosen (and the media question answered): the
  // already-loaded dialog when the path is open, then the load into the empty-state plan list
  // or a new one.
  OpenResult Open(const std::string& path);

  // Undo and Redo of one element on the current plan.
  UndoResult Undo();
  UndoResult Redo();
  MenuCaption UndoMenuCaption() const;
  MenuCaption RedoMenuCaption() const;
  // The Window menu's items.
  std::vector<WindowMenuItem> WindowMenu() const { return WindowMenuItems(plans_); }

 private:
  // Ends the tool and the selection and stores the current plan's view state (not in the
  // empty state, whose plan list has nothing to keep).
  void LeaveCurrentPlan();
  // Makes the plan at index current with its kept view state and shows it.
  void EnterPlan(int index);
  // The single remaining plan list becomes the empty state.
  void EnterEmptyState();
  bool ConfirmDiscard(int index, const std::string& path);
  void ShowOpenedPlan(int index, const std::string& path, uint8_t metricMode);

  TPRecs& plans_;
  PlanWindow& window_;
  Prompter& prompter_;
};

}  // namespace plandera
