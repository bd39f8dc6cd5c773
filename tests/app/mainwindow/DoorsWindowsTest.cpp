// Doors and windows in the main window: a door by three clicks and a window by two over a
// wall, and the window look changed in the preferences showing at once.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "MainWindowFixture.h"
#include "app/dialogs/PrefForm.h"
#include "core/elements/Door.h"
#include "core/elements/DoorLabel.h"
#include "core/model/ElementTypes.h"

namespace plandera::test {
namespace {

class DoorsWindows : public ::testing::Test, public MainWindowFixture {
 protected:
  // Pixels of the window colour (0xFFFF00 in the plan's BGR order) on the bitmap.
  int WindowColourPixels() const {
    const QImage& bitmap = const_cast<DoorsWindows*>(this)->form().state().bitmap;
    int count = 0;
    for (int y = 80; y < 130; ++y) {
      for (int x = 170; x < 240; ++x) {
        count += (bitmap.pixel(x, y) & 0xFFFFFF) == 0x00FFFFu ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(DoorsWindows, ADoorAndAWindowInAWallAndTheWindowLookFromThePreferences) {
  MakeForm();
  NewPlan();
  ASSERT_EQ(form().state().view.Zoom, 32);
  Trigger("WallCMD");
  Click({100, 100});
  Move({244, 100});
  Click({244, 100});
  TRecs& plan = form().state().plans.Current();
  ASSERT_EQ(plan.Count(), 1);

  ASSERT_TRUE(form().action(QStringLiteral("DoorCMD"))->isEnabled());
  Trigger("DoorCMD");
  EXPECT_EQ(form().promptText(),
            QStringLiteral("Click the position for the hinged edge of the door. Esc to quit."));
  Click({120, 106});  // on the wall's inner face: the door opens out over the wall
  Move({156, 106});
  Click({156, 106});
  Move({130, 80});
  Click({130, 80});
  ASSERT_EQ(plan.Count(), 2);
  const TPlnRec door = plan.ElementCopy(1);
  EXPECT_EQ(door.Task, dtDoor);
  EXPECT_EQ(door.Pt(1), (TPoint32{1152, 0}));
  EXPECT_EQ(door.Pt(2), (TPoint32{0, -1152}));
  EXPECT_EQ(DoorLabelText(DrawingMode::Usa, DoorWidth(door), form().state().render.DoorsWindows), "3' 0\"");
  const QImage& bitmap = form().state().bitmap;
  EXPECT_EQ(bitmap.pixel(150, 100) & 0xFFFFFF, 0xFFFFFFu) << "the wall's outline is painted out";
  EXPECT_EQ(bitmap.pixel(170, 100) & 0xFFFFFF, 0u) << "beside the door the wall shows";
  EXPECT_EQ(form().promptText(),
            QStringLiteral("Click the Left button on the HINGE position....  Esc to quit."));

  Trigger("WindowCMD");
  Click({180, 103});
  Move({230, 103});
  Click({230, 103});
  ASSERT_EQ(plan.Count(), 3);
  EXPECT_EQ(plan.ElementCopy(2).Task, dtWindow);
  EXPECT_EQ(plan.ElementCopy(2).Points.numpts, 8);
  const int solid = WindowColourPixels();
  EXPECT_GT(solid, 50);

  WithDialogs(
      [](QDialog& dialog) {
        if (auto* prefs = qobject_cast<TPrefForm*>(&dialog)) {
          prefs->findChild<QGroupBox*>("rgWinFills")->findChildren<QRadioButton*>()[3]->click();
          prefs->findChild<QPushButton*>("SaveCMD")->click();
        }
      },
      [&] { Trigger("Preferences1"); });
  EXPECT_EQ(form().state().settings.Windows.FillPattern, 3);
  const int hatched = WindowColourPixels();
  EXPECT_GT(hatched, 0);
  EXPECT_LT(hatched, solid) << "every window redrawn with the new pattern at once";
}

}  // namespace
}  // namespace plandera::test
