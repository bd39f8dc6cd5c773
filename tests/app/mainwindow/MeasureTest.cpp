// Measuring in the main window: the area and linear-distance tools from the Tools menu, and
// a lot plotted by metes and bounds, its list saved, loaded back and plotted again.
#include <gtest/gtest.h>

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "MainWindowFixture.h"
#include "app/dialogs/MsgForm.h"
#include "app/dialogs/PlotMetesBoundsForm.h"
#include "core/measure/BndFile.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"

namespace plandera::test {
namespace {

// Fixture for the measuring tests. Each test builds its own window with MakeForm and NewPlan, and
// reads results from the form's state, the bitmap and the scripted prompter.
class Measure : public ::testing::Test, public MainWindowFixture {
 protected:
  // Looks the message window up by object name on each call, so it gives null until the form has
  // created one. Callers assert non-null before reading its title or label.
  TMsgForm* MessageWindow() { return form().findChild<TMsgForm*>(QStringLiteral("MsgForm")); }
  // Plan coordinates are bitmap pixels multiplied by this zoom, so the expected values below scale
  // with it.
  int Zoom() { return form().state().view.Zoom; }
};

TEST_F(Measure, AreaAndLengthFromTheToolsMenu) {
  MakeForm();
  NewPlan();
  EXPECT_FALSE(form().pendingItems().contains(QStringLiteral("CalculateArea1")));
  EXPECT_EQ(form().action(QStringLiteral("CalculateArea1"))->text(), QStringLiteral("Calculate &Area"));
  Trigger("CalculateArea1");
  EXPECT_EQ(form().promptText(), QStringLiteral("Click on the corners of the area to calculate"));
  for (QPoint p :
       {QPoint(100, 100), QPoint(200, 100), QPoint(200, 200), QPoint(100, 200), QPoint(100, 200)}) {
    // The fourth corner is clicked a second time, and that repeated point finishes the outline.
    Click(p);
  }
  const double z = Zoom();
  // A 100×100 pixel square is 10000 square pixels, and each pixel side is z plan units. Dividing
  // by 1024 (32² units per square inch) and then by 144 gives square feet. For example, at z = 32
  // this is 10000·1024/1024/144 ≈ 69.44 sq ft.
  const double area = 10000.0 * z * z / 1024.0 / 144.0;
  EXPECT_NEAR(form().state().render.LastArea, area, 1e-9);  // LASTAREA and "Last Area Calculation"
  ASSERT_NE(MessageWindow(), nullptr);
  EXPECT_EQ(MessageWindow()->windowTitle(), QStringLiteral("Area Calculation"));
  EXPECT_TRUE(MessageWindow()->label()->text().contains(QStringLiteral(" sq ft")));
  // Pixel (200, 150) lies on the square's right edge, halfway down. Masking drops the alpha byte.
  EXPECT_EQ(form().state().bitmap.pixel(200, 150) & 0xFFFFFF, 0x00FF00u);  // the lime outline
  EXPECT_EQ(form().promptText(), QStringLiteral("Click at point at which to begin.  Esc to quit."));
  // Measuring adds nothing to the plan.
  EXPECT_EQ(form().state().plans.Current().Count(), 0);

  // Again: the total question first; a second area is added to the total.
  prompter.QueueChoice(0);
  Trigger("CalculateArea1");
  EXPECT_EQ(prompter.last().heading, "Current Total Area");
  for (QPoint p :
       {QPoint(300, 100), QPoint(400, 100), QPoint(400, 200), QPoint(300, 200), QPoint(300, 200)}) {
    Click(p);
  }
  // The second square is the same size as the first, so the running total is exactly twice the
  // first area.
  EXPECT_NEAR(form().state().render.LastArea, 2 * area, 1e-9);

  Trigger("CalculateLinearDistances1");
  EXPECT_EQ(form().promptText(), QStringLiteral("Click on the corners of the points to calculate"));
  // From (100, 100) to (130, 140) is a 30-40-50 triangle, so the line is 50 pixels long. Clicking
  // the end point a second time finishes the measurement.
  Click({100, 100});
  Click({130, 140});
  Click({130, 140});
  EXPECT_EQ(prompter.last().heading, "Total length");
  // rfind with position 0 only matches at the start of the string, so this is a starts-with check.
  EXPECT_EQ(prompter.last().text.rfind("Total Length is: ", 0), 0u);
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

TEST_F(Measure, LotPlottedByMetesAndBoundsSavedAndLoadedBack) {
  MakeForm();
  NewPlan();
  const std::string listPath = (dir / "lot.bnd").string();
  // The form calls this hook with the dialog. The hook sets a 100 ft leg and presses each
  // due-direction button, which plots a closed square. It then calculates acreage, saves the list
  // and draws the plot.
  form().runMetesDialog = [&](TPlotMetesBoundsForm& dialog) {
    dialog.findChild<QDoubleSpinBox*>(QStringLiteral("spDistFt"))->setValue(100);
    for (const char* due : {"DueNorthCMD", "DueEastCMD", "DueSouthCMD", "DueWestCMD"}) {
      dialog.findChild<QPushButton*>(QString::fromLatin1(due))->click();
    }
    dialog.findChild<QAction*>(QStringLiteral("CalculateAcreage1"))->trigger();
    // The file answer is queued before SaveList1 so that the save's file prompt takes it.
    prompter.QueueFile(listPath);
    dialog.findChild<QAction*>(QStringLiteral("SaveList1"))->trigger();
    dialog.findChild<QPushButton*>(QStringLiteral("DrawPlotCMD"))->click();
  };
  Trigger("PlotbyMetesBounds1");
  ASSERT_NE(MessageWindow(), nullptr);
  EXPECT_EQ(MessageWindow()->windowTitle(), QStringLiteral("Plot From Cursor"));
  Click({300, 300});
  const auto acres =
      std::find_if(prompter.shown().begin(), prompter.shown().end(),
                   [](const ScriptedPrompter::Shown& shown) { return shown.heading == "Acres"; });
  ASSERT_NE(acres, prompter.shown().end());
  // The square encloses 100 × 100 = 10000 sq ft, and 10000 / 43560 = 0.22957, which is shown to
  // four places.
  EXPECT_EQ(acres->text, "0.2296 acres");
  EXPECT_TRUE(MessageWindow() == nullptr || !MessageWindow()->isVisible());
  TRecs& plan = form().state().plans.Current();
  ASSERT_EQ(plan.Count(), 8);  // four lines, each with its label
  const int z = Zoom();
  // The lines start where the click at (300, 300) landed, converted to plan units.
  const TPoint32 start{300 * z, 300 * z};
  EXPECT_EQ(plan.ElementCopy(0).Task, dtLine);
  EXPECT_EQ(plan.ElementCopy(0).BegPt, start);
  // 38400 is 100 ft at 384 units per foot (32 per inch × 12). The first leg runs due north, which
  // is toward smaller Y.
  EXPECT_EQ(plan.ElementCopy(0).EndPt, (TPoint32{start.X, start.Y - 38400}));
  // The lines sit at even indexes and their labels at odd ones. Element 6 is the fourth line, and
  // it closes the square back at the start point.
  EXPECT_EQ(plan.ElementCopy(6).EndPt, start);
  EXPECT_EQ(plan.ElementCopy(1).Task, dtText);
  EXPECT_TRUE(plan.Modified);
  // Plotting also leaves a copy of the list under the fixed last-list name in the data root.
  EXPECT_TRUE(std::filesystem::exists(folders.dataRoot / kLastListName));

  // The saved list loaded back into a new dialog gives the same lines.
  form().runMetesDialog = [&](TPlotMetesBoundsForm& dialog) {
    prompter.QueueFile(listPath);
    dialog.findChild<QAction*>(QStringLiteral("LoadList1"))->trigger();
    dialog.findChild<QPushButton*>(QStringLiteral("DrawPlotCMD"))->click();
  };
  Trigger("PlotbyMetesBounds1");
  // The same start click is used, so the loaded list must reproduce the first plot exactly.
  Click({300, 300});
  ASSERT_EQ(plan.Count(), 16);
  for (int i = 0; i < 8; ++i) {
    // The new elements are appended after the first eight, so element i and element 8 + i must
    // match in both position and label text.
    EXPECT_EQ(plan.ElementCopy(8 + i).BegPt, plan.ElementCopy(i).BegPt) << i;
    EXPECT_EQ(plan.ElementCopy(8 + i).Text.txt.Bytes(), plan.ElementCopy(i).Text.txt.Bytes()) << i;
  }
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

}  // namespace
}  // namespace plandera::test
