/*
 * Drives the scalable-patterns dialog through its child widgets, found by object name, and checks
 * what it shows and what it returns. Each test builds a TScalablePatternsSetup, constructs the
 * form from it and shows it before checking any visibility, because a widget in a window that is
 * not shown never reports itself visible. The tests cover the style list and which styles show the
 * direction group, the framing-specs callback and the information toggle, the accept variant's
 * buttons and result, and that the preview changes with each style and each direction.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <set>

#include "app/dialogs/ScalablePatternsForm.h"
#include "core/elements/PatternStyles.h"
#include "core/elements/ScaledPattern.h"

namespace plandera {
namespace {

// Looks a button up by object name. A missing button records a non-fatal failure naming it, and
// the caller then gets null.
QAbstractButton* Button(QWidget& dialog, const char* name) {
  auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
  EXPECT_NE(button, nullptr) << name;
  return button;
}

TEST(ScalablePatternsForm, ListsTheStylesAndShowsTheDirectionOnlyWhereItCounts) {
  TScalablePatternsSetup setup;
  // The form opens on the blocks style with the horizontal direction constant, so the direction
  // group starts out relevant.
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
    // Rows 0 to 3 and row 7 (framing, both sidings, blocks, shingles) show the direction group,
    // while the three tile rows hide it.
    EXPECT_EQ(direction->isVisible(), row < 4 || row == 7) << items[row];
  }
  Button(form, "CancelCMD")->click();
  // Cancelling leaves no tool chosen.
  EXPECT_FALSE(form.tool());
}

TEST(ScalablePatternsForm, FramingSpecsAsksForTheWallSettingsAndTheInformationToggles) {
  TScalablePatternsSetup setup;
  setup.Pattern = ScaledPatternSettings{kPatternHorizontal, spFraming, 0xFFFFFF, 0};
  int asked = 0;
  // The callback counts its calls so the test can see that triggering the FramingSpecs action
  // reaches it exactly once.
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
  // The information label starts hidden, and each click of lblSwitch flips it.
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
  // With Accept set, RectangleCMD becomes the accept button and PolygonCMD is hidden.
  EXPECT_EQ(Button(form, "RectangleCMD")->text(), "&Accept");
  EXPECT_EQ(Button(form, "RectangleCMD")->toolTip(), "Use this fill pattern");
  EXPECT_FALSE(Button(form, "PolygonCMD")->isVisible());
  Button(form, "RectangleCMD")->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  // Clicking accept both accepts the dialog and makes tool() report 4.
  EXPECT_EQ(form.tool(), 4);
}


// The preview is the user's only view of a style before drawing it: each
// style, and each direction of a directed style, must look different.
TEST(ScalablePatternsForm, ThePreviewFollowsTheChosenStyleAndDirection) {
  TScalablePatternsSetup setup;
  setup.Pattern = ScaledPatternSettings{kPatternHorizontal, spBlocks, 0xFFFFFF, 0};
  TScalablePatternsForm form(setup);
  form.show();
  auto* preview = form.findChild<QLabel*>(QStringLiteral("Image1"));
  ASSERT_NE(preview, nullptr);
  std::set<QByteArray> distinct;
  for (int row = 0; row < form.lbStyle()->count(); ++row) {
    form.lbStyle()->setCurrentRow(row);
    // Converting every capture to RGB32 gives them one pixel layout, so identical pictures yield
    // identical bytes and the set keeps only distinct images.
    const QImage image = preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  // One distinct image per row means no two styles preview alike.
  EXPECT_EQ(distinct.size(), static_cast<size_t>(form.lbStyle()->count()));

  form.lbStyle()->setCurrentRow(3);  // 8" x 16" blocks: courses along or across
  const QList<QRadioButton*> directions =
      form.findChild<QWidget*>(QStringLiteral("rgScaledFillDir"))->findChildren<QRadioButton*>();
  ASSERT_EQ(directions.size(), 2);
  directions[0]->click();
  const QImage horizontal = preview->pixmap().toImage();
  directions[1]->click();
  // Clicking the other direction radio must redraw the preview.
  EXPECT_NE(preview->pixmap().toImage(), horizontal);
}

}  // namespace
}  // namespace plandera
