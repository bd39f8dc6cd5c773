/*
 * Renders small plans through DrawPlan or PrintPlan onto a QImage with QPainterSurface, then
 * checks chosen pixels and compares the whole image with a golden picture. Each scene is built
 * from raw record bytes with RecordBytes and Append, in scene pixels turned into plan units by P
 * at zoom 4; the boldness test alone works in plan units at zoom 1. Pixels are read back as
 * ColorRef through At, so expected values are ColorRef values rather than QRgb. The tests cover
 * colour values, black-and-white mode, the selection highlight, hidden layers, hide areas, text
 * macros drawn by a registered drawer, and print boldness.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawElement.h"
#include "core/render/DrawPlan.h"
#include "core/render/ElementDrawers.h"
#include "core/render/LineStyles.h"
#include "core/render/PrintPlan.h"
#include "core/render/TextMacros.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::Append;
using test::RecordBytes;

// Plan units per pixel in these scenes.
constexpr int kZoom = 4;

// A value in pixels of the scene as plan units.
constexpr int32_t P(int pixels) {
  // At zoom 4, P(8) is 32 plan units, which DrawPlan maps back to scene pixel 8.
  return pixels * kZoom;
}

// Converting to ColorRef lets results be compared with kStripes and constants such as kWhite.
ColorRef At(const QImage& image, int x, int y) {
  return FromQRgb(image.pixel(x, y));
}

QImage Render(TRecs& plan, TRenderContext& ctx, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::gray);  // DrawPlan must clear it
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

// Only the endpoints pass through P; the width is stored as given.
RecordBytes LineBytes(int x1, int y1, int x2, int y2, int32_t color, int32_t width = 1) {
  RecordBytes r(dtLine);
  r.Beg(P(x1), P(y1)).End(P(x2), P(y2)).Color(color).Width(width);
  return r;
}

// Seventeen stripes in the colours 0 … 16, the seven line styles, a rectangle,
// a polygon, and white lines across a black band.
void BuildPalettePlan(TRecs& plan) {
  // Stripe i is 5 wide at x = 8 + 12 i and runs from y 8 to 60, drawn in colour value i, so stripe
  // 16 lands at x = 200.
  for (int i = 0; i <= 16; ++i) {
    Append(plan, LineBytes(8 + 12 * i, 8, 8 + 12 * i, 60, i, 5));
  }
  // One row per entry of kLineStyles, 6 pixels apart from y = 70, each with that entry's width and
  // style.
  for (size_t k = 0; k < kLineStyles.size(); ++k) {
    const int y = 70 + 6 * static_cast<int>(k);
    Append(plan, LineBytes(8, y, 200, y, 4, kLineStyles[k].Width).Style(kLineStyles[k].Style));
  }
  // Corners takes left, top, width and height, so this rectangle spans pixels 8..68 across and
  // 120..140 down.
  Append(plan, RecordBytes(dtRectangle).Corners(P(8), P(120), P(60), P(20)).Color(6).Width(2));
  // The points are relative to BegPt, giving a triangle with corners (80,120), (120,120) and
  // (100,145).
  Append(plan, RecordBytes(dtPolygon)
                   .Beg(P(80), P(120))
                   .Pt(0, 0, 0)
                   .Pt(1, P(40), 0)
                   .Pt(2, P(20), P(25))
                   .NumPts(3)
                   .End(P(100), P(145))
                   .Color(5));
  // A 20-wide black band along y = 150 from x 130 to 210, so (140,150) lies on the band itself.
  Append(plan, LineBytes(130, 150, 210, 150, 0, 20));
  // Drawn after the band, the two 3-wide lines cross it at x = 150 (colour value 15) and x = 170
  // (value 0xFFFFFF).
  Append(plan, LineBytes(150, 135, 150, 165, 15, 3));
  Append(plan, LineBytes(170, 135, 170, 165, 0xFFFFFF, 3));
  // A rectangle outline from 185 to 205 across and 125 to 135 down; its top edge passes through
  // (195,125).
  Append(plan, RecordBytes(dtRectangle).Corners(P(185), P(125), P(20), P(10)).Color(15));
}

// Expected colour of stripe i; entry 16 is the number 16 itself read as a colour, unlike entries
// 1..15.
const ColorRef kStripes[17] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                               0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                               0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x000010};

TEST(GoldenRender, ThePaletteRuleColoursStripesOneToFifteen) {
  TRecs plan;
  BuildPalettePlan(plan);
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  const QImage image = Render(plan, ctx, 220, 170);
  // Column 8 + 12 i is the stripe's middle column and y = 30 lies within its length.
  for (int i = 0; i <= 16; ++i) {
    EXPECT_EQ(At(image, 8 + 12 * i, 30), kStripes[i]) << "colour " << i;
  }
  // The colour-15 line is drawn after the band, so it shows on top of it.
  EXPECT_EQ(At(image, 150, 150), kWhite);
  EXPECT_EQ(At(image, 140, 150), kBlack);
  EXPECT_EQ(At(image, 195, 125), kWhite);  // a white rectangle
  EXPECT_EQ(test::CompareWithRenderGolden(image, "palette.png"), "");
}

TEST(GoldenRender, BlackAndWhiteDrawsBlackButWhiteLinesStayWhite) {
  TRecs plan;
  BuildPalettePlan(plan);
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.BlackAndWhite = true;
  const QImage image = Render(plan, ctx, 220, 170);
  for (int i = 0; i <= 16; ++i) {
    // Every stripe but 15 turns black, stripe 16 included.
    EXPECT_EQ(At(image, 8 + 12 * i, 30), i == 15 ? kWhite : kBlack) << "colour " << i;
  }
  EXPECT_EQ(At(image, 150, 150), kWhite);  // palette white across the black band
  EXPECT_EQ(At(image, 170, 150), kWhite);  // and the white colour value
  EXPECT_EQ(At(image, 195, 125), kBlack);  // a white rectangle is no line: black
  EXPECT_EQ(test::CompareWithRenderGolden(image, "black-and-white.png"), "");
}

TEST(GoldenRender, TheSelectionIsHighlightedLastAndAHighlightedHideAreaStaysWhite) {
  TRecs plan;
  Append(plan, LineBytes(10, 10, 150, 10, 0, 3));
  Append(plan, RecordBytes(dtRectangle).Corners(P(10), P(20), P(60), P(30)).Color(2));
  Append(plan, RecordBytes(dtPolygon)
                   .Beg(P(90), P(20))
                   .Pt(0, 0, 0)
                   .Pt(1, P(60), 0)
                   .Pt(2, P(30), P(40))
                   .NumPts(3)
                   .End(P(120), P(60))
                   .Color(12));
  Append(plan, LineBytes(10, 75, 150, 75, 0, 5));
  // The hide area spans 60..100 across and 65..90 down, over the middle of the line at y = 75.
  Append(plan, RecordBytes(dtHide).Corners(P(60), P(65), P(40), P(25)));
  TSelectedNumList selection;
  // Selects the first line, the polygon and the hide area; the rectangle (index 1) and the second
  // line (index 3) keep their own colours.
  for (const int i : {0, 2, 4}) {
    selection.Add(i);
  }
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.Selection = &selection;
  const QImage image = Render(plan, ctx, 160, 100);
  EXPECT_EQ(At(image, 80, 10), kHighlightColor);
  EXPECT_EQ(At(image, 40, 20), 0x008000u);  // not selected
  EXPECT_EQ(At(image, 120, 20), kHighlightColor);
  EXPECT_EQ(At(image, 60, 80), kHighlightColor);  // the hide area's outline
  EXPECT_EQ(At(image, 80, 75), kWhite);           // its inside still covers the line
  EXPECT_EQ(At(image, 30, 75), kBlack);
  EXPECT_EQ(test::CompareWithRenderGolden(image, "highlight.png"), "");
}

TEST(GoldenRender, ElementsOnHiddenLayersDrawNothingEvenWhenSelected) {
  TRecs plan;
  Append(plan, LineBytes(10, 10, 150, 10, 9, 3).Layer("Walls"));
  Append(plan, LineBytes(10, 25, 150, 25, 0, 3));
  Append(plan, LineBytes(10, 40, 150, 40, 12, 3).Layer("Notes"));
  // This name differs from the hidden layer only in case; the scan below requires this rectangle
  // to vanish as well, so hiding matches layer names regardless of case.
  Append(plan, RecordBytes(dtRectangle).Corners(P(20), P(5), P(30), P(45)).Color(9).Layer("WALLS"));
  // Hidden after the records are appended; Append has already registered the layer names.
  plan.Layers().SetVisible("Walls", false);
  TSelectedNumList selection;
  selection.Add(0);
  selection.Add(3);
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.Selection = &selection;
  const QImage image = Render(plan, ctx, 160, 50);
  // No pixel may show colour 9 or the highlight, although indices 0 and 3 are selected; ASSERT
  // stops at the first such pixel.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ASSERT_NE(At(image, x, y), 0x0000FFu) << x << "," << y;
      ASSERT_NE(At(image, x, y), kHighlightColor) << x << "," << y;
    }
  }
  // The line left on the constructor's default layer and the Notes line still draw.
  EXPECT_EQ(At(image, 80, 25), kBlack);
  EXPECT_EQ(At(image, 80, 40), 0xFF0000u);
  EXPECT_EQ(test::CompareWithRenderGolden(image, "hidden-layers.png"), "");
}

TEST(GoldenRender, AHideAreaCoversEarlierElementsButNotLaterOnes) {
  TRecs plan;
  for (const int y : {20, 40, 60}) {
    Append(plan, LineBytes(10, y, 150, y, 0, 3));
  }
  // This rectangle, 50..70 across and 30..50 down, lies wholly inside the hide area added next
  // (40..100 by 10..70).
  Append(plan, RecordBytes(dtRectangle).Corners(P(50), P(30), P(20), P(20)).Color(2).Width(3));
  // The hide area's colour 9 does not show inside it: (50,20) must be white.
  Append(plan, RecordBytes(dtHide).Corners(P(40), P(10), P(60), P(60)).Color(9));
  // Both lines come after the hide area, so they are drawn over it in colours 12 and 9.
  Append(plan, LineBytes(70, 5, 70, 90, 12, 3));
  Append(plan, LineBytes(20, 50, 140, 50, 9, 1));
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  const QImage image = Render(plan, ctx, 160, 100);
  EXPECT_EQ(At(image, 20, 20), kBlack);
  EXPECT_EQ(At(image, 50, 20), kWhite);
  EXPECT_EQ(At(image, 55, 30), kWhite);  // the rectangle inside is covered too
  EXPECT_EQ(At(image, 70, 30), 0xFF0000u);
  EXPECT_EQ(At(image, 50, 50), 0x0000FFu);
  EXPECT_EQ(test::CompareWithRenderGolden(image, "hide-area.png"), "");
}

// Text drawing plugs into the registry; this stand-in writes the expanded
// text at BegPt in the record's font, enough to show what the macros give.
void DrawMacroText(TDrawCall& call) {
  const TFontRec& font = call.Rec.Text.Recfont;
  call.Surface.SetFontName(font.Name.Text());
  // A stored size of 0 is drawn at 8 points.
  call.Surface.SetFontSize(font.Size == 0 ? 8 : static_cast<int>(font.Size));
  call.Surface.SetFontColor(StoredColour(font.FontColor));
  call.Surface.SetBackgroundMode(bkTransparent);
  // Macros are expanded at draw time from the context (UserName, LastArea, Mode) and the plan, so
  // the stored text is never changed.
  call.Surface.TextOut(call.Beg.x, call.Beg.y,
                       ExpandTextMacros(call.Rec.Text.txt.Text(), call.Context, call.Plan));
}

TEST(GoldenRender, MacrosOfAnUnsavedPlan) {
  TRecs plan;
  plan.FileName = "Unnamed Plan 0";
  const char* texts[] = {"filename and filename", "Saved: LASTSAVED", "BYLINE", "Area: LASTAREA"};
  // The four texts start at y = 5, 27, 49 and 71, 22 pixels apart.
  int y = 5;
  for (const char* text : texts) {
    Append(plan,
           RecordBytes(dtText).Beg(P(5), P(y)).End(P(300), P(y + 15)).Font("Arial", 10, 0x800000).Txt(text));
    y += 22;
  }
  TElementDrawers drawers;
  drawers.Register(dtText, DrawMacroText);
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.Drawers = &drawers;
  ctx.UserName = "Ann Lee";
  ctx.LastArea = 1234.5;
  ctx.Mode = DrawingMode::Metric;
  const QImage image = Render(plan, ctx, 300, 95);
  int inkOfLastSaved = 0;
  // Rows 27..48 hold only the second text; the test requires them blank, so for this unsaved plan
  // that whole line, its label included, leaves no ink.
  for (int yy = 27; yy < 49; ++yy) {
    for (int x = 0; x < image.width(); ++x) {
      inkOfLastSaved += At(image, x, yy) != kWhite ? 1 : 0;
    }
  }
  EXPECT_EQ(inkOfLastSaved, 0);
  EXPECT_EQ(test::CompareWithRenderGolden(image, "macros.png"), "");
}

// Height of the run of non-white pixels through (x, y).
int Thickness(const QImage& image, int x, int y) {
  int top = y;
  while (top > 0 && At(image, x, top - 1) != kWhite) {
    --top;
  }
  int bottom = y;
  while (bottom + 1 < image.height() && At(image, x, bottom + 1) != kWhite) {
    ++bottom;
  }
  // A white start pixel gives 0; otherwise the run length, e.g. non-white rows 5..19 give 15.
  return At(image, x, y) == kWhite ? 0 : bottom - top + 1;
}

TEST(GoldenRender, PrintLineBoldnessWidensSolidLines) {
  TRecs plan;
  const int32_t widths[] = {0, 1, 2, 5, 7};
  int y = 12;
  for (const int32_t w : widths) {
    // Raw plan units: at zoom 1 and one printer pixel per unit, these lines fall at y = 12, 32,
    // 52, 72 and 92.
    Append(plan, RecordBytes(dtLine).Beg(10, y).End(190, y).Width(w));
    y += 20;
  }
  // After the loop y is 112: a dashed line of width 1, then at y = 127 a style-2 line of width 4.
  Append(plan, RecordBytes(dtLine).Beg(10, y).End(190, y).Style(1));
  Append(plan, RecordBytes(dtLine).Beg(10, y + 15).End(190, y + 15).Style(2).Width(4));
  Append(plan, RecordBytes(dtRectangle).Corners(140, 10, 40, 25).Width(2));
  TRenderContext ctx;  // the print dialog's zoom 1 and a page of one printer pixel per plan unit
  ctx.PrintLineBoldness = 3;
  test::ScriptedPrompter prompter;
  QImage page(200, 150, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainterSurface surface(page);
    PrintPlan(plan, surface, ctx, prompter);
  }
  // Stored widths 1, 2 and 5 print as width times the boldness of 3; stored widths 0 and 7 both
  // print 3 pixels thick.
  const int expected[] = {3, 3, 6, 15, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Thickness(page, 60, 12 + 20 * i), expected[i]) << "stored width " << widths[i];
  }
  // x = 10 is where the dashed line starts.
  EXPECT_EQ(Thickness(page, 10, 112), 1);  // dashed keeps width 1
  // The rectangle's top edge runs along y = 10 from x 140 to 180; with width 2 and boldness 3 it
  // must be at least 6 thick.
  EXPECT_GE(Thickness(page, 160, 10), 6);  // the rectangle prints bold too
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(test::CompareWithRenderGolden(page, "print-boldness.png"), "");
}

}  // namespace
}  // namespace plandera
