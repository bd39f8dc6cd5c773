/*
 * Tests for finding elements completely covered by a later Hide element, for finding Hide elements
 * that cover no earlier element, and for the two delete commands that ask the user, save, search
 * and delete. RecordingHost logs every PurgeHost call, and ScriptedPrompter answers prompts from a
 * queue and keeps the last prompt it showed. Only elements drawn before a Hide element can be
 * hidden by it, and dropped records and Hide elements on hidden layers take no part. Each delete
 * test feeds answers one by one and checks the prompts, the host log and the plan that results.
 */
#include <gtest/gtest.h>

#include "core/elements/HiddenElements.h"
#include "core/elements/Rectangle.h"
#include "core/model/ElementTypes.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::ScriptedPrompter;

// saveSucceeds sets the result of SavePlan. events records the hold/release and searching on/off
// calls in order, and highlighted records each index passed to Highlight.
struct RecordingHost : PurgeHost {
  bool saveSucceeds = true;
  int saves = 0, changes = 0;
  std::vector<std::string> events;
  std::vector<int> highlighted;
  bool SavePlan() override {
    ++saves;
    return saveSucceeds;
  }
  void ShowSearching(bool shown) override { events.push_back(shown ? "searching on" : "searching off"); }
  void HoldInput(bool held) override { events.push_back(held ? "hold" : "release"); }
  void Highlight(int index) override { highlighted.push_back(index); }
  void PlanChanged() override { ++changes; }
};

// SetRectangleCorners fills the corner offsets from BegPt and EndPt.
void AddRect(TRecs& plan, uint8_t task, TPoint32 low, TPoint32 high) {
  auto obj = std::make_unique<TRecObj>();
  obj->Rec.Task = task;
  obj->Rec.Kind = 1;
  obj->Rec.BegPt = low;
  obj->Rec.EndPt = high;
  obj->Rec.Layer.Lname.SetText("Base Layer");
  SetRectangleCorners(obj->Rec);
  plan.Append(std::move(obj));
}

// The line keeps the default Kind from TRecObj.
void AddLine(TRecs& plan, TPoint32 a, TPoint32 b) {
  auto obj = std::make_unique<TRecObj>();
  obj->Rec.Task = dtLine;
  obj->Rec.BegPt = a;
  obj->Rec.EndPt = b;
  obj->Rec.Layer.Lname.SetText("Base Layer");
  plan.Append(std::move(obj));
}

TEST(FindHiddenElements, OnlyElementsCoveredByALaterHideElement) {
  TRecs plan;
  AddLine(plan, {10, 10}, {90, 90});              // 0: under hide 2
  AddLine(plan, {0, 0}, {100, 100});              // 1: exactly on the border: inside
  AddRect(plan, dtHide, {0, 0}, {100, 100});      // 2
  AddLine(plan, {20, 20}, {30, 30});              // 3: drawn after the hide: not hidden
  AddLine(plan, {50, 50}, {101, 60});             // 4: sticks out of hide 6
  AddLine(plan, {20, 20}, {40, 40});              // 5: under hides 2? no, drawn after; under 6
  AddRect(plan, dtHide, {0, 0}, {100, 100});      // 6
  AddRect(plan, dtHide, {10, 10}, {20, 20});      // 7: hides are never hidden
  AddRect(plan, dtHide, {-50, -50}, {200, 200});  // 8: covers 0, 1, 3, 4, 5 again
  EXPECT_EQ(FindHiddenElements(plan, {}), (std::vector<int>{0, 1, 3, 4, 5}));
  plan.At(8).Rec.Task = dtHeader;  // a dropped record hides nothing
  EXPECT_EQ(FindHiddenElements(plan, {}), (std::vector<int>{0, 1, 3, 5}));
  plan.At(8).Rec.Task = dtHide;
  plan.At(8).Rec.Layer.Lname.SetText("Roof");
  plan.RebuildLayerTable();
  plan.Layers().SetVisible("Roof", false);  // nor does a hide element on a hidden layer
  EXPECT_EQ(FindHiddenElements(plan, {}), (std::vector<int>{0, 1, 3, 5}));
  TRecs empty;
  EXPECT_TRUE(FindHiddenElements(empty, {}).empty());
  EXPECT_TRUE(FindEmptyHideElements(empty, {}).empty());
}

