/*
 * Implements the plan test helpers. They build element records, draw them the way a tool does, and
 * read back Task bytes. FakePlanWindow logs each request and answers from the callbacks a test
 * sets, failing the test when an unexpected Save As or load is called. The fixture's New and
 * loader setup are implemented here too.
 */
#include "PlansTestSupport.h"

#include <gtest/gtest.h>

#include "core/plans/SwitchPln.h"

namespace plandera::test {

std::unique_ptr<TRecObj> MakeElement(uint8_t task, const std::string& layer) {
  auto element = std::make_unique<TRecObj>();
  element->Rec.Task = task;
  element->Rec.Layer.Lname.SetBytes(layer);
  return element;
}

void Draw(TRecs& plan, uint8_t task, const std::string& layer) {
  // The layer is registered before the element is appended, so the plan's layer table knows the
  // element's layer.
  plan.Layers().RegisterName(layer);
  plan.Append(MakeElement(task, layer));
  plan.Modified = true;
}

std::vector<int> Tasks(const TRecs& plan) {
  std::vector<int> tasks;
  for (int i = 0; i < plan.Count(); ++i) {
    tasks.push_back(plan.At(i).Rec.Task);
  }
  return tasks;
}

int FirstTask(const TRedoList& redo) {
  const TRecObj* first = redo.First();
  return first ? first->Rec.Task : -1;
}

std::optional<int> FakePlanWindow::ChooseDrawingArea(bool onlyPlanIsEmpty) {
  log.push_back(onlyPlanIsEmpty ? "drawing area (only plan empty)" : "drawing area");
  if (whileChoosingArea) {
    // This runs before the answer is returned, so a test can change the mode while the dialog is
    // open.
    whileChoosingArea();
  }
  return drawingArea;
}

SwitchPlnChoice FakePlanWindow::AskAlreadyLoaded(const std::string& path) {
  // The answer comes from the scripted prompter, so tests queue it with QueueAnswer.
  return AskSwitchPln(prompter_, path);
}

bool FakePlanWindow::SaveAs(TRecs& plan) {
  log.push_back("save as");
  if (saveAs) {
    return saveAs(plan);
  }
  // ADD_FAILURE lets the test go on, and false reports the save as not done.
  ADD_FAILURE() << "unexpected Save As";
  return false;
}

std::optional<uint8_t> FakePlanWindow::LoadPlanFile(TRecs& plan, const std::string& path) {
  log.push_back("load " + path);
  if (load) {
    return load(plan, path);
  }
  ADD_FAILURE() << "unexpected load";
  return std::nullopt;
}

void PlansFixture::NewPlan() {
  ASSERT_TRUE(commands.New());
}

void PlansFixture::LoadsElements(int count, uint8_t metricMode) {
  // count and metricMode are captured by value, so the loader stays valid after this call returns.
  window.load = [count, metricMode](TRecs& plan, const std::string& path) -> std::optional<uint8_t> {
    plan.FreeAll();
    for (int i = 0; i < count; ++i) {
      Draw(plan, dtLine);
    }
    plan.RebuildLayerTable();
    plan.Layers().MakeFirstActive();
    // Mode 1 (metric) gets area 50 and zoom-out 100, while other modes get 64 and 128.
    plan.DrawArea = metricMode == 1 ? 50 : 64;
    plan.ZoomOut = metricMode == 1 ? 100 : 128;
    plan.FileName = path;
    // Draw set Modified, so it is cleared to make the plan look freshly loaded.
    plan.Modified = false;
    return metricMode;
  };
}

}  // namespace plandera::test
