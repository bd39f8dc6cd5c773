#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/Recs.h"
#include "core/plans/SwitchPln.h"

namespace plandera {

// What the open-plans commands need from the main window: its dialogs, the plan-file
// commands, and the refreshes of its controls. The refreshes do nothing by default.
class PlanWindow {
 public:
  virtual ~PlanWindow() = default;

  // The drawing-area dialog of New (TDrawingSizeForm): the chosen table index, or nothing
  // when it was not confirmed. `onlyPlanIsEmpty`: one plan is open and it has no element.
  virtual std::optional<int> ChooseDrawingArea(bool onlyPlanIsEmpty) = 0;
  // The already-loaded dialog (TSwitchPlnForm) for a path; AskSwitchPln is the same question
  // through the prompter.
  virtual SwitchPlnChoice AskAlreadyLoaded(const std::string& path) = 0;
  // Save As of the plan (file dialog, overwrite question, write). Answers true only when the
  // plan was written; a cancelled dialog or a failed write answers false. It must refuse a
  // path that another open plan uses (TPRecs::UsedByOtherPlan).
  virtual bool SaveAs(TRecs& plan) = 0;
  // Loads a plan file into the (empty) plan. Answers the drawing mode record 0 names
  // (0 USA, 1 metric), or nothing when the plan could not be loaded (the user was told).
  virtual std::optional<uint8_t> LoadPlanFile(TRecs& plan, const std::string& path) = 0;

  // Ends the tool in progress (rubber band, element half built) before the current plan changes.
  virtual void EndToolInProgress() {}
  // Closes the alteration bar (Close).
  virtual void CloseAlterationBar() {}
  // Another plan became current, or the current one was started anew: the zoom indicator and
  // rulers, the element count, prompt line, undo and redo captions, window title and the
  // plan-open state (true) are refreshed and the plan is drawn (an empty one clears the surface).
  virtual void ShowCurrentPlan() {}
  // No plan is open any more: plan-open state false, captions and title refreshed, the layer
  // dialog hidden and the drawing surface painted in the button-face colour.
  virtual void ShowEmptyState() {}
  // The Window menu (WindowMenuItems) and the layer dialog are rebuilt.
  virtual void RebuildWindowMenu() {}
  virtual void RebuildLayerDialog() {}
  // A line in the prompt bar.
  virtual void ShowPrompt(const std::string& /*text*/) {}
  // Undo took the last element off: redraw, element count, undo and redo captions.
  virtual void ElementUndone() {}
  // Redo appended an element: draw the last element, element count, undo and redo captions.
  virtual void ElementRedone() {}
};

}  // namespace plandera
