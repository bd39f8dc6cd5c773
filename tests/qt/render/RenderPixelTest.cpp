/*
 * Checks the element renderer's pixel output on real Qt images. One test draws each sample element
 * twice in rubber-band mode over a striped background and expects the original picture back, then
 * draws it once and expects a change. The other feeds hundreds of random records and
 * extreme-coordinate shapes through DrawPlan and PrintPlan at two zooms. That test passes as long
 * as both calls return and the screen pass reports Drawn.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <random>

#include "PlanBytes.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawElement.h"
#include "core/render/DrawPlan.h"
#include "core/render/PrintPlan.h"
#include "qt/surface/QPainterSurface.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::RecordBytes;

// A busy picture: stripes of several colours, so not-xor has something to change.
QImage Background() {
  QImage image(120, 90, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int i = 0; i < 12; ++i) {
    // Each stripe is 5 pixels wide and starts every 10 pixels. The hue steps by 30, from 0 to 330
    // across the 12 stripes.
    painter.fillRect(i * 10, 0, 5, 90, QColor::fromHsv(i * 30, 200, 200));
  }
  // A black band over rows 40 to 47 gives the not-xor drawing a dark area to invert as well.
  painter.fillRect(0, 40, 120, 8, Qt::black);
  return image;
}

TEST(RenderPixels, DrawingAnElementTwiceAsARubberBandLeavesTheBitmapAsBefore) {
  const TPlnRec elements[] = {
      RecordBytes(dtLine).Beg(5, 5).End(110, 80).Color(9).Width(3).Rec(),
      RecordBytes(dtLine).Beg(5, 80).End(110, 7).Style(1).Rec(),
      RecordBytes(dtRectangle).Corners(10, 10, 90, 60).Color(12).Width(5).Rec(),
      RecordBytes(dtPolygon).Beg(20, 20).Pt(0, 0, 0).Pt(1, 70, 5).Pt(2, 30, 55).Pt(3, -5, 30).NumPts(4).Rec(),
      RecordBytes(dtHide).Corners(30, 30, 40, 30).Rec(),
  };
  // Both highlight settings must be self-cancelling, so every element is tried in each.
  for (const bool highlight : {false, true}) {
    for (TPlnRec rec : elements) {
      const QImage before = Background();
      QImage image = before;
      {
        // The surface is scoped so its painter ends, and every pixel is in the image, before the
        // comparison.
        QPainterSurface surface(image);
        TRenderContext ctx;
        DrawElement(rec, surface, highlight, true, ctx);
        DrawElement(rec, surface, highlight, true, ctx);
      }
      EXPECT_EQ(image, before) << "type " << int{rec.Task} << " highlight " << highlight;
      // A single draw must visibly change the picture; otherwise the twice-drawn equality would
      // prove nothing.
      QImage once = before;
      {
        QPainterSurface surface(once);
        TRenderContext ctx;
        DrawElement(rec, surface, highlight, true, ctx);
      }
      if (rec.Task != dtHide || highlight) {  // a white not-xor fill changes nothing by itself
        EXPECT_NE(once, before) << "type " << int{rec.Task};
      }
    }
  }
}

// Nothing in a record makes the screen redraw hang or crash: huge, styled and
// wide shapes included.
TEST(RenderPixels, WildRecordsRedrawTheBitmapPromptly) {
  std::mt19937 random(1213);
  TRecs plan;
  TSelectedNumList selection;
  const uint8_t kTasks[] = {dtLine, dtRectangle, dtPolygon, dtHide, dtClone, 200};
  for (int i = 0; i < 300; ++i) {
    TRecordBytes bytes;
    for (auto& b : bytes) {
      b = static_cast<uint8_t>(random());
    }
    // The task byte is forced to a listed type or to the raw value 200. Every other byte stays
    // random.
    bytes[0] = kTasks[random() % 6];
    bytes[37] = 0;  // the base layer's empty name: visible
    plan.Append(std::make_unique<TRecObj>(FromBytes(bytes)));
    selection.Add(i);
  }
  for (const uint8_t style : {1, 2, 3, 4}) {
    plan.Append(std::make_unique<TRecObj>(
        RecordBytes(dtLine).Beg(INT_MIN, INT_MIN + 7).End(INT_MAX, INT_MAX - 3).Style(style).Rec()));
    plan.Append(std::make_unique<TRecObj>(
        RecordBytes(dtRectangle).Corners(INT_MIN, 5, INT_MAX, INT_MAX).Style(style).Width(90).Rec()));
  }
  QImage image(1200, 1200, QImage::Format_RGB32);
  QPainterSurface surface(image);
  // The same random plan is drawn at zoom 1 and at zoom 32, which scales every coordinate further
  // towards overflow.
  for (const int zoom : {1, 32}) {
    TRenderContext ctx;
    ctx.Zoom = zoom;
    ctx.Selection = &selection;
    EXPECT_EQ(DrawPlan(plan, surface, ctx), TRedrawResult::Drawn);
    // Extreme print factors and line boldness are applied only after the screen pass has been
    // checked.
    ctx.PrintFactorX = 1e6f;
    ctx.PrintFactorY = 3.3f;
    ctx.PrintLineBoldness = 10;
    test::ScriptedPrompter prompter;
    PrintPlan(plan, surface, ctx, prompter);
  }
}

}  // namespace
}  // namespace plandera
