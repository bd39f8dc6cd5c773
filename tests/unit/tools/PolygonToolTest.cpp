/*
 * Drives the polygon tool through its input rules with simulated clicks, moves, right presses, Esc
 * and double clicks. Each left click adds a mark, and a polygon is only written to the plan when
 * it finishes with at least three vertices. It can finish by a repeat click on the last vertex, by
 * a double click, by the 32nd point, or by a traditional right press. Several tests also check
 * that every inverting draw was repeated, so no mark or band is left on the screen.
 */
#include <gtest/gtest.h>

#include "ToolFixture.h"

namespace plandera {
namespace {

using test::P;

class PolygonToolTest : public test::ToolFixture {
 protected:
  // Every test starts with the polygon tool already chosen.
  void SetUp() override { engine->ToolButtonClick(TToolButton::PolyCMD); }
  void ClickVertices(int count) {
    for (int i = 0; i < count; ++i) {
      // x grows by 7 each time so no two consecutive clicks coincide. A new call starts again at
      // (10, 10), which is never the last vertex.
      Click(10 + 7 * i, 10 + 3 * (i % 5));
    }
  }
};

TEST_F(PolygonToolTest, ClickingTheLastVertexAgainFinishes) {
  EXPECT_EQ(engine->prompt(), "Click a point at which to begin. Esc to quit.");
  Click(10, 10);
  EXPECT_EQ(engine->prompt(), "Click further points as needed.  Click twice in the same place to end.");
  MoveTo(100, 10);
  Click(100, 10);
  MoveTo(100, 80);
  Click(100, 80);
  EXPECT_EQ(engine->marks().Count(), 3);
  EXPECT_EQ(plan.Count(), 0);
  Click(100, 80);
  ASSERT_EQ(plan.Count(), 1);
  TPlnRec rec = plan.ElementCopy(0);
  EXPECT_EQ(rec.Task, dtPolygon);
  EXPECT_EQ(rec.BegPt, P(40, 40));
  ASSERT_EQ(rec.PointCount(), 3);
  // The first click is stored as BegPt scaled by 4. Later points are offsets from it: the click
  // (100, 10) minus (10, 10), times 4, gives (360, 0).
  EXPECT_EQ(rec.Pt(1), P(360, 0));
  EXPECT_EQ(rec.Pt(2), P(360, 280));
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_FALSE(engine->inProgress());
  EXPECT_EQ(engine->tool(), kToolPolygon);
  EXPECT_EQ(engine->prompt(), "Click at a point to begin.  Esc to quit.");
  // Every mark and band drawn with the inverting pen was drawn twice: none is left on the screen.
  std::vector<RecordedPrimitive> inverted = InvertingDraws();
  // An odd count would mean some mark or band was drawn once and is still showing.
  EXPECT_EQ(inverted.size() % 2, 0u);
  EXPECT_FALSE(engine->bandShown());
}

TEST_F(PolygonToolTest, TwoClicksOnOnePointDoNotCloseFewerThanThreeVertices) {
  Click(10, 10);
  Click(50, 10);
  // The repeat leaves only two distinct vertices, too few to close, so the polygon stays open.
  Click(50, 10);
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_TRUE(engine->inProgress());
}

TEST_F(PolygonToolTest, TheThirtySecondClickFinishes) {
  ClickVertices(31);
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->marks().Count(), 31);
  // The 32nd point finishes the polygon by count alone.
  ClickVertices(1);  // (10, 10) again: not the last vertex, so it is the 32nd point
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(plan.ElementCopy(0).PointCount(), 32);
  EXPECT_EQ(engine->marks().Count(), 0);
  // The next click begins a new polygon.
  Click(400, 400);
  EXPECT_EQ(engine->marks().Count(), 1);
  EXPECT_EQ(plan.Count(), 1);
}

TEST_F(PolygonToolTest, DoubleClickOnTheLastVertexFinishesAndTheFollowingPressIsIgnored) {
  Click(10, 10);
  Click(90, 10);
  MoveTo(90, 70);
  Press(90, 70);
  Release(90, 70);
  engine->DoubleClick(Event(90, 70));
  // This press follows the double click and must not start a new polygon, so the marks stay at 0.
  Press(90, 70);  // the press reported with the double click
  Release(90, 70);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(plan.ElementCopy(0).PointCount(), 3);
  EXPECT_EQ(engine->marks().Count(), 0);
  Click(200, 200);
  EXPECT_EQ(engine->marks().Count(), 1);
}

TEST_F(PolygonToolTest, LevelPlumbAppliesFromTheSecondVertexUntilShiftIsPressed) {
  engine->options().DrawLevelPlumbLines = true;
  Click(10, 10);
  // Level keeps y at 10, giving offset (50, 0); plumb then keeps x at 60, giving offset (50, 70).
  Click(60, 14);  // level
  Click(62, 80);  // plumb
  MoveTo(20, 90, TShiftState{.Shift = true});
  // With Shift the point is taken as clicked, giving offset (10, 80). The plain repeat click after
  // it closes the polygon.
  Click(20, 90, TMouseButton::Left, TShiftState{.Shift = true});  // free
  Click(20, 90);
  ASSERT_EQ(plan.Count(), 1);
  TPlnRec rec = plan.ElementCopy(0);
  ASSERT_EQ(rec.PointCount(), 4);
  EXPECT_EQ(rec.Pt(1), P(50 * kZoom, 0));
  EXPECT_EQ(rec.Pt(2), P(50 * kZoom, 70 * kZoom));
  EXPECT_EQ(rec.Pt(3), P(10 * kZoom, 80 * kZoom));
}

TEST_F(PolygonToolTest, ConventionalRightPressDiscardsPointsAndOpensTheImageMenu) {
  Click(10, 10);
  Click(60, 10);
  Click(60, 60);
  TPressResult result = Press(70, 70, TMouseButton::Right);
  Release(70, 70, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::ImageMenu);
  EXPECT_EQ(result.MenuAt, (PixelPoint{70, 70}));
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(engine->tool(), kToolPolygon);
  EXPECT_EQ(engine->prompt(), "Click at a point to begin.  Esc to quit.");
  // The press that closes the menu is swallowed; the one after it begins a new polygon.
  Click(30, 30);
  EXPECT_EQ(engine->marks().Count(), 0);
  Click(30, 30);
  EXPECT_EQ(engine->marks().Count(), 1);
}

TEST_F(PolygonToolTest, EscapeDiscardsPointsThenCancelsTheTool) {
  Click(10, 10);
  Click(60, 10);
  // The first Esc only drops the points. The second Esc leaves the tool.
  engine->Escape({60, 10});
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(engine->tool(), kToolPolygon);
  EXPECT_FALSE(engine->menuSkip());
  engine->Escape({60, 10});
  EXPECT_EQ(engine->tool(), kNoTool);
  EXPECT_EQ(engine->prompt(), kIdlePrompt);
  EXPECT_EQ(plan.Count(), 0);
}

TEST_F(PolygonToolTest, TraditionalRightPressFinishesFromThreePointsAndCancelsBelow) {
  engine->options().TraditionalRightButton = true;
  ClickVertices(3);
  TPressResult result = Press(100, 100, TMouseButton::Right);
  EXPECT_EQ(result.Outcome, TPressOutcome::Handled);
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_EQ(engine->tool(), kToolPolygon);

  ClickVertices(2);
  // With two points the right press drops them and ends the tool instead of finishing a polygon.
  Press(100, 100, TMouseButton::Right);
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(engine->tool(), kNoTool);
}

TEST_F(PolygonToolTest, ChangingToolTakesTheMarksOffTheScreen) {
  ClickVertices(2);
  engine->ToolButtonClick(TToolButton::LineCMD);
  EXPECT_EQ(engine->marks().Count(), 0);
  EXPECT_EQ(InvertingDraws().size() % 2, 0u);
  EXPECT_EQ(plan.Count(), 0);
}

}  // namespace
}  // namespace plandera
