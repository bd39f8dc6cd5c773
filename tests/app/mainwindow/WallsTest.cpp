// Walls in the main window: the Wall tool drawing a chained room, Space flipping the side of the
// next wall, "Change Wall Settings" and the checks of the dimension between two parallel walls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>

#include "MainWindowFixture.h"
#include "app/dialogs/WallPrefForm.h"
#include "core/model/ElementTypes.h"

namespace plandera::test {
namespace {

class Walls : public ::testing::Test, public MainWindowFixture {
 protected:
  // sendEvent delivers the key press synchronously to the window, so its effect is visible on the
  // next line.
  void Space() {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&form(), &key);
  }
  // A click, two moves and a click make one wall from `from` to `to`. The midpoint move gives the
  // tool pointer travel before the end click.
  void Wall(QPoint from, QPoint to) {
    Click(from);
    Move((from + to) / 2);
    Move(to);
    Click(to);
  }
};

TEST_F(Walls, AChainedRoomAndAFlippedPartition) {
  MakeForm();
  NewPlan();
  ASSERT_TRUE(form().action(QStringLiteral("WallCMD"))->isEnabled());
  Trigger("WallCMD");
  EXPECT_EQ(form().promptText(), QStringLiteral("Click the point at which to begin drawing.  Esc to quit."));
  // The corners of a 144 by 120 pixel room. The fourth wall runs back to the first corner.
  const QPoint corners[] = {{100, 100}, {244, 100}, {244, 220}, {100, 220}};
  for (int i = 0; i < 4; ++i) {
    // Every wall after the first starts 3 pixels right and 2 pixels down from the previous end,
    // for example (247, 102) for the second wall. The checks below show each start is still joined
    // to the previous wall's end.
    Wall(corners[i] + QPoint(i == 0 ? 0 : 3, i == 0 ? 0 : 2), corners[(i + 1) % 4]);  // joined when close
  }
  TRecs& plan = form().state().plans.Current();
  ASSERT_EQ(plan.Count(), 4);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(plan.ElementCopy(i).BegPt, plan.ElementCopy(i - 1).EndPt) << i;
  }
  // The first wall's Pt(5).X holds 6 on the default side. After Space, the partition's holds -6.
  EXPECT_EQ(plan.ElementCopy(0).Pt(5).X, 6);
  // The first wall lies inside the room: 6 pixels below its line at the default zoom.
  ASSERT_EQ(form().state().view.Zoom, 32);
  const QImage& bitmap = form().state().bitmap;
  // The mask drops the alpha byte. Ink 6 pixels below the line at y 100 and blank 6 pixels above
  // put the wall inside the room.
  EXPECT_EQ(bitmap.pixel(170, 106) & 0xFFFFFF, 0u);
  EXPECT_EQ(bitmap.pixel(170, 94) & 0xFFFFFF, 0xFFFFFFu);

  const int lineStyle = form().state().lineStyle;
  Space();
  EXPECT_EQ(form().state().lineStyle, lineStyle)
      << "Space with the Wall tool flips the wall, not the line style";
  // After Space, the partition at y 160 is drawn above its line: ink at y 154, blank at y 166.
  Wall({100, 160}, {244, 160});
  ASSERT_EQ(plan.Count(), 5);
  EXPECT_EQ(plan.ElementCopy(4).Pt(5).X, -6);
  EXPECT_LT(plan.ElementCopy(4).Pt(3).Y, 0) << "above its line";
  EXPECT_EQ(bitmap.pixel(170, 154) & 0xFFFFFF, 0u);
  EXPECT_EQ(bitmap.pixel(170, 166) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(form().state().settings.Walls.Thickness, 6) << "the setting keeps the magnitude";
}

TEST_F(Walls, ChangeWallSettingsWritesTheSettingsFile) {
  MakeForm();
  NewPlan();
  WithDialogs(
      [](QDialog& dialog) {
        // Only the wall settings dialog is handled. Its thickness is set to 8 and it is closed
        // through its own close handler.
        if (auto* walls = qobject_cast<TWallPrefForm*>(&dialog)) {
          EXPECT_EQ(walls->windowTitle(), QStringLiteral(" Global Wall Settings"));
          walls->findChild<QSpinBox*>("spWallThickness")->setValue(8);
          walls->CloseClick();
        }
      },
      [&] { Trigger("WallAlterCMD"); });
  EXPECT_EQ(form().state().settings.Walls.Thickness, 8);
  // The Walls group is read back into a copy whose thickness was zeroed. Getting 8 proves the
  // dialog wrote the settings file.
  TSettings read = form().state().settings;
  read.Walls.Thickness = 0;
  form().state().settingsFile.ReadGroup(read, SettingsGroup::Walls);
  EXPECT_EQ(read.Walls.Thickness, 8);
}

TEST_F(Walls, TheDimensionBetweenWallsNeedsTwoParallelWalls) {
  MakeForm();
  NewPlan();
  // No walls are selected in the new plan, so the command warns instead of measuring.
  Trigger("DimBetweenWalls1");
  ASSERT_FALSE(prompter.shown().empty());
  EXPECT_EQ(prompter.last().heading, "Warning");
  EXPECT_EQ(prompter.last().text,
            "No walls selected.\r\nSelect two parallel walls and click this item again.");
}

}  // namespace
}  // namespace plandera::test
