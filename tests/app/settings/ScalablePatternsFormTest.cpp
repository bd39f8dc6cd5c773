#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <set>

#include "app/dialogs/ScalablePatternsForm.h"
#include "core/elements/PatternStyles.h"
#include "core/elements/ScaledPattern.h"

namespace plandera {
namespace {

QAbstractButton* Button(QWidget& dialog, const char* name) {
  auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
  EXPECT_NE(button, nullptr) << name;
  return button;
}

TEST(ScalablePatternsForm, ListsTheStylesAndShowsTheDirectionOnlyWhereItCounts) {
  TScalablePatternsSetup setup;
  setup.Pattern = ScaledPatternSettings{kPatternHorizontal, spBlocks, 0xFFFFFF, 0};
  TScalablePatternsForm form(setup);
  form.show();
  ASSERT_EQ(form.lbStyle()->count(), 8);
  const char* const items[] = {"Framing",  "6\" Siding", "8\" Siding", "8\" x 16\" Blocks",
                               "6\" Tile", "8\" Tile",   "12\" Tile",  "Shingles"};
  auto* direction = form.findChild<QWidget*>(QStringLiteral("rgScaledFillDir"));
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(form.lbStyle()->item(row)->text(), items[row]);
    form.lbStyle()->setCurrentRow(row);
    EXPECT_EQ(direction->isVisible(), row < 4 || row == 7) << items[row];
  }
  Button(form, "CancelCMD")->click();
  EXPECT_FALSE(form.tool());
}

TEST(ScalablePatternsForm, FramingSpecsAsksForTheWallSettingsAndTheInformationToggles) {
  TScalablePatternsSetup setup;
  setup.Pattern = ScaledPatternSettings{kPatternHorizontal, spFraming, 0xFFFFFF, 0};
  int asked = 0;
  setup.FramingSpecs = [&asked](QWidget*) {
    ++asked;
    WallSettings walls;
    walls.FrameSpacing = 24;
    walls.FrameThickness = 4;
    return walls;
  };
  TScalablePatternsForm form(setup);
  form.show();
  form.findChild<QAction*>(QStringLiteral("FramingSpecs"))->trigger();
  EXPECT_EQ(asked, 1);

  auto* info = form.findChild<QLabel*>(QStringLiteral("lblinfo"));
  EXPECT_FALSE(info->isVisible());
  Button(form, "lblSwitch")->click();
  EXPECT_TRUE(info->isVisible());
  Button(form, "lblSwitch")->click();
  EXPECT_FALSE(info->isVisible());
}

TEST(ScalablePatternsForm, TheAcceptVariantHasNoPolygonButton) {
  TScalablePatternsSetup setup;
  setup.Accept = true;
  TScalablePatternsForm form(setup);
  form.show();
  EXPECT_EQ(Button(form, "RectangleCMD")->text(), "&Accept");
  EXPECT_EQ(Button(form, "RectangleCMD")->toolTip(), "Use this fill pattern");
  EXPECT_FALSE(Button(form, "PolygonCMD")->isVisible());
  Button(form, "RectangleCMD")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(form.tool(), 4);
}

}  // namespace
}  // namespace plandera
