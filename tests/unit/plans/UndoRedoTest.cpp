/*
 * Tests UndoElement, RedoElement and the Undo and Redo menu captions on a plan. Undo takes the
 * plan's last element that is not a dropped record and puts it on the redo list, marks the plan
 * modified and fixes the selection. Redo appends the element last undone to the end of the plan.
 * Each caption is "&Undo   " or "&Redo   " followed by the element's type name, and it is disabled
 * when there is nothing to act on.
 */
#include <gtest/gtest.h>

#include "PlansTestSupport.h"
#include "core/plans/UndoRedo.h"

namespace plandera {
namespace {

using test::Draw;
using test::FirstTask;
using test::Tasks;

TEST(UndoRedoTest, UndoTwiceThenRedoOnce) {
  TRecs plan;
  TRedoList redo;
  TSelectedNumList selection;
  Draw(plan, dtLine);
  Draw(plan, dtWall);
  Draw(plan, dtText);
  plan.Modified = false;

  EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::Done);
  EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::Done);
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(Tasks(plan), (std::vector<int>{dtLine}));
  // Wall was undone last, so it is first on the redo list.
  EXPECT_EQ(RedoCaption(redo), (MenuCaption{"&Redo   Wall", true}));

  plan.Modified = false;
  // Redo brings Wall back, which leaves Text first on the redo list and makes Wall the next
  // element to undo.
  EXPECT_EQ(RedoElement(plan, redo), UndoResult::Done);
  EXPECT_TRUE(plan.Modified);
  EXPECT_EQ(Tasks(plan), (std::vector<int>{dtLine, dtWall}));
  ASSERT_EQ(redo.Count(), 1);
  EXPECT_EQ(FirstTask(redo), dtText);
  EXPECT_EQ(UndoCaption(plan), (MenuCaption{"&Undo   Wall", true}));
  EXPECT_EQ(RedoCaption(redo), (MenuCaption{"&Redo   Text", true}));
}

TEST(UndoRedoTest, RedoAfterNewDrawingPutsTheElementAfterTheNewOne) {
  TRecs plan;
  TRedoList redo;
  TSelectedNumList selection;
  Draw(plan, dtLine);
  Draw(plan, dtWall);
  ASSERT_EQ(UndoElement(plan, redo, selection), UndoResult::Done);
  Draw(plan, dtDoor);  // new drawing keeps the redo list
  ASSERT_EQ(redo.Count(), 1);
  ASSERT_EQ(RedoElement(plan, redo), UndoResult::Done);
  // Redo appends to the plan's end, so Wall lands after the Door drawn in the meantime.
  EXPECT_EQ(Tasks(plan), (std::vector<int>{dtLine, dtDoor, dtWall}));
  EXPECT_TRUE(redo.Empty());
}

TEST(UndoRedoTest, ElementOnAHiddenLayerBlocksUndoButLeavesTheSelection) {
  TRecs plan;
  TRedoList redo;
  TSelectedNumList selection;
  Draw(plan, dtLine);
  Draw(plan, dtWall, "Walls");
  plan.Layers().SetVisible("Walls", false);
  plan.Modified = false;
  selection.Add(1);
  selection.Add(0);

  for (int attempt = 0; attempt < 2; ++attempt) {
    // A second try still refuses, with the plan, the redo list and the modified flag all
    // unchanged.
    EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::HiddenLayer);
  }
  EXPECT_EQ(Tasks(plan), (std::vector<int>{dtLine, dtWall}));
  EXPECT_TRUE(redo.Empty());
  EXPECT_FALSE(plan.Modified);
  EXPECT_EQ(selection.items(), std::vector<int>{0}) << "the last element's entry leaves the selection";

  plan.Layers().SetVisible("walls", true);  // layer names match without regard to case
  EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::Done);
  EXPECT_EQ(Tasks(plan), (std::vector<int>{dtLine}));
}

TEST(UndoRedoTest, TrailingDroppedRecordsAreSkipped) {
  TRecs plan;
  TRedoList redo;
  TSelectedNumList selection;
  Draw(plan, dtLine);
  Draw(plan, dtRectangle);
  Draw(plan, dtHeader);
  Draw(plan, dtHeader);
  // Selection entry 3 is a dropped record above the rectangle, and entry 1 is the rectangle
  // itself.
  selection.Add(3);
  selection.Add(1);
  EXPECT_EQ(UndoCaption(plan), (MenuCaption{"&Undo   Rectangle", true}));

  // The two trailing headers are skipped, so the rectangle at index 1 is undone and the headers
  // move down.
  EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::Done);
  EXPECT_EQ(Tasks(plan), (std::vector<int>{dtLine, dtHeader, dtHeader}));
  EXPECT_EQ(FirstTask(redo), dtRectangle);
  EXPECT_EQ(selection.items(), std::vector<int>{2}) << "entries above the undone element move down";

  // The next undo takes the line at index 0, which leaves only the two headers.
  EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::Done);
  EXPECT_EQ(UndoCaption(plan), (MenuCaption{"&Undo   ", false})) << "only dropped records are left";
  EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::Nothing);
  EXPECT_EQ(Tasks(plan), (std::vector<int>{dtHeader, dtHeader}));
}

TEST(UndoRedoTest, EmptyPlanAndEmptyRedoListOfferNothing) {
  TRecs plan;
  TRedoList redo;
  TSelectedNumList selection;
  EXPECT_EQ(UndoCaption(plan), (MenuCaption{"&Undo   ", false}));
  EXPECT_EQ(RedoCaption(redo), (MenuCaption{"&Redo   ", false}));
  EXPECT_EQ(UndoElement(plan, redo, selection), UndoResult::Nothing);
  EXPECT_EQ(RedoElement(plan, redo), UndoResult::Nothing);
  EXPECT_FALSE(plan.Modified);
}

}  // namespace
}  // namespace plandera
