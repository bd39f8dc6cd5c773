/*
 * Drives the drawing-size and ruler-zero dialogs through their widgets and checks what they show
 * and what they answer. Each test builds a view state for one drawing mode with ViewOf, constructs
 * a form over it, then clicks, keys or sets its controls with QTest. It compares the form's
 * selected index or offsets, window title, labels and edit texts with fixed strings, or with core
 * functions such as MinimumMoveText and RulerZeroEcho where the text depends on the mode. The size
 * form's mode switch is driven through a callback passed with SetModeSwitcher, which may decline
 * or apply the new mode to the units and view the form was built on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "app/dialogs/DrawingSizeForm.h"
#include "app/dialogs/Ruler0SelectForm.h"
#include "core/view/DrawingArea.h"
#include "core/view/RulerZero.h"

namespace plandera {
namespace {

// The view is assigned only after ApplyDrawingMode has run, so NewViewState derives it from the
// chosen mode's units rather than default ones.
struct ViewOf {
  DrawingUnits units;
  ViewState view;
  explicit ViewOf(DrawingMode mode) {
    ApplyDrawingMode(units, mode);
    view = NewViewState(units);
  }
};

// findChildren searches recursively, so labels inside nested child widgets count too; the match is
// exact, so case and spacing must agree, typing slips included.
bool HasLabel(const QWidget& form, const QString& text) {
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (label->text() == text) {
      return true;
    }
  }
  return false;
}

TEST(DrawingSizeForm, StepsThroughTheTableAndAnswersTheIndex) {
  ViewOf usa(DrawingMode::Usa);
  TDrawingSizeForm form(usa.units, usa.view, false);
  EXPECT_EQ(form.windowTitle(), "Drawing Area Size Selection");
  EXPECT_TRUE(HasLabel(form, "Minimum cursor movement at selected size:"));
  EXPECT_EQ(form.defaultCMD()->text(), "&Default Size");
  EXPECT_TRUE(form.usaDrawingMode1()->isChecked());
  EXPECT_FALSE(form.metricDrawingMode1()->isChecked());

  // The default USA area: 100 feet at 1 inch per pixel.
  EXPECT_EQ(form.selectedIndex(), 5);
  EXPECT_EQ(form.edSize()->text(), "100' x 100'");
  EXPECT_EQ(form.edMove()->text(), "1 inch");

  // Each step clicks `button` `clicks` times, then expects the index, size text and move text. A
  // null `move` means the expected text comes from MinimumMoveText for that table entry's Value.
  // The steps share one form, so the index carries over: 5, +1 to 6, -2 to 4, -9 held at 0, +20
  // held at 11.
  const struct {
    QToolButton* button;
    int clicks;
    int index;
    const char* size;
    const char* move;
  } steps[] = {
      {form.spinUp(), 1, 6, "200' x 200'", "2 inches"},
      {form.spinDown(), 2, 4, "50' x 50'", "1/2 of an inch"},
      {form.spinDown(), 9, 0, "3' x 3'", nullptr},        // held at the first entry
      {form.spinUp(), 20, 11, "3200' x 3200'", nullptr},  // and at the last counted one
  };
  for (const auto& s : steps) {
    for (int i = 0; i < s.clicks; ++i) {
      QTest::mouseClick(s.button, Qt::LeftButton);
    }
    EXPECT_EQ(form.selectedIndex(), s.index);
    EXPECT_EQ(form.edSize()->text(), s.size);
    const int value = usa.view.Table.Entry(s.index).Value;
    EXPECT_EQ(form.edMove()->text().toStdString(),
              s.move != nullptr ? std::string(s.move) : MinimumMoveText(usa.units, value));
  }

  // Default Size goes back to index 5 from 11; one more click up and OK then leave 6, so
  // selectedIndex still answers after the dialog is accepted.
  QTest::mouseClick(form.defaultCMD(), Qt::LeftButton);
  EXPECT_EQ(form.selectedIndex(), 5);
  QTest::mouseClick(form.spinUp(), Qt::LeftButton);
  QTest::mouseClick(form.okCMD(), Qt::LeftButton);
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.selectedIndex(), 6);
}

TEST(DrawingSizeForm, StartsAtThePlansAreaOrTheDefault) {
  ViewOf usa(DrawingMode::Usa);
  // Each case sets the view's DrawingArea and whether the only plan is empty. 128 starts at 8 and
  // 1024 at 11, but an empty only plan starts at the default 5, and so does an area of 33.
  const struct {
    int drawingArea;
    bool onlyPlanIsEmpty;
    int index;
  } cases[] = {{128, false, 8}, {128, true, 5}, {1024, false, 11}, {33, false, 5}, {1, false, 0}};
  for (const auto& c : cases) {
    usa.view.DrawingArea = c.drawingArea;
    TDrawingSizeForm form(usa.units, usa.view, c.onlyPlanIsEmpty);
    EXPECT_EQ(form.selectedIndex(), c.index) << c.drawingArea;
  }

  ViewOf metric(DrawingMode::Metric);
  TDrawingSizeForm form(metric.units, metric.view, false);
  EXPECT_EQ(form.selectedIndex(), 3);
  EXPECT_EQ(form.edSize()->text(), "30m x 30m");
  EXPECT_EQ(form.edMove()->text(), "25mm");
  // Twenty clicks run past the table's end, so the index stops at 12, where USA stopped at 11.
  for (int i = 0; i < 20; ++i) {
    QTest::mouseClick(form.spinUp(), Qt::LeftButton);
  }
  EXPECT_EQ(form.selectedIndex(), 12);  // metric counts all 13 entries
  EXPECT_EQ(form.edSize()->text(), "900m x 900m");
  EXPECT_EQ(form.edMove()->text(), "750mm");
}

TEST(DrawingSizeForm, OptionsMenuSwitchesTheModeThroughTheMainWindow) {
  ViewOf v(DrawingMode::Usa);
  v.view.DrawingArea = 256;
  TDrawingSizeForm form(v.units, v.view, false);
  ASSERT_EQ(form.selectedIndex(), 9);

  // `agree` decides whether the switcher accepts a mode, and `asked` counts its calls. On
  // acceptance the callback updates the same units and view the form holds, which the form then
  // shows.
  bool agree = false;
  int asked = 0;
  form.SetModeSwitcher([&](DrawingMode mode) {
    ++asked;
    if (!agree) {
      return false;
    }
    ApplyDrawingMode(v.units, mode);
    ApplyModeToView(v.view, v.units, ModeApplication::Switch);
    return true;
  });
  form.metricDrawingMode1()->trigger();  // declined: everything stays
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form.usaDrawingMode1()->isChecked());
  EXPECT_EQ(form.selectedIndex(), 9);
  EXPECT_EQ(form.edSize()->text(), "800' x 800'");

  // Triggering the mode already in force must not call the switcher at all, so `asked` stays 1.
  form.usaDrawingMode1()->trigger();  // the mode in force: nothing to ask
  EXPECT_EQ(asked, 1);

  agree = true;
  form.metricDrawingMode1()->trigger();
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(form.metricDrawingMode1()->isChecked());
  EXPECT_FALSE(form.usaDrawingMode1()->isChecked());
  EXPECT_EQ(form.selectedIndex(), 3);
  EXPECT_EQ(form.edSize()->text(), "30m x 30m");
  EXPECT_EQ(form.edMove()->text(), "25mm");
}

// Both modes run the same checks. DerivedLeft of 150 lies above the spin boxes' 0 to 100 range, so
// the form starts vertical() at 100.
TEST(Ruler0SelectForm, ShowsTheOffsetsAndAnswersTheChosenOnes) {
  for (DrawingMode mode : {DrawingMode::Usa, DrawingMode::Metric}) {
    ViewOf v(mode);
    v.view.Rulers.DerivedTop = 24;
    v.view.Rulers.DerivedLeft = 150;  // a damaged setting starts at the end of the range
    TRuler0SelectForm form(v.units, v.view);
    EXPECT_EQ(form.windowTitle(), "Adjust Ruler zero position");
    EXPECT_TRUE(HasLabel(form, "Set Distance in pixels from left to start of hroizontal ruler"));
    EXPECT_TRUE(HasLabel(form, "Set Distance in pixels from top to start of vertical ruler"));
    EXPECT_TRUE(HasLabel(form,
                         "Settings apply to the Current Drawing Size.  Settings will be adjusted for "
                         "different drawing sizes."));
    EXPECT_EQ(form.acceptCMD()->text(), "&Accept");
    for (QSpinBox* spin : {form.spHoriz(), form.spVert()}) {
      EXPECT_EQ(spin->minimum(), 0);
      EXPECT_EQ(spin->maximum(), 100);
      EXPECT_EQ(spin->singleStep(), 1);
    }
    EXPECT_EQ(form.horizontal(), 24);
    EXPECT_EQ(form.vertical(), 100);

    // Each value is echoed as a length on every change.
    const auto echo = [&](int v2) { return QString::fromStdString(RulerZeroEcho(v.units, v2)); };
    EXPECT_EQ(form.lblHoriz()->text(), echo(24));
    EXPECT_TRUE(form.lblHoriz()->text().endsWith("  at current drawing size"));
    EXPECT_EQ(form.lblVert()->text(), echo(100));
    QTest::keyClick(form.spHoriz(), Qt::Key_Up);
    EXPECT_EQ(form.lblHoriz()->text(), echo(25));
    form.spVert()->setValue(0);
    EXPECT_EQ(form.lblVert()->text(), echo(0));

    QTest::mouseClick(form.acceptCMD(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.horizontal(), 25);
    EXPECT_EQ(form.vertical(), 0);
  }
}

}  // namespace
}  // namespace plandera
