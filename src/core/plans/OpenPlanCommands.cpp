/*
 * Runs the main window's plan commands against the open-plans list. Each command that changes the
 * current plan ends any tool in progress, clears the selection and stores the outgoing plan's view
 * through TPRecs, then changes the current index, restores or sets the incoming view and has the
 * window show the plan and rebuild the Window menu and layer dialog. The empty state (one plan
 * with no elements and drawing area 0) is reused by New and Open instead of adding a plan, and
 * Close and a failed load go back to it when no other plan is left. Undo and Redo act on the
 * current plan and its redo list.
 */
#include "core/plans/OpenPlanCommands.h"

#include <algorithm>

#include "core/plans/KeptView.h"

namespace plandera {

namespace {

std::string ModeSwitchedPrompt(uint8_t metricMode) {
  const std::string label = ModeConstantsFor(DrawingModeFromByte(metricMode)).ModeLabel;
  return "This plan was drawn in " + label + ": " + label + " is in force while it is current";
}

}  // namespace

OpenPlanCommands::OpenPlanCommands(TPRecs& plans, PlanWindow& window, Prompter& prompter)
    : plans_(plans), window_(window), prompter_(prompter) {}

void OpenPlanCommands::LeaveCurrentPlan() {
  window_.EndToolInProgress();
  plans_.context().selection.Clear();
  // Nothing is stored in the empty state, so the empty plan takes no "Unnamed Plan" name and uses
  // no counter number.
  if (!plans_.IsEmptyState()) {
    plans_.StoreViewState(plans_.CurrentIndex());
  }
}

void OpenPlanCommands::EnterPlan(int index) {
  // The index is set first so that the window shows the plan whose view has just been restored.
  plans_.SetCurrentIndex(index);
  plans_.RestoreViewState(index);
  window_.ShowCurrentPlan();
}

void OpenPlanCommands::EnterEmptyState() {
  CurrentPlanContext& context = plans_.context();
  TRecs& plan = plans_.Current();
  // Clearing the elements and setting DrawArea to 0 is what makes IsEmptyState true again when
  // this is the only plan, including after a failed load into the reused plan.
  plan.ClearPlan();
  plan.FileName.clear();
  plan.DrawArea = 0;
  plan.ZoomOut = 0;
  plan.Modified = false;
  // The old redo entries must not be redone into the emptied plan.
  plans_.CurrentRedoList().FreeAll();
  context.selection.Clear();
  context.fileName.clear();
  context.view.Scroll = {};
  window_.ShowEmptyState();
}

bool OpenPlanCommands::New() {
  // Decided before the dialog, while the current plan's elements and drawing area still tell
  // whether it is the empty state.
  const bool reuse = plans_.IsEmptyState();
  // Kept before the dialog, whose Options menu may switch the drawing mode for the new plan.
  if (!reuse) {
    plans_.StoreViewState(plans_.CurrentIndex());
  }
  const bool onlyPlanIsEmpty = plans_.Count() == 1 && plans_.Current().Count() == 0;
  const std::optional<int> chosen = window_.ChooseDrawingArea(onlyPlanIsEmpty);
  // A cancelled dialog leaves the plans as they were; only the outgoing view state has been
  // stored.
  if (!chosen) {
    return false;
  }
  CurrentPlanContext& context = plans_.context();
  window_.EndToolInProgress();
  context.selection.Clear();
  context.fileName.clear();
  // AddPlan stores the current view into the new plan at once; with the file name cleared above,
  // that gives it the next "Unnamed Plan" name, which the context also takes.
  const int index = reuse ? plans_.CurrentIndex() : plans_.AddPlan();
  plans_.SetCurrentIndex(index);
  TRecs& plan = plans_.Current();
  const TPlnSzObj& table = context.view.Table;
  // The dialog's answer is kept inside the table: chosen 7 with 5 entries gives entry 4, and an
  // empty table gives 0.
  const int entry = std::clamp(*chosen, 0, std::max(table.Count - 1, 0));
  plan.DrawArea = table.Entry(entry).Value;
  plan.ZoomOut = table.ZoomOutAt(entry);
  ShowDrawingArea(context.view, context.units, plan.DrawArea, plan.ZoomOut);
  context.view.Scroll = {};
  plan.ClearPlan();
  plans_.CurrentRedoList().FreeAll();
  plan.Modified = false;
  // Stored after ShowDrawingArea so the kept values are the ones shown; in the reused empty plan
  // this is where the plan gets its unnamed name, while an added plan keeps the name AddPlan gave
  // it.
  plans_.StoreViewState(index);
  window_.ShowCurrentPlan();
  window_.RebuildWindowMenu();
  window_.RebuildLayerDialog();
  return true;
}

bool OpenPlanCommands::SwitchTo(int index) {
  // Switching is refused for an invalid index and in the empty state.
  if (!plans_.ValidIndex(index) || plans_.IsEmptyState()) {
    return false;
  }
  LeaveCurrentPlan();
  EnterPlan(index);
  window_.RebuildWindowMenu();
  window_.RebuildLayerDialog();
  return true;
}

CloseResult OpenPlanCommands::Close() {
  if (plans_.IsEmptyState()) {
    return CloseResult::NoPlan;
  }
  TRecs& plan = plans_.Current();
  // Only a modified plan with elements is asked about; an element-less plan closes without a
  // question.
  if (plan.Count() > 0 && plan.Modified) {
    const Answer answer =
        prompter_.Ask("Save current plan?", "Save current plan first?", Buttons::YesNoCancel);
    // Any answer other than Yes or No, as Cancel, leaves the plan and the selection untouched.
    if (answer != Answer::Yes && answer != Answer::No) {
      return CloseResult::Cancelled;
    }
    // Yes with a cancelled or failed Save As keeps the plan open and modified.
    if (answer == Answer::Yes && !window_.SaveAs(plan)) {
      return CloseResult::NotSaved;
    }
  }
  window_.EndToolInProgress();
  plans_.context().selection.Clear();
  window_.CloseAlterationBar();
  // The closed plan's view is not stored; when it was the last one ClosePlan appends an empty
  // plan, so IsEmptyState picks the empty state, and otherwise the first plan becomes current with
  // its kept view.
  plans_.ClosePlan(plans_.CurrentIndex());
  if (plans_.IsEmptyState()) {
    EnterEmptyState();
  } else {
    EnterPlan(0);
  }
  window_.RebuildWindowMenu();
  window_.RebuildLayerDialog();
  return CloseResult::Closed;
}

bool OpenPlanCommands::ConfirmDiscard(int index, const std::string& path) {
  const TRecs& copy = plans_.At(index);
  // An unmodified copy, or one with no elements, is discarded without asking.
  if (!copy.Modified || copy.Count() == 0) {
    return true;
  }
  return prompter_.Ask("Discard unsaved changes?",
                       "The loaded copy of " + path + " has unsaved changes." + "\r\n\r\n" +
                           "Discard them and load the plan from disk?",
                       Buttons::YesCancel) == Answer::Yes;
}

OpenResult OpenPlanCommands::Open(const std::string& path) {
  const int existing = plans_.FindPlan(path);
  if (existing >= 0) {
    switch (window_.AskAlreadyLoaded(path)) {
      case SwitchPlnChoice::Switch:
        SwitchTo(existing);
        return OpenResult::Switched;
      case SwitchPlnChoice::LoadFromDisk:
        if (!ConfirmDiscard(existing, path)) {
          return OpenResult::Cancelled;
        }
        break;
      case SwitchPlnChoice::Cancel:
        return OpenResult::Cancelled;
    }
  }
  // The current view is stored before the old copy is closed, so a current copy has its view
  // stored and is then dropped.
  LeaveCurrentPlan();
  if (existing >= 0) {
    // Closing the old copy can leave the list with only the appended empty plan, which the reuse
    // test below then picks up.
    plans_.ClosePlan(existing);
  }
  // Read after ClosePlan, which has already moved the current index to follow the remaining plans.
  const int previous = plans_.CurrentIndex();
  const bool reuse = plans_.IsEmptyState();
  const int index = reuse ? previous : plans_.AddPlan();
  plans_.SetCurrentIndex(index);
  // The load answers the file's drawing mode on success and nothing on failure.
  const std::optional<uint8_t> metricMode = window_.LoadPlanFile(plans_.At(index), path);
  if (metricMode) {
    ShowOpenedPlan(index, path, *metricMode);
    return OpenResult::Loaded;
  }
  // Back to the plan that was current (or the empty state), without the failed plan list.
  if (reuse) {
    EnterEmptyState();
  } else {
    // The failed plan was appended after the previous one, so previous is still a valid index once
    // it is removed.
    plans_.ClosePlan(index);
    if (plans_.IsEmptyState()) {
      EnterEmptyState();
    } else {
      EnterPlan(previous);
    }
  }
  window_.RebuildWindowMenu();
  window_.RebuildLayerDialog();
  return OpenResult::Failed;
}

void OpenPlanCommands::ShowOpenedPlan(int index, const std::string& path, uint8_t metricMode) {
  CurrentPlanContext& context = plans_.context();
  TRecs& plan = plans_.At(index);
  // Both the plan and the context take the path, so a later store keeps it instead of giving an
  // unnamed name.
  plan.FileName = path;
  context.fileName = path;
  plans_.CurrentRedoList().FreeAll();
  // The mode prompt is shown only when the file's mode differs from the one in force.
  if (ApplyKeptMode(context.units, context.view, metricMode)) {
    window_.ShowPrompt(ModeSwitchedPrompt(metricMode));
  }
  // The file's drawing-area and zoom-out values may not be table values; the plan takes the ones
  // actually shown, as the default entry for a value outside the table.
  ShowDrawingArea(context.view, context.units, plan.DrawArea, plan.ZoomOut);
  plan.DrawArea = context.view.DrawingArea;
  plan.ZoomOut = context.view.ZoomOut;
  context.view.Scroll = {};
  plans_.StoreViewState(index);
  window_.ShowCurrentPlan();
  window_.RebuildWindowMenu();
  window_.RebuildLayerDialog();
}

UndoResult OpenPlanCommands::Undo() {
  // Nothing is undone in the empty state.
  if (plans_.IsEmptyState()) {
    return UndoResult::Nothing;
  }
  const UndoResult result =
      UndoElement(plans_.Current(), plans_.CurrentRedoList(), plans_.context().selection);
  // The window is told only when an element was actually undone.
  if (result == UndoResult::Done) {
    window_.ElementUndone();
  }
  return result;
}

UndoResult OpenPlanCommands::Redo() {
  const UndoResult result = RedoElement(plans_.Current(), plans_.CurrentRedoList());
  // As with Undo, the window is told only on Done.
  if (result == UndoResult::Done) {
    window_.ElementRedone();
  }
  return result;
}

MenuCaption OpenPlanCommands::UndoMenuCaption() const {
  return UndoCaption(plans_.Current());
}

MenuCaption OpenPlanCommands::RedoMenuCaption() const {
  return RedoCaption(plans_.CurrentRedoList());
}

}  // namespace plandera
