// Dimensions in the main window: the Dimension tool by clicks and by dragging, the drawn text
// following the settings, "Hide Dimensions" and the dimension-style key F7.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include "MainWindowFixture.h"
#include "app/view/PlanImageWidget.h"
#include "core/elements/Dimension.h"
#include "core/model/ElementTypes.h"
#include "core/settings/SettingsFile.h"

namespace plandera::test {
namespace {

// Every test starts from a new plan at zoom 32, so a click at pixel (100,100) lands at plan point
// (3200,3200), and the expected points below are pixel positions times 32.
class Dimensions : public ::testing::Test, public MainWindowFixture {
 protected:
  void SetUp() override {
    MakeForm();
    NewPlan();
    ASSERT_TRUE(form().state().planLoaded());
    // The expected coordinates in every test assume this zoom, so the test stops here if the
    // default changes.
    ASSERT_EQ(form().state().view.Zoom, 32);
  }
  AppState& s() { return form().state(); }
  TRecs& plan() { return s().plans.Current(); }
  // `button` is the button that changed and `held` is the set still down after the event, so a
  // release passes Qt::NoButton.
  void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* image = form().planImage();
    QMouseEvent event(type, QPointF(p), image->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
  }
  // The press and the release happen at different points with left-held moves between them, so the
  // tool gets a drag rather than two clicks.
  void Drag(QPoint from, QPoint to) {
    Move(from);
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Move((from + to) / 2, Qt::LeftButton);
    Move(to, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // Pixels that are not white in a box of the bitmap.
  int Inked(QRect box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        // The alpha byte is masked off, so any colour other than white counts as ink.
        count += (s().bitmap.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(Dimensions, ClicksAndADragEachBuildOneDimensionWithTheSettingsEnds) {
  // The ends setting is read when the dimension is built and is stored in the X of the record's
  // kDimensionEndsSlot point, as checked below.
  s().settings.Dimensions.WhichDimensionEnds = 1;
  Trigger("DimCMD");
  Click({100, 100});
  Move({160, 100});
  Click({226, 100});
  ASSERT_EQ(plan().Count(), 1);
  const TPlnRec first = plan().ElementCopy(0);
  EXPECT_EQ(first.Task, dtDimension);
  EXPECT_EQ(first.BegPt, (TPoint32{100 * 32, 100 * 32}));
  EXPECT_EQ(first.EndPt, (TPoint32{226 * 32, 100 * 32}));
  EXPECT_EQ(first.ln.width, 1);
  EXPECT_EQ(first.Points.pts[kDimensionEndsSlot].X, 1);
  // Drawn on the bitmap: the line left of the text, and the text on its white box.
  EXPECT_GT(Inked({104, 100, 10, 1}), 5);
  // This box covers x 140..185 and y 92..107, around the middle of the 100..226 span, where the
  // text and its box sit.
  EXPECT_GT(Inked({140, 92, 46, 16}), 20);

  s().settings.Dimensions.WhichDimensionEnds = 0;
  // The dimension is built from the drag while the tool is still active, with ends 0 taken from
  // the setting just changed.
  Drag({100, 160}, {100, 260});  // the tool stays active
  ASSERT_EQ(plan().Count(), 2);
  const TPlnRec second = plan().ElementCopy(1);
  EXPECT_EQ(second.BegPt, (TPoint32{100 * 32, 160 * 32}));
  EXPECT_EQ(second.EndPt, (TPoint32{100 * 32, 260 * 32}));
  EXPECT_EQ(second.Points.pts[kDimensionEndsSlot].X, 0);

  Trigger("HideDimensions1");
  EXPECT_TRUE(s().render.HideDimensions);
  // This box spans x 90..239 and y 90..269 and holds both dimensions, so zero ink means both were
  // left off the redraw. The second toggle brings them back.
  EXPECT_EQ(Inked({90, 90, 150, 180}), 0);
  Trigger("HideDimensions1");
  EXPECT_GT(Inked({90, 90, 150, 180}), 0);
}

TEST_F(Dimensions, TheKeyF7CyclesTheStyleRedrawsAndWritesTheSettings) {
  QAction* key = form().action(QStringLiteral("CycleDimensionStyles"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->shortcut(), QKeySequence(Qt::Key_F7));
  Trigger("DimCMD");
  Click({100, 100});
  Click({226, 100});  // 126 inches
  ASSERT_EQ(plan().Count(), 1);
  QImage before = s().bitmap.copy();

  // The USA style starts at 0 and each press advances it by one, wrapping after 3.
  const int expected[] = {1, 2, 3, 0};
  for (const int style : expected) {
    key->trigger();
    EXPECT_EQ(s().units.DimRec.UsaDimType, style);
    EXPECT_EQ(s().render.Units.DimRec.UsaDimType, style);
    EXPECT_EQ(s().units.DimRec.MetricDimType, 0) << "the other system's style stays";
    TSettings read = s().settings;
    // The sentinel -1 makes sure that the value compared afterwards came from the settings file.
    read.Dimensions.UsaDimType = -1;
    s().settingsFile.ReadGroup(read, SettingsGroup::Dimensions);
    EXPECT_EQ(read.Dimensions.UsaDimType, style) << "[DIMENSIONS] written at once";
    // Redrawn with the text of the new style.
    EXPECT_NE(s().bitmap, before) << style;
    before = s().bitmap.copy();
  }

  // After the conversion, the same key also advances the metric style. The USA style has wrapped
  // back to 0, so both go to 1.
  Trigger("ConvertDims1");
  key->trigger();
  EXPECT_EQ(s().units.DimRec.UsaDimType, 1);
  EXPECT_EQ(s().units.DimRec.MetricDimType, 1);
}

TEST_F(Dimensions, PreferencesReachTheDrawnText) {
  s().settings.Dimensions.FontSize = 16;
  s().settings.Dimensions.InlineVerticalText = false;
  // ApplySettings copies the settings into units.DimRec, and SyncRender then copies the units into
  // the render state. The render values are therefore only checked after the second call.
  s().ApplySettings();
  EXPECT_EQ(s().units.DimRec.FontSize, 16);
  EXPECT_FALSE(s().units.DimRec.InlineVerticalText);
  s().SyncRender();
  EXPECT_EQ(s().render.Units.DimRec.FontSize, 16);
  EXPECT_EQ(s().render.OmitDimensionsIfNoRoom, s().settings.Printing.OmitDimensionsIfNoRoom);
}

}  // namespace
}  // namespace plandera::test