TEST(FindEmptyHideElements, TouchingCountsAndOnlyEarlierElementsCount) {
  TRecs plan;
  AddRect(plan, dtHide, {0, 0}, {100, 100});      // 0: over nothing
  AddLine(plan, {100, 50}, {200, 50});            // 1
  AddRect(plan, dtHide, {0, 0}, {100, 100});      // 2: touches line 1 at its right border
  AddRect(plan, dtHide, {101, 0}, {150, 40});     // 3: near the line, not touching
  AddRect(plan, dtHide, {300, 300}, {400, 400});  // 4
  AddLine(plan, {350, 350}, {360, 360});          // 5: drawn after hide 4
  EXPECT_EQ(FindEmptyHideElements(plan, {}), (std::vector<int>{0, 3, 4}));
}

TEST(DeleteHiddenElements, AsksSavesSearchesAndDeletes) {
  TRecs plan;
  AddLine(plan, {10, 10}, {20, 20});
  AddLine(plan, {500, 500}, {600, 600});
  AddLine(plan, {30, 30}, {40, 40});
  AddRect(plan, dtHide, {0, 0}, {100, 100});
  plan.Modified = true;
  ScriptedPrompter prompter;
  RecordingHost host;

  // A modified plan is asked about saving first. Cancel returns false before any search starts.
  prompter.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(DeleteHiddenElements(plan, prompter, host, {}));
  EXPECT_EQ(prompter.last().heading, "Save Plan First?");
  EXPECT_EQ(prompter.last().text, "Save modified plan before deleting hidden elements?");
  EXPECT_EQ(prompter.last().buttons, Buttons::YesNoCancel);
  EXPECT_TRUE(host.events.empty());

  host.saveSucceeds = false;  // goes on only when the save succeeded
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_FALSE(DeleteHiddenElements(plan, prompter, host, {}));
  EXPECT_EQ(host.saves, 1);
  EXPECT_TRUE(host.events.empty());

  // No skips the save and goes on without it, so saves stays at 1. The search runs between hold
  // and release, both hidden lines are highlighted, and Cancel at the confirmation deletes
  // nothing.
  prompter.QueueAnswer(Answer::No);
  prompter.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(DeleteHiddenElements(plan, prompter, host, {}));
  EXPECT_EQ(prompter.last().heading, "Hidden Elements");
  EXPECT_EQ(prompter.last().text, "2 elements are completely hidden. Delete them?");
  EXPECT_EQ(host.events, (std::vector<std::string>{"hold", "searching on", "searching off", "release"}));
  EXPECT_EQ(host.highlighted, (std::vector<int>{0, 2}));
  EXPECT_EQ(plan.Count(), 4);

  plan.Modified = false;
  // An unmodified plan gets no save question, so the single Yes confirms the delete. PlanChanged
  // is called once and the plan is marked modified.
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(DeleteHiddenElements(plan, prompter, host, {}));
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(plan.ElementCopy(0).BegPt.X, 500);
  EXPECT_EQ(plan.ElementType(1), dtHide);
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(host.changes, 1);

  plan.Modified = false;
  // No answer is queued for this call; it only shows the "nothing found" message. AllAnswersUsed
  // then checks that no queued answer was left over.
  EXPECT_FALSE(DeleteHiddenElements(plan, prompter, host, {}));
  EXPECT_EQ(prompter.last().heading, "No hidden elements");
  EXPECT_EQ(prompter.last().text, "No drawing elements are completely hidden");
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST(DeleteEmptyHideElements, OneEmptyHideElement) {
  TRecs plan;
  AddRect(plan, dtHide, {0, 0}, {100, 100});
  AddLine(plan, {500, 500}, {600, 600});
  AddRect(plan, dtHide, {550, 550}, {700, 700});
  ScriptedPrompter prompter;
  RecordingHost host;
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(DeleteEmptyHideElements(plan, prompter, host, {}));
  EXPECT_EQ(prompter.last().heading, "Hide elements");
  EXPECT_EQ(prompter.last().text, "1 Hide element is completely empty. Delete it?");
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(plan.ElementType(0), dtLine);
  // The delete marked the plan modified, so the next call asks about saving first, and Cancel
  // stops it.
  prompter.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(DeleteEmptyHideElements(plan, prompter, host, {}));
  EXPECT_EQ(prompter.last().heading, "Save Plan First?");
  EXPECT_EQ(prompter.last().text, "Save modified plan before deleting empty Hide elements?");
  plan.Modified = false;
  EXPECT_FALSE(DeleteEmptyHideElements(plan, prompter, host, {}));
  EXPECT_EQ(prompter.last().heading, "No empty Hide elements");
  EXPECT_EQ(prompter.last().text, "No Hide elements are completely Empty");
}

}  // namespace
}  // namespace plandera
