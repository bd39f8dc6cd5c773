// Fills in the main window: the fill-pattern dialog that starts the filled-polygon tool and
// the patterns dialog that starts the pattern tools.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/dialogs/FillDisplayForm.h"
#include "app/dialogs/ScalablePatternsForm.h"
#include "core/elements/FillSwatches.h"
#include "core/elements/FilledPolygon.h"
#include "core/elements/ScaledPattern.h"
#include "core/model/ElementTypes.h"
#include "core/settings/SettingsFile.h"
#include "core/tools/ToolCodes.h"
#include "core/tools/ToolEngine.h"

namespace plandera::test {
namespace {

class FillTools : public ::testing::Test, public MainWindowFixture {
 protected:
  TRecs& Plan() { return form().state().plans.Current(); }
  int Tool() { return form().state().engine->tool(); }
  // Opens the fill dialog from its button and lets `answer` close it.
  void OpenFillDialog(const std::function<void(TFillDisplayForm&)>& answer) {
    WithDialogs(
        [&answer](QDialog& dialog) {
          if (auto* fill = qobject_cast<TFillDisplayForm*>(&dialog)) {
            answer(*fill);
          }
        },
        [this] { Trigger("FillCMD"); });
  }
  void OpenPatternsDialog(const std::function<void(TScalablePatternsForm&)>& answer) {
    WithDialogs(
        [&answer](QDialog& dialog) {
          if (auto* patterns = qobject_cast<TScalablePatternsForm*>(&dialog)) {
            answer(*patterns);
          }
        },
        [this] { Trigger("FramingCMD"); });
  }
  ScaledPatternSettings PatternsInFile() {
    TSettings fresh;
    form().state().settingsFile.ReadGroup(fresh, SettingsGroup::ScaledPatterns);
    return fresh.ScaledPatterns;
  }
  // Draws a right triangle with the polygon-like tool in use: three corners, then the last one
  // again (sides level and plumb, so the level-plumb rule leaves the corners where they are).
  // Returns the element it added, or nullptr when it added none.
  const TPlnRec* DrawTriangle() {
    const int before = Plan().Count();
    for (const QPoint p : {QPoint(200, 200), QPoint(320, 200), QPoint(320, 300), QPoint(320, 300)}) {
      Click(p);
    }
    return Plan().Count() == before + 1 ? &Plan().At(before).Rec : nullptr;
  }
  static QAbstractButton* Button(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
};

TEST_F(FillTools, ASwatchChosenStartsTheToolWithItsCodeAndTheHideFlag) {
  MakeForm();
  NewPlan();
  const TFillSwatch brick = FillDialogSwatches()[7 * kFillSwatchesPerRow + 4];  // the fifth bitmap
  ASSERT_EQ(brick.Code, 97);
  OpenFillDialog([&brick](TFillDisplayForm& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Select Fill Pattern");
    dialog.findChild<QCheckBox*>(QStringLiteral("cbHideFillOutline"))->setChecked(true);
    QTest::mouseClick(dialog.swatches(), Qt::LeftButton, {}, QPoint(brick.X + 3, brick.Y + 3));
  });
  ASSERT_EQ(Tool(), kToolFilledPolygon);
  EXPECT_EQ(form().state().fillChoice.Code, 97);
  EXPECT_TRUE(form().state().fillChoice.HideOutline);

  // The polygon drawn next carries the swatch's code and the hidden outline.
  const TPlnRec* drawn = DrawTriangle();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->Task, dtFillPoly);
  EXPECT_EQ(drawn->PointCount(), 3);
  EXPECT_EQ(drawn->Fill.Index, 97);
  EXPECT_EQ(drawn->ln.bkcolor, 244);
}

TEST_F(FillTools, ClosingWithoutAChoiceEndsTheToolAndKeepsTheLastChoice) {
  MakeForm();
  NewPlan();
  form().state().fillChoice = TFillChoice{20, 0, false};
  OpenFillDialog([](TFillDisplayForm& dialog) {
    dialog.findChild<QAbstractButton*>(QStringLiteral("CloseCMD"))->click();
  });
  EXPECT_NE(Tool(), kToolFilledPolygon);
  EXPECT_EQ(Tool(), form().state().engine->defaultTool());
  EXPECT_EQ(form().state().fillChoice.Code, 20);
}

TEST_F(FillTools, FillColorChoosesCodeZeroInTheColourPicked) {
  MakeForm();
  NewPlan();
  form().chooseColour = [] { return 0x00FF00; };
  OpenFillDialog([](TFillDisplayForm& dialog) {
    dialog.findChild<QAbstractButton*>(QStringLiteral("LineColorCMD"))->click();
  });
  EXPECT_EQ(Tool(), kToolFilledPolygon);
  EXPECT_EQ(form().state().fillChoice.Code, 0);
  EXPECT_EQ(form().state().fillChoice.CustomColor, 0x00FF00);
}

TEST_F(FillTools, PatternsDialogPicksThePolygonToolAndKeepsTheStyleAndDirection) {
  MakeForm();
  NewPlan();
  form().state().settings.ScaledPatterns = ScaledPatternSettings{kPatternHorizontal, spBlocks, 13434879, 0};
  form().chooseColour = [] { return 0x0000FF; };
  QImage before;
  OpenPatternsDialog([&before](TScalablePatternsForm& dialog) {
    if (!before.isNull()) {
      return;  // already answered, waiting for the dialog to close
    }
    EXPECT_EQ(dialog.windowTitle(), "Scalable Patterns");
    EXPECT_EQ(dialog.lbStyle()->currentItem()->text(), "8\" x 16\" Blocks");
    before = dialog.preview()->pixmap().toImage();
    dialog.lbStyle()->setCurrentRow(1);  // 6" Siding
    Button(dialog, "FillColorCMD")->click();
    dialog.findChildren<QRadioButton*>().at(1)->click();  // "Vertical"
    EXPECT_EQ(Button(dialog, "PolygonCMD")->text(), "&Polygon");
    Button(dialog, "PolygonCMD")->click();
  });
  ASSERT_EQ(Tool(), kToolScaledFillPoly);
  const ScaledPatternSettings expected{kPatternVertical, spSiding6Vert, 0x0000FF, 0};
  EXPECT_EQ(form().state().settings.ScaledPatterns, expected);
  EXPECT_EQ(PatternsInFile(), expected);

  // The pattern polygon drawn next carries the style, colours and direction chosen.
  const TPlnRec* drawn = DrawTriangle();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->Task, dtScaledFillPoly);
  EXPECT_EQ(drawn->Fill.Index, spSiding6Vert);
  EXPECT_EQ(drawn->Fill.color, 0x0000FF);
  EXPECT_EQ(drawn->ln.bkcolor, kPatternVertical);
}

TEST_F(FillTools, PatternsDialogRectangleAndCancel) {
  MakeForm();
  NewPlan();
  const ScaledPatternSettings start{kPatternHorizontal, spTile8, 13434879, 0};
  form().state().settings.ScaledPatterns = start;
  OpenPatternsDialog([](TScalablePatternsForm& dialog) {
    dialog.lbStyle()->setCurrentRow(0);  // Framing
    Button(dialog, "RectangleCMD")->click();
  });
  EXPECT_EQ(Tool(), kToolPatterns);
  EXPECT_EQ(form().state().settings.ScaledPatterns.Style, spFraming);

  // Cancelled, the settings are those the dialog opened with, in memory and in the file.
  form().state().settings.ScaledPatterns = start;
  OpenPatternsDialog([](TScalablePatternsForm& dialog) {
    dialog.lbStyle()->setCurrentRow(7);  // Shingles
    Button(dialog, "CancelCMD")->click();
  });
  EXPECT_EQ(Tool(), form().state().engine->defaultTool());
  EXPECT_EQ(form().state().settings.ScaledPatterns, start);
  EXPECT_EQ(PatternsInFile(), start);
}

}  // namespace
}  // namespace plandera::test
