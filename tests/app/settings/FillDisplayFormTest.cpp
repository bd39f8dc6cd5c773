#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <set>
#include <stdexcept>

#include "app/dialogs/FillDisplayForm.h"
#include "core/elements/FillSwatches.h"
#include "core/render/FillCodes.h"
#include "qt/render/GoldenImage.h"

namespace plandera {
namespace {

QRgb Rgb(ColorRef c) {
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

const TFillSwatch& SwatchOf(std::int32_t code) {
  for (const TFillSwatch& s : FillDialogSwatches()) {
    if (s.Code == code) {
      return s;
    }
  }
  throw std::logic_error("no swatch");
}

// The colours inside a swatch's black outline.
std::set<QRgb> Inside(const QImage& image, const TFillSwatch& s) {
  std::set<QRgb> colours;
  for (int y = s.Y + 1; y < s.Y + kFillSwatchSize - 1; ++y) {
    for (int x = s.X + 1; x < s.X + kFillSwatchSize - 1; ++x) {
      colours.insert(image.pixel(x, y) & 0xFFFFFF);
    }
  }
  return colours;
}

TEST(FillDisplayForm, SwatchesShowTheirFillsAndBitmapsInTheDrawingColour) {
  constexpr std::int32_t kDrawing = 0x0000C0;  // dark red
  const QImage image = PaintFillSwatches(kDrawing);
  const QRgb white = qRgb(255, 255, 255) & 0xFFFFFF;
  struct Case {
    std::int32_t code;
    std::set<QRgb> colours;
  };
  const Case cases[] = {
      {2, {Rgb(FillPaletteColour(0)) & 0xFFFFFF}},          // first solid
      {14, {Rgb(FillPaletteColour(12)) & 0xFFFFFF}},        // last solid
      {1, {white}},                                         // "Background Color"
      {0, {Rgb(kDrawing) & 0xFFFFFF}},                      // "Drawing Color"
      {16, {Rgb(FillPaletteColour(1)) & 0xFFFFFF, white}},  // a hatch on white
      {93, {Rgb(kDrawing) & 0xFFFFFF, white}},              // first bitmap: ink on paper
      {131, {Rgb(kDrawing) & 0xFFFFFF, white}},             // last bitmap
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Inside(image, SwatchOf(c.code)), c.colours) << "code " << c.code;
    EXPECT_EQ(image.pixel(SwatchOf(c.code).X, SwatchOf(c.code).Y) & 0xFFFFFF, 0u) << "outline of " << c.code;
  }
}

// The whole pane as the user sees it: every swatch in its place, the bitmaps in
// the drawing colour.
TEST(FillDisplayForm, TheSwatchPaneMatchesItsReferencePicture) {
  EXPECT_EQ(test::CompareWithGolden(PaintFillSwatches(0x0000C0), "fills", "fill-dialog-swatches.png"), "");
}

TEST(FillDisplayForm, TheHandShowsOverSwatchesAndClosingChoosesNothing) {
  TFillDisplaySetup setup;
  int asked = 0;
  setup.ChooseColour = [&asked](QWidget*) {
    ++asked;
    return -1;  // nothing chosen: the dialog stays
  };
  TFillDisplayForm form(setup);
  form.show();
  const TFillSwatch& s = SwatchOf(50);
  QTest::mouseMove(form.swatches(), QPoint(s.X + 5, s.Y + 5));
  EXPECT_EQ(form.swatches()->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(form.swatches(), QPoint(s.X + kFillSwatchSize + 1, s.Y + 5));
  EXPECT_EQ(form.swatches()->cursor().shape(), Qt::ArrowCursor);

  form.findChild<QAbstractButton*>(QStringLiteral("LineColorCMD"))->click();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.choice());

  auto* close = form.findChild<QAbstractButton*>(QStringLiteral("CloseCMD"));
  EXPECT_EQ(close->text(), " &Close ");
  close->click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_FALSE(form.choice());
}

// Resting the pointer on a bitmap swatch names its pattern; a hatch gets no hint.
TEST(FillDisplayForm, ABitmapSwatchIsHintedWithItsPatternName) {
  TFillDisplayForm form(TFillDisplaySetup{});
  form.show();
  QWidget* pane = form.swatches();
  // A hidden hint fades out after a while: the hatch is asked first.
  const auto hintAt = [pane](const TFillSwatch& s) {
    const QPoint at(s.X + 5, s.Y + 5);
    QHelpEvent help(QEvent::ToolTip, at, pane->mapToGlobal(at));
    QCoreApplication::sendEvent(pane, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(hintAt(SwatchOf(16)), QString());
  EXPECT_EQ(hintAt(SwatchOf(kFirstBitmapFillCode + 3)), QStringLiteral("Herringbone"));
}

TEST(FillDisplayForm, ClickingTheDrawingColourChoosesCodeZeroInIt) {
  TFillDisplaySetup setup;
  setup.DrawingColor = 0x123456;
  TFillDisplayForm form(setup);
  form.show();
  const TFillSwatch& s = SwatchOf(0);
  QTest::mouseClick(form.swatches(), Qt::LeftButton, {}, QPoint(s.X + 1, s.Y + 1));
  EXPECT_EQ(form.result(), QDialog::Accepted);
  ASSERT_TRUE(form.choice());
  EXPECT_EQ(form.choice()->Code, 0);
  EXPECT_EQ(form.choice()->CustomColor, 0x123456);
  EXPECT_FALSE(form.choice()->HideOutline);
}

}  // namespace
}  // namespace plandera
