#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/ElementTypes.h"
#include "core/model/SelectedNumList.h"
#include "core/plans/OpenPlanCommands.h"
#include "core/plans/PRecs.h"
#include "core/settings/Settings.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"
#include "support/ScriptedPrompter.h"

namespace plandera::test {

// An element record of a type on a layer.
std::unique_ptr<TRecObj> MakeElement(uint8_t task, const std::string& layer = "Base Layer");

// Appends an element to the plan the way a tool does: registered layer, plan modified.
void Draw(TRecs& plan, uint8_t task, const std::string& layer = "Base Layer");

// The Task bytes of a plan's elements, in list order.
std::vector<int> Tasks(const TRecs& plan);

// The Task of the element the next Redo brings back; -1 for an empty redo list.
int FirstTask(const TRedoList& redo);

// A main window that logs what it was asked to do; dialogs and file commands answer from
// what the test sets.
class FakePlanWindow : public PlanWindow {
 public:
  explicit FakePlanWindow(ScriptedPrompter& prompter) : prompter_(prompter) {}

  std::optional<int> drawingArea = 5;       // table index the drawing-area dialog answers
  std::function<void()> whileChoosingArea;  // what the user does in that dialog (a mode switch)
  // Save As: answers whether it saved; by default it names the plan and clears its flag.
  std::function<bool(TRecs&)> saveAs;
  // Loading: fills the plan and answers record 0's drawing mode, or nothing on failure.
  std::function<std::optional<uint8_t>(TRecs&, const std::string&)> load;
  std::vector<std::string> log;

  std::optional<int> ChooseDrawingArea(bool onlyPlanIsEmpty) override;
  SwitchPlnChoice AskAlreadyLoaded(const std::string& path) override;
  bool SaveAs(TRecs& plan) override;
  std::optional<uint8_t> LoadPlanFile(TRecs& plan, const std::string& path) override;
  void EndToolInProgress() override { log.push_back("end tool"); }
  void CloseAlterationBar() override { log.push_back("close alteration bar"); }
  void ShowCurrentPlan() override { log.push_back("show plan"); }
  void ShowEmptyState() override { log.push_back("show empty state"); }
  void RebuildWindowMenu() override { log.push_back("window menu"); }
  void RebuildLayerDialog() override { log.push_back("layer dialog"); }
  void ShowPrompt(const std::string& text) override { log.push_back("prompt: " + text); }
  void ElementUndone() override { log.push_back("undone"); }
  void ElementRedone() override { log.push_back("redone"); }

 private:
  ScriptedPrompter& prompter_;
};

// The main window's process-wide state, the open plans and their commands, in start-up state.
struct PlansFixture {
  std::string fileName;
  DrawingUnits units;  // USA mode, as at start-up
  ViewState view = NewViewState(units);
  SnapGridSettings snap;
  TSelectedNumList selection;
  ScriptedPrompter prompter;
  FakePlanWindow window{prompter};
  TPRecs plans{CurrentPlanContext{fileName, units, view, snap, selection}};
  OpenPlanCommands commands{plans, window, prompter};

  // New with the default drawing area; fails the test when it does not succeed.
  void NewPlan();
  // A file-name loader that gives the plan `count` line elements and the drawing mode.
  void LoadsElements(int count, uint8_t metricMode = 0);
};

}  // namespace plandera::test
