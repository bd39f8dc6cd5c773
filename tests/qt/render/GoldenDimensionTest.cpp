#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/elements/WallDrawing.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::Append;
using test::CountColour;
using test::RecordBytes;

constexpr int kZoom = 8;
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int32_t kBlue = 0x800000;
constexpr int32_t kRed = 0x0000FF;

// The dimension pictures live beside the text pictures.
std::string TextGolden(const std::string& name) {
  return "../text/" + name;
}

RecordBytes DimensionBytes(int x1, int y1, int x2, int y2, int ends, int32_t colour) {
  RecordBytes r(dtDimension);
  r.Beg(x1 * kZoom, y1 * kZoom).End(x2 * kZoom, y2 * kZoom).Color(colour).Pt(16, ends, 0);
  return r;
}

// For each end style (arrows above, slashes below): a level dimension, a vertical one and two
// diagonal ones, with a grey line through the middles of the vertical and the steep one so
// that their white text boxes show. The last one drawn is
// selected (highlighted).
void BuildDimensionPlan(TRecs& plan, TSelectedNumList& selection) {
  for (const int ends : {0, 1}) {
    const int top = 10 + 115 * ends;
    Append(plan,
           RecordBytes(dtLine).Beg(0, (top + 50) * kZoom).End(kWidth * kZoom, (top + 50) * kZoom).Color(7));
    Append(plan, DimensionBytes(10, top + 20, 150, top + 20, ends, kBlue));     // level, 140 px
    Append(plan, DimensionBytes(180, top + 100, 180, top, ends, kRed));         // vertical, upward
    Append(plan, DimensionBytes(215, top + 5, 305, top + 95, ends, 0x008000));  // diagonal
    if (ends == 1) {
      selection.Add(static_cast<int>(plan.Count()));
    }
    Append(plan, DimensionBytes(20, top + 60, 140, top + 90, ends, kBlue));  // shallow diagonal
  }
}

struct Scene {
  const char* file;
  bool inlineText;
  bool above;
  int fontSize;
  bool blackAndWhite;
};

QImage RenderDimensions(const Scene& scene) {
  TRecs plan;
  TSelectedNumList selection;
  BuildDimensionPlan(plan, selection);
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.Drawers = &PlanElementDrawers();
  ctx.Selection = &selection;
  ctx.BlackAndWhite = scene.blackAndWhite;
  ctx.Units.DimRec.InlineVerticalText = scene.inlineText;
  ctx.Units.DimRec.AboveLineText = scene.above;
  ctx.Units.DimRec.FontSize = scene.fontSize;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

ColorRef At(const QImage& image, int x, int y) {
  return FromQRgb(image.pixel(x, y));
}

TEST(GoldenDimensions, ThreeTextChoicesTwoEndStylesDoubledFontBlackAndWhite) {
  const Scene scenes[] = {
      {"dimensions-inline.png", true, false, 8, false},
      {"dimensions-above.png", true, true, 8, false},
      {"dimensions-left-to-right.png", false, false, 8, false},
      {"dimensions-font16.png", true, false, 16, false},
      {"dimensions-bw.png", true, false, 8, true},
  };
  for (const Scene& scene : scenes) {
    const QImage image = RenderDimensions(scene);
    // The selected dimension is highlighted in every scene.
    EXPECT_GT(CountColour(image, kHighlightColor), 40) << scene.file;
    EXPECT_EQ(CountColour(image, kRed) > 0, !scene.blackAndWhite) << scene.file;
    // The level dimension at y 30 from x 10 to 150: its text (midpoint 80) stands on a white
    // box that breaks the line, except above the line, where the line runs on under it.
    int white = 0;
    for (int x = 11; x < 150; ++x) {
      white += At(image, x, 30) == kWhite ? 1 : 0;
    }
    EXPECT_EQ(white > 0, !scene.above) << scene.file;
    EXPECT_EQ(At(image, 14, 30), scene.blackAndWhite ? kBlack : static_cast<ColorRef>(kBlue)) << scene.file;
    EXPECT_EQ(test::CompareWithRenderGolden(image, TextGolden(scene.file)), "") << scene.file;
  }
}

TEST(GoldenDimensions, DoublingTheFontDoublesTheEnds) {
  // The end bar of the level dimension at x 10 reaches half the height of "H" above its line.
  auto barHeight = [](const QImage& image) {
    int y = 30;
    while (y > 0 && At(image, 10, y - 1) == static_cast<ColorRef>(kBlue)) {
      --y;
    }
    return 30 - y;
  };
  const int normal = barHeight(RenderDimensions({"", true, false, 8, false}));
  const int doubled = barHeight(RenderDimensions({"", true, false, 16, false}));
  EXPECT_GE(normal, 4);
  EXPECT_NEAR(doubled, 2 * normal, 1);
}

}  // namespace
}  // namespace plandera
