// Curves in the main window: an ellipse, an arc and two contiguous Bezier curves drawn with the
// mouse, saved and reopened record for record, and the instruction window of contiguous curves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "MainWindowFixture.h"
#include "app/dialogs/MsgForm.h"
#include "app/view/PlanImageWidget.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"

namespace plandera::test {
namespace {

class Curves : public ::testing::Test, public MainWindowFixture {
 protected:
  // Press, release, double click and release, as the window system reports a double click.
  void DoubleClick(QPoint p) {
    Click(p);
    QWidget* image = form().planImage();
    const QPointF global = image->mapToGlobal(QPointF(p));
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(p), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(image, &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(image, &release);
  }
  TMsgForm* MessageWindow() { return form().findChild<TMsgForm*>(QStringLiteral("MsgForm")); }
};

TEST_F(Curves, EachCurveDrawnSavedAndReopenedRecordForRecord) {
  MakeForm();
  NewPlan();
  for (const char* button : {"CircleCMD", "ArcCMD", "BezierCMD"}) {
    EXPECT_TRUE(form().action(QString::fromLatin1(button))->isEnabled()) << button;
  }
  ASSERT_TRUE(form().action(QStringLiteral("AutoBezier1"))->isEnabled());
  EXPECT_EQ(form().action(QStringLiteral("AutoBezier1"))->text(),
            QStringLiteral("Contiguous &Bezier Curves"));
  EXPECT_FALSE(form().pendingItems().contains(QStringLiteral("AutoBezier1")));

  Trigger("CircleCMD");
  Click({100, 100});
  Move({140, 120});
  Click({140, 120});
  Trigger("ArcCMD");
  Click({200, 200});
  Click({300, 200});
  Move({250, 160});
  Click({250, 160});
  Trigger("AutoBezier1");
  ASSERT_NE(MessageWindow(), nullptr);
  EXPECT_TRUE(MessageWindow()->isVisible());
  EXPECT_EQ(MessageWindow()->windowTitle(), QStringLiteral("Contiguous curves"));
  Click({100, 300});
  Click({200, 300});
  prompter.QueueAnswer(Answer::Yes);
  DoubleClick({150, 350});
  Click({300, 300});
  prompter.QueueAnswer(Answer::No);
  DoubleClick({250, 250});
  EXPECT_TRUE(MessageWindow() == nullptr || !MessageWindow()->isVisible()) << "closed when the tool ends";

  TRecs& plan = form().state().plans.Current();
  ASSERT_EQ(plan.Count(), 4);
  EXPECT_EQ(plan.ElementType(0), dtOval);
  EXPECT_EQ(plan.ElementType(1), dtArc);
  EXPECT_EQ(plan.ElementType(2), dtBezier);
  EXPECT_EQ(plan.ElementType(3), dtBezier);
  EXPECT_EQ(plan.ElementCopy(3).BegPt, plan.ElementCopy(2).EndPt);
  // The arc is on the bitmap, in the drawing colour, at the top of its circle.
  EXPECT_EQ(form().state().bitmap.pixel(250, 160) & 0xFFFFFF, 0u);

  std::vector<TPlnRec> drawn;
  for (int i = 0; i < plan.Count(); ++i) {
    drawn.push_back(plan.ElementCopy(i));
  }
  const std::filesystem::path file = dir / "curves.pln";
  prompter.QueueFile(file.string());
  Trigger("SaveAs1");
  Trigger("Close1");
  prompter.QueueFile(file.string());
  Trigger("Open1");
  ASSERT_TRUE(form().state().planLoaded());
  TRecs& reopened = form().state().plans.Current();
  ASSERT_EQ(reopened.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ToBytes(reopened.ElementCopy(i)), ToBytes(drawn[static_cast<size_t>(i)])) << i;
  }
}

}  // namespace
}  // namespace plandera::test
