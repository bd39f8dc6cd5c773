/*
 * Tests TPlanSnapshot and UndoAllAlterations, which return a plan to the records it held when a
 * selection was made. The helpers build plans of lines on two layers followed by a dtHeader
 * record, then compare plans record by record through ToBytes. Each test calls Take first, then
 * changes the plan by cutting, pasting or drawing, marking these with NoteDrawn or
 * AlteredSinceSnapshot. It then checks whether the undo reports Released, Restored or Declined.
 * The last test checks that the snapshot file matches the bytes that SavePlan writes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PlansTestSupport.h"
#include "core/files/SavePlan.h"
#include "core/model/ElementTypes.h"
#include "core/plans/CopyPaste.h"
#include "core/plans/PlanSnapshot.h"

namespace plandera {
namespace {

using test::ScriptedPrompter;

// The line runs from (x, 0) to (x + 5, 5), so each element's records differ by x.
std::unique_ptr<TRecObj> Line(int32_t x, const std::string& layer) {
  auto element = test::MakeElement(dtLine, layer);
  element->Rec.BegPt = {x, 0};
  element->Rec.EndPt = {x + 5, 5};
  return element;
}

// A plan of lines at x = 0, 10, 20 … on "Base Layer" and "Walls" (hidden), then one dropped record.
void FillPlan(TRecs& plan, int lines) {
  for (int i = 0; i < lines; ++i) {
    // Even indices go on "Base Layer" and odd ones on "Walls".
    plan.Append(Line(10 * i, i % 2 == 0 ? "Base Layer" : "Walls"));
  }
  plan.Append(test::MakeElement(dtHeader));
  // The layer table is rebuilt from the elements before "Walls" is hidden, so a later rebuild
  // shows whether it is visible again.
  plan.RebuildLayerTable();
  plan.Layers().MakeFirstActive();
  plan.Layers().SetVisible("Walls", false);
}

std::vector<TPlnRec> Records(const TRecs& plan) {
  std::vector<TPlnRec> records;
  for (int i = 0; i < plan.Count(); ++i) {
    records.push_back(plan.At(i).Rec);
  }
  return records;
}

// Comparing each record's byte form checks every byte in order, not just the fields the tests set.
bool SameRecords(const std::vector<TPlnRec>& a, const std::vector<TPlnRec>& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToBytes(a[i]) != ToBytes(b[i])) {
      return false;
    }
  }
  return true;
}

TSelectedNumList Selected(std::initializer_list<int> indices) {
  TSelectedNumList selection;
  for (int index : indices) {
    selection.Add(index);
  }
  return selection;
}

TEST(PlanSnapshotTest, RightAfterSelectingNothingIsReloaded) {
  TRecs plan;
  FillPlan(plan, 4);
  TPlanSnapshot snapshot;
  snapshot.Take(plan, true);
  // Although nothing was altered, the result still clears the selection.
  TSelectedNumList selection = Selected({1});
  const TRecObj* first = &plan.At(0);
  ScriptedPrompter prompter;

  // Nothing changed since Take, so the snapshot is released and the plan is left as it was.
  EXPECT_EQ(UndoAllAlterations(snapshot, plan, selection, prompter), UndoAllResult::Released);
  EXPECT_EQ(&plan.At(0), first) << "the elements were not replaced";
  EXPECT_FALSE(plan.Layers().IsVisible("Walls")) << "the layer table was not rebuilt";
  EXPECT_EQ(selection.Count(), 0);
}

TEST(PlanSnapshotTest, AfterCutEverythingComesBackWithTheLayerTableRebuilt) {
  TRecs plan;
  FillPlan(plan, 6);
  // This invalid record is part of the snapshot; the restore must bring it back as well.
  plan.Append(std::make_unique<TRecObj>());  // an element that fails the valid-element test
  const std::vector<TPlnRec> before = Records(plan);
  TPlanSnapshot snapshot;
  TSelectedNumList selection = Selected({4, 1});
  snapshot.Take(plan, true);
  ScriptedPrompter prompter;
  TCopyList buffer;
  ASSERT_TRUE(CutToBuffer(plan, selection, buffer, 0, snapshot, prompter));
  // Six lines, a header and the invalid record make eight; cutting two leaves six.
  ASSERT_EQ(plan.Count(), static_cast<int>(before.size()) - 2);
  // Making Walls the only active layer and setting Modified checks that the restore resets the
  // active layer to 0 and keeps the plan modified.
  plan.Layers().MakeOnlyActive(plan.Layers().IndexOfName("Walls"));
  plan.Modified = true;

  EXPECT_EQ(UndoAllAlterations(snapshot, plan, selection, prompter), UndoAllResult::Restored);
  EXPECT_TRUE(SameRecords(Records(plan), before)) << "dropped and invalid records come back too";
  EXPECT_TRUE(plan.Layers().IsVisible("Walls")) << "hidden layers show again";
  EXPECT_EQ(plan.Layers().ActiveIndex(), 0);
  EXPECT_TRUE(plan.Modified);
  EXPECT_FALSE(snapshot.AlteredSinceSnapshot);
  EXPECT_EQ(buffer.Count(), 2) << "the buffer keeps the cut elements";
  EXPECT_TRUE(prompter.shown().empty());
}

TEST(PlanSnapshotTest, AfterPasteOnlyTheGroupGoes) {
  TRecs plan;
  FillPlan(plan, 3);
  TPlanSnapshot snapshot;
  snapshot.Take(plan, true);             // the selection
  // This line is drawn after Take but before the paste, and it survives the restore.
  plan.Append(Line(500, "Base Layer"));  // drawn after the selection was made
  snapshot.NoteDrawn();
  const std::vector<TPlnRec> beforePaste = Records(plan);
  ScriptedPrompter prompter;
  TCopyList buffer;
  TSelectedNumList selection = Selected({0, 2});
  ASSERT_TRUE(CopyToBuffer(plan, selection, buffer, 0, prompter));
  ASSERT_TRUE(PasteFromBuffer(plan, selection, buffer, snapshot, prompter, {}));
  // The plan grows from five records to seven once the two copied lines are pasted.
  ASSERT_EQ(plan.Count(), static_cast<int>(beforePaste.size()) + 2);

  EXPECT_EQ(UndoAllAlterations(snapshot, plan, selection, prompter), UndoAllResult::Restored);
  EXPECT_TRUE(SameRecords(Records(plan), beforePaste)) << "the line drawn before the paste stays";
  EXPECT_TRUE(prompter.shown().empty()) << "nothing was drawn since the paste: no question";
}

TEST(PlanSnapshotTest, NeverCrossesPlans) {
  TRecs planA;
  TRecs planB;
  FillPlan(planA, 3);
  FillPlan(planB, 2);
  const std::vector<TPlnRec> b = Records(planB);
  TPlanSnapshot snapshot;
  snapshot.Take(planA, true);
  // Even marked as altered, a snapshot of planA used on planB is released without changing planB.
  snapshot.AlteredSinceSnapshot = true;
  TSelectedNumList selection;
  ScriptedPrompter prompter;
  EXPECT_EQ(UndoAllAlterations(snapshot, planB, selection, prompter), UndoAllResult::Released);
  EXPECT_TRUE(SameRecords(Records(planB), b));

  snapshot.Drop();  // switching plans drops it
  planA.Append(Line(99, "Base Layer"));
  snapshot.AlteredSinceSnapshot = true;
  EXPECT_EQ(UndoAllAlterations(snapshot, planA, selection, prompter), UndoAllResult::Released);
  // Three lines, a header and the line appended after Drop make five; none of them is taken back.
  EXPECT_EQ(planA.Count(), 5);
}

TEST(PlanSnapshotTest, AsksBeforeTakingElementsDrawnSince) {
  // Both answers to the question are tried on a fresh plan.
  for (Answer answer : {Answer::No, Answer::Yes}) {
    TRecs plan;
    FillPlan(plan, 3);
    const std::vector<TPlnRec> before = Records(plan);
    TPlanSnapshot snapshot;
    snapshot.Take(plan, true);
    snapshot.AlteredSinceSnapshot = true;
    plan.Append(Line(77, "Base Layer"));
    snapshot.NoteDrawn();
    const std::vector<TPlnRec> drawn = Records(plan);
    TSelectedNumList selection = Selected({0});
    ScriptedPrompter prompter;
    prompter.QueueAnswer(answer);

    const UndoAllResult result = UndoAllAlterations(snapshot, plan, selection, prompter);
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.last().heading, "Undo all Alterations");
    EXPECT_EQ(prompter.last().text,
              "Elements drawn since the selection was made will be removed too.\r\nContinue?");
    EXPECT_EQ(prompter.last().buttons, Buttons::YesNo);
    if (answer == Answer::No) {
      // Declining leaves the drawn line and the one-entry selection as they were.
      EXPECT_EQ(result, UndoAllResult::Declined);
      EXPECT_TRUE(SameRecords(Records(plan), drawn));
      EXPECT_EQ(selection.Count(), 1);
    } else {
      EXPECT_EQ(result, UndoAllResult::Restored);
      EXPECT_TRUE(SameRecords(Records(plan), before));
    }
  }
}

TEST(PlanSnapshotTest, SnapshotFileHasTheBytesOfTheSnapshotSave) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("plandera-snapshot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  TRecs plan;
  FillPlan(plan, 5);
  plan.Append(std::make_unique<TRecObj>());
  plan.DrawArea = 48;
  plan.ZoomOut = 96;

  ScriptedPrompter prompter;
  PlanSaveOptions options;
  options.snapshotPath = folder / "TEMP.KUP";
  options.metricMode = 1;
  PlanSaveState state;
  ASSERT_TRUE(SavePlan(plan, options.snapshotPath, prompter, options, state));
  std::ifstream saved(options.snapshotPath, std::ios::binary);
  // expected holds the bytes SavePlan wrote, which the file from Take must match.
  const std::vector<char> expected{std::istreambuf_iterator<char>(saved), {}};

  TPlanSnapshot snapshot;
  snapshot.SetFilePath(folder / "TEMP.KUP");
  // The file is removed so that the one read next is the file Take wrote.
  std::filesystem::remove(folder / "TEMP.KUP");
  snapshot.Take(plan, true, 1);
  std::ifstream written(folder / "TEMP.KUP", std::ios::binary);
  const std::vector<char> actual{std::istreambuf_iterator<char>(written), {}};
  // The plan has seven records and the file holds eight.
  EXPECT_EQ(actual.size(), size_t{kRecordSize} * 8);
  EXPECT_TRUE(actual == expected);

  snapshot.SetFilePath(folder / "missing" / "TEMP.KUP");
  snapshot.Take(plan, true, 1);  // a snapshot file that cannot be written changes nothing
  // The in-memory snapshot still holds all seven records.
  EXPECT_EQ(snapshot.records().size(), 7u);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plandera
