// Moving and resizing the selection in the window: the alteration bar's Move button in both
// moving routines, Make a Copy placed by the move, and a corner resize.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>
#include <vector>

#include "MainWindowFixture.h"
#include "app/panels/AlterationBar.h"
#include "app/view/PlanImageWidget.h"
#include "core/model/ElementTypes.h"

namespace plandera::test {
namespace {

class MoveWindow : public ::testing::Test, public MainWindowFixture {
 protected:
  TRecs& Plan() { return form().state().plans.Current(); }
  int Zoom() { return form().state().view.Zoom; }
  void Line(QPoint from, QPoint to) {
    Trigger("LineCMD");
    Click(from);
    Move(to);
    Click(to);
  }
  void Button(QEvent::Type type, QPoint p, Qt::MouseButtons held) {
    QWidget* image = form().planImage();
    QMouseEvent event(type, QPointF(p), image->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
  }
  void Press(QPoint p) { Button(QEvent::MouseButtonPress, p, Qt::LeftButton); }
  void Release(QPoint p) { Button(QEvent::MouseButtonRelease, p, Qt::NoButton); }
  void ClickBarButton(const char* name) {
    auto* bar = form().findChild<AlterationBar*>();
    ASSERT_NE(bar, nullptr);
    bar->button(QString::fromLatin1(name))->click();
  }
  // Two level lines, 100 pixels long and 50 apart, box-selected: the selection spans
  // (100, 100)–(200, 150) pixels, its centre R is (150, 125).
  void TwoSelectedLines() {
    MakeForm();
    NewPlan();
    Line({100, 100}, {200, 100});
    Line({100, 150}, {200, 150});
    ASSERT_EQ(Plan().Count(), 2);
    Trigger("SelGroupCMD");
    Click({90, 90});
    Move({210, 160});
    Click({210, 160});
    ASSERT_EQ(form().state().selection.Count(), 2);
    before = {Plan().At(0).Rec, Plan().At(1).Rec};
  }
  // Every line moved by (dx, dy) pixels from where it was.
  void ExpectMovedBy(int dx, int dy) {
    for (int i = 0; i < 2; ++i) {
      const TPlnRec& rec = Plan().At(i).Rec;
      EXPECT_EQ(rec.BegPt.X - before[i].BegPt.X, dx * Zoom()) << i;
      EXPECT_EQ(rec.BegPt.Y - before[i].BegPt.Y, dy * Zoom()) << i;
      EXPECT_EQ(rec.EndPt.X - before[i].EndPt.X, dx * Zoom()) << i;
      EXPECT_EQ(rec.EndPt.Y - before[i].EndPt.Y, dy * Zoom()) << i;
    }
  }

  std::vector<TPlnRec> before;
};

TEST_F(MoveWindow, DragsTheSelectionWithTheBarsMoveButton) {
  TwoSelectedLines();
  form().state().settings.General.UseNewMovingRoutine = true;
  form().state().settings.General.MoveView = 2;
  ClickBarButton("MoveCMD");
  EXPECT_EQ(form().promptText(),
            "Drag selection w/ Left Button. Release button to anchor. Double Click to end");
  Move({160, 130});
  Press({160, 130});  // grabbed 10, 5 right of and below R
  Move({200, 150}, Qt::LeftButton);
  Move({200, 160}, Qt::LeftButton);
  Release({200, 160});
  ExpectMovedBy(40, 30);
  EXPECT_TRUE(Plan().Modified);
  EXPECT_TRUE(form().state().snapshot.AlteredSinceSnapshot);

  Click({400, 400});  // away from the selection: nothing moves
  Click({400, 400});  // the same point again ends the move
  ExpectMovedBy(40, 30);
  EXPECT_EQ(form().promptText(), "");
  EXPECT_EQ(form().state().selection.Count(), 2);  // still selected, by the group tool
}

TEST_F(MoveWindow, LockCursorMoveThenMakeACopyPlacedAndReleased) {
  TwoSelectedLines();
  form().state().settings.General.UseNewMovingRoutine = false;
  form().state().settings.General.MoveView = 0;
  ClickBarButton("MoveCMD");
  EXPECT_EQ(form().promptText(), "Move selection. Double click to anchor.");
  Click({250, 200});  // R lands on the click
  ExpectMovedBy(100, 75);
  Click({250, 200});
  EXPECT_EQ(form().state().selection.Count(), 2);

  Trigger("MakeaCopyoftheSelection1");
  ASSERT_EQ(Plan().Count(), 4);
  Click({300, 300});
  Click({300, 300});  // the copy's move ends and releases the selection
  EXPECT_TRUE(form().state().selection.Empty());
  ExpectMovedBy(100, 75);  // the originals stay
  // The copies' centre landed on the click.
  const TPlnRec& copy = Plan().At(2).Rec;
  EXPECT_EQ(copy.BegPt.X, (300 - 50) * Zoom());
  EXPECT_EQ(copy.BegPt.Y, (300 - 25) * Zoom());
}

TEST_F(MoveWindow, ResizeByACornerScalesTheSelection) {
  TwoSelectedLines();
  ClickBarButton("ResizeCMD");
  Move({203, 153});
  Press({203, 153});                 // the bottom-right handle's centre
  Move({253, 178}, Qt::LeftButton);  // +50, +25 → +37, +37 on the diagonal
  Release({253, 178});
  // The frame went from (100, 100)–(200, 150) to (100, 100)–(237, 187): the lines fill it, up
  // to the half pixel the frame centres lose to integer halving.
  const TPlnRec& top = Plan().At(0).Rec;
  const TPlnRec& bottom = Plan().At(1).Rec;
  EXPECT_NEAR(top.BegPt.X, 100 * Zoom(), Zoom());
  EXPECT_NEAR(top.BegPt.Y, 100 * Zoom(), Zoom());
  EXPECT_NEAR(bottom.EndPt.X, 237 * Zoom(), Zoom());
  EXPECT_NEAR(bottom.EndPt.Y, 187 * Zoom(), Zoom());
  EXPECT_EQ(bottom.EndPt.Y, bottom.BegPt.Y);  // still level
  EXPECT_EQ(form().state().selection.Count(), 2);
}

// Deleting, rotating or cutting while the selection waits to be dragged ends the move: no outline
// of the old selection stays behind, not even after a redraw, and the group tool takes over.
TEST_F(MoveWindow, AnAlterationDuringTheMoveEndsIt) {
  struct Case {
    const char* name;
    std::function<void()> alter;
    int countAfter;
  };
  const std::vector<Case> cases = {
      {"delete", [this] { ClickBarButton("AlterDeleteCMD"); }, 0},
      {"flip", [this] { ClickBarButton("FlipVertCMD"); }, 2},
      {"cut", [this] { Trigger("CuttoBuffer1"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoSelectedLines();
    form().state().settings.General.UseNewMovingRoutine = true;
    form().state().settings.General.MoveView = 1;  // the outline at rest
    form().state().settings.General.DeleteOptions = 0;
    ClickBarButton("MoveCMD");
    ASSERT_FALSE(form().promptText().isEmpty());
    c.alter();
    EXPECT_EQ(Plan().Count(), c.countAfter);
    EXPECT_EQ(form().promptText().toStdString(), "");
    Trigger("Redraw1");
    const QImage& bitmap = *form().state().surface.image();
    // The outline at rest ran along the selection's box, (100, 100)–(200, 150); the lines
    // themselves were on its top and bottom edges, so look at its left and right sides.
    int inked = 0;
    for (int y = 110; y < 140; ++y) {
      for (int x : {99, 100, 200, 201}) {
        inked += bitmap.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
      }
    }
    EXPECT_EQ(inked, 0);
  }
}

// "Move Plan" says so for an empty plan; otherwise it selects every element and starts the move
// in the routine the preferences choose.
TEST_F(MoveWindow, MovePlanSelectsEveryElementAndStartsTheMove) {
  MakeForm();
  NewPlan();
  Trigger("MovePlan1");
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.last().heading, "No elements");
  EXPECT_EQ(prompter.last().text, "No Drawing elements to move");
  Line({100, 100}, {200, 100});
  Line({100, 150}, {200, 150});
  form().state().settings.General.UseNewMovingRoutine = false;
  Trigger("MovePlan1");
  EXPECT_EQ(form().state().selection.Count(), 2);
  EXPECT_EQ(form().promptText(), "Move selection. Double click to anchor.");
}

}  // namespace
}  // namespace plandera::test
