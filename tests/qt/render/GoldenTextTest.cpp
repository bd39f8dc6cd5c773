// Reference pictures of text elements: the three directions of the text dialog and a turned
// text, size 0, styles, a palette colour, a highlighted text, black and white, and texts
// fitted to the plan when they scale with it.
#include <gtest/gtest.h>

#include <QImage>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/elements/TextElement.h"
#include "core/elements/WallDrawing.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "qt/surface/QPainterSurface.h"
#include "qt/surface/QtTextMeasure.h"

namespace plandera {
namespace {

using test::Append;
using test::RecordBytes;

constexpr int kSize = 260;

// A text at pixel (x, y) of a scene at a zoom, its extent still to be measured.
RecordBytes TextAt(int zoom, int x, int y, const char* text, int points, int deg, int32_t colour = 0x800000) {
  return RecordBytes(dtText)
      .Beg(x * zoom, y * zoom)
      .End(x * zoom, y * zoom)
      .Font("Arial", points, colour)
      .Deg(deg)
      .Txt(text)
      .Fill(0, kTextExtentFromDialog);
}

QImage Render(TRecs& plan, TRenderContext& ctx, const TSelectedNumList* selection = nullptr) {
  static const QtTextMeasure metrics;
  ctx.Drawers = &PlanElementDrawers();
  ctx.TextMetrics = &metrics;
  ctx.Selection = selection;
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

void BuildScene(TRecs& plan, TSelectedNumList& selection, int zoom) {
  Append(plan, TextAt(zoom, 10, 10, "Left to Right", 10, 3600));
  Append(plan, TextAt(zoom, 30, 240, "Bottom to Top", 10, 900, 0x008000));
  Append(plan, TextAt(zoom, 240, 40, "Top to Bottom", 10, 2700, 0x0000FF));
  Append(plan, TextAt(zoom, 70, 170, "Turned 45", 12, 450, 4));  // a palette colour
  Append(plan, TextAt(zoom, 60, 40, "Size 0", 0, 3600));
  Append(plan, TextAt(zoom, 60, 70, "Styles", 14, 3600).Styles(true, true, true, true));
  selection.Add(static_cast<int>(plan.Count()));
  Append(plan, TextAt(zoom, 60, 110, "Selected", 10, 3600));
}

TEST(GoldenText, DirectionsSizesStylesAndHighlight) {
  const struct {
    const char* file;
    bool blackAndWhite;
  } scenes[] = {{"texts.png", false}, {"texts-bw.png", true}};
  for (const auto& scene : scenes) {
    TRecs plan;
    TSelectedNumList selection;
    BuildScene(plan, selection, 4);
    TRenderContext ctx;
    ctx.Zoom = 4;
    ctx.BlackAndWhite = scene.blackAndWhite;
    EXPECT_EQ(test::CompareWithGolden(Render(plan, ctx, &selection), "text", scene.file), "") << scene.file;
    EXPECT_EQ(plan.ElementCopy(4).Text.Recfont.Size, 8) << "size 0 is stored as 8";
  }
}

TEST(GoldenText, ScaledTextsShrinkWithThePlan) {
  // Laid out for zoom 32 (one pixel an inch), then drawn there and at twice the zoom: the texts
  // are fitted to their measured extents, so they shrink with the line beneath them.
  for (const int zoom : {32, 64}) {
    TRecs plan;
    TSelectedNumList selection;
    BuildScene(plan, selection, 32);
    Append(plan, RecordBytes(dtLine).Beg(10 * 32, 250 * 32).End(250 * 32, 250 * 32));
    TRenderContext ctx;
    ctx.Zoom = zoom;
    ctx.ScalingText = tsAlways;
    const std::string file = "scaled-zoom" + std::to_string(zoom) + ".png";
    EXPECT_EQ(test::CompareWithGolden(Render(plan, ctx), "text", file), "") << file;
  }
}

}  // namespace
}  // namespace plandera
