/*
 * Tests the dimension element from building to drawing. Dimension makes a bare record between two
 * plan points with its end style in the ends slot, At turns test pixels into plan units at zoom
 * 32, and Draw sends one record through DrawElement onto a RecordingSurface whose primitives are
 * read back in drawing order. That order is the dimension line, then any white box and the text,
 * then four end bars and four end strokes, so Lines()[0] is the line itself and Lines()[1] the
 * first bar. The tests cover end styles, text formatting and placement, pen rules, print scaling
 * and omission, hiding, rubber bands and restored surface state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "core/elements/AddElement.h"
#include "core/elements/Dimension.h"
#include "core/elements/DimensionDrawing.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

// 32 plan units to a pixel, so At(10, 50) draws at pixel (10, 50).
constexpr int kZoom = 32;
// The approximate measure on the 96-DPI recording surface: 8 points are 11 pixels high and
// every character is 6 wide.
constexpr int kTextHeight = 11;
constexpr int kCharWidth = 6;
// End bars and strokes are half the text height: 11 / 2 = 5 pixels.
constexpr int kEndSize = kTextHeight / 2;

TPlnRec Dimension(TPoint32 from, TPoint32 to, int ends = 0, int32_t colour = 0x123456) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtDimension;
  rec.Kind = 1;
  rec.BegPt = from;
  rec.EndPt = to;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = colour;
  // The ends slot's X is the stored end style: 1 draws slashes, any other value arrows.
  rec.Points.pts[kDimensionEndsSlot].X = ends;
  return rec;
}

// Pixels at the test zoom as plan units.
TPoint32 At(int x, int y) {
  return {x * kZoom, y * kZoom};
}

// Every drawing here goes through the plan's own drawer table in ctx.Drawers.
TRenderContext Context() {
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.Drawers = &PlanElementDrawers();
  return ctx;
}

std::vector<RecordedPrimitive> Draw(TPlnRec rec, TRenderContext ctx, bool highlight = false) {
  RecordingSurface surface;
  DrawElement(rec, surface, highlight, false, ctx);
  return surface.primitives();
}

std::vector<RecordedPrimitive> OfKind(const std::vector<RecordedPrimitive>& all, PrimitiveKind kind) {
  std::vector<RecordedPrimitive> found;
  for (const RecordedPrimitive& p : all) {
    if (p.kind == kind) {
      found.push_back(p);
    }
  }
  return found;
}

using Segment = std::pair<PixelPoint, PixelPoint>;

// Each Line primitive as its two end points, in drawing order.
std::vector<Segment> Lines(const std::vector<RecordedPrimitive>& all) {
  std::vector<Segment> lines;
  for (const RecordedPrimitive& p : OfKind(all, PrimitiveKind::Line)) {
    lines.emplace_back(p.points[0], p.points[1]);
  }
  return lines;
}

TEST(DimensionBuilding, ThinWithTheEndStyleOfTheSettingWhenDrawn) {
  // The setting as it is when each dimension is built; anything but 1 stores arrows.
  for (const auto& [setting, stored] : {std::pair{0, 0}, {1, 1}, {5, 0}, {-1, 0}}) {
    TRecs plan;
    TElementBuilders builders;
    builders.Register(dtDimension, std::make_shared<TDimensionBuilder>([s = setting] { return s; }));
    TAddRequest request;
    request.type = dtDimension;
    request.input.anchor = {10, 20};
    request.input.end = {136, 20};
    request.input.view.zoom = kZoom;
    // Whatever pen is active, the builder stores width 1 and keeps the colour.
    request.pen = TPenState{5, 2, 0x123456};  // a wide dotted drawing pen
    ASSERT_EQ(AddElementFromTool(plan, builders, request), 0) << setting;
    const TPlnRec rec = plan.At(0).Rec;
    EXPECT_EQ(rec.Task, dtDimension);
    EXPECT_EQ(rec.ln.width, 1) << setting;
    EXPECT_EQ(rec.ln.color, 0x123456);
    EXPECT_EQ(rec.Points.pts[kDimensionEndsSlot].X, stored) << setting;
    EXPECT_EQ(rec.BegPt, At(10, 20));
    EXPECT_EQ(rec.EndPt, At(136, 20));
  }
}

TEST(DimensionText, IsABlankAndTheWholeFormattedLength) {
  struct Case {
    const char* name;
    TPoint32 from, to;
    DrawingMode mode;
    int usa, metric;
    const char* text;
  };
  // In USA mode 32 plan units make an inch: 126 × 32 reads as 10' 6" either way, 30 units past 11
  // inches add 15/16, the 288-by-384 diagonal is 480 units or 15", and 384 units in decimal feet
  // give 1.00'. UsaDimType and MetricDimType pick the format; metric lengths read one unit per
  // millimetre, 1234 giving 1234mm or 1.23m.
  const Case cases[] = {
      {"126 inches", {0, 0}, {126 * 32, 0}, DrawingMode::Usa, 0, 0, " 10' 6\""},
      {"reversed and vertical", {0, 126 * 32}, {0, 0}, DrawingMode::Usa, 0, 0, " 10' 6\""},
      // Longer than 14 characters: nothing is cut.
      {"1000' 11 15/16\"", {0, 0}, {(12000 + 11) * 32 + 30, 0}, DrawingMode::Usa, 0, 0, " 1000' 11 15/16\""},
      {"diagonal 3-4-5", {10, 10}, {10 + 288, 10 + 384}, DrawingMode::Usa, 1, 0, " 15\""},
      {"inches and fractions", {0, 0}, {32 * 18 + 16, 0}, DrawingMode::Usa, 1, 0, " 18 1/2\""},
      {"decimal feet", {0, 0}, {384, 0}, DrawingMode::Usa, 3, 0, " 1.00'"},
      {"metric millimetres", {0, 0}, {0, 1234}, DrawingMode::Metric, 0, 0, " 1234mm"},
      {"metric metres", {0, 0}, {1234, 0}, DrawingMode::Metric, 0, 2, " 1.23m"},
      // Rounded half to even: √(1² + 1²) = 1.41 → 1.
      {"rounded length", {0, 0}, {1, 1}, DrawingMode::Metric, 0, 0, " 001mm"},
  };
  for (const Case& c : cases) {
    DrawingUnits units;
    ApplyDrawingMode(units, c.mode);
    units.DimRec.UsaDimType = static_cast<std::uint8_t>(c.usa);
    units.DimRec.MetricDimType = static_cast<std::uint8_t>(c.metric);
    EXPECT_EQ(DimensionText(units, Dimension(c.from, c.to)), c.text) << c.name;
  }
}

TEST(DimensionText, ExtremeEndsGiveTheExactLength) {
  const int32_t lo = std::numeric_limits<int32_t>::min();
  const int32_t hi = std::numeric_limits<int32_t>::max();
  // The length is worked in 64 bits, so INT32_MIN to INT32_MAX is exactly 2^32 − 1 units without
  // overflow.
  EXPECT_EQ(DimensionLength(Dimension({lo, 0}, {hi, 0})), 4294967295LL);
  EXPECT_EQ(DimensionLength(Dimension({lo, lo}, {hi, hi})), 6074000999LL);  // 4294967295 × √2 = 6074000998.54
}

TEST(DimensionDrawing, LevelTextSitsOnAWhiteBoxThatBreaksTheLine) {
  const TPlnRec rec = Dimension(At(10, 50), At(136, 50));
  const std::vector<RecordedPrimitive> drawn = Draw(rec, Context());
  ASSERT_FALSE(drawn.empty());
  // The line first, thin and solid in the element's colour.
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Line);
  EXPECT_EQ(drawn[0].points[0], (PixelPoint{10, 50}));
  EXPECT_EQ(drawn[0].points[1], (PixelPoint{136, 50}));
  EXPECT_EQ(drawn[0].pen, (SurfacePen{0x123456, 1, psSolid, pmCopy}));
  // " 10' 6\"" is 7 characters: 42 wide, centred on the midpoint 73.
  const int width = 7 * kCharWidth;
  // Centred on the midpoint: 73 − 21 = 52 left and 50 − 5 = 45 top, so the box spans x 52 … 94 and
  // y 45 … 56.
  const int left = 73 - width / 2;
  const int top = 50 - kTextHeight / 2;
  ASSERT_EQ(drawn[1].kind, PrimitiveKind::FillRect);
  EXPECT_EQ(drawn[1].rect, (PixelRect{left, top, left + width, top + kTextHeight}));
  EXPECT_EQ(drawn[1].brush.color, kWhite);
  EXPECT_EQ(drawn[1].brush.style, bsSolid);
  ASSERT_EQ(drawn[2].kind, PrimitiveKind::Text);
  EXPECT_EQ(drawn[2].text, " 10' 6\"");
  // The text starts at the box's top-left corner, level, in the element's colour.
  EXPECT_EQ(drawn[2].points[0], (PixelPoint{left, top}));
  EXPECT_EQ(drawn[2].font.escapement, 0);
  EXPECT_EQ(drawn[2].font.color, 0x123456u);
  EXPECT_EQ(drawn[2].font.name, "Arial");
  EXPECT_EQ(drawn[2].font.height, kTextHeight);
  // Nothing after the text draws the line again: the box interrupts it.
  EXPECT_EQ(Lines(drawn).size(), 1u + 8u);
}

TEST(DimensionDrawing, EndBarsWithArrowsOrSlashes) {
  // Horizontal, left to right (θ = 0): a = 5, 5·cos 45° rounds to 4.
  struct Case {
    const char* name;
    TPoint32 from, to;
    int ends;
    std::vector<Segment> strokes;  // after the line, in drawing order
  };
  // Each end gets a bar of 5 pixels to either side, perpendicular to the line, then two 45°
  // strokes reaching 4 pixels along each axis. Arrows point both strokes back into the line at
  // each end; slashes draw one stroke across the end point, the same way at both ends, so the
  // start's strokes go to (6, 54) and (14, 46).
  const Case cases[] = {
      {"arrows",
       At(10, 50),
       At(136, 50),
       0,
       {{{10, 50}, {10, 45}},
        {{10, 50}, {10, 55}},
        {{136, 50}, {136, 45}},
        {{136, 50}, {136, 55}},
        {{10, 50}, {14, 54}},
        {{10, 50}, {14, 46}},
        {{136, 50}, {132, 46}},
        {{136, 50}, {132, 54}}}},
      {"slashes, parallel at both ends",
       At(10, 50),
       At(136, 50),
       1,
       {{{10, 50}, {10, 45}},
        {{10, 50}, {10, 55}},
        {{136, 50}, {136, 45}},
        {{136, 50}, {136, 55}},
        {{10, 50}, {6, 54}},
        {{10, 50}, {14, 46}},
        {{136, 50}, {132, 54}},
        {{136, 50}, {140, 46}}}},
      // Any other stored style draws arrows.
      {"unknown style, upward (θ = 90)",
       At(40, 100),
       At(40, 20),
       7,
       {{{40, 100}, {35, 100}},
        {{40, 100}, {45, 100}},
        {{40, 20}, {35, 20}},
        {{40, 20}, {45, 20}},
        {{40, 100}, {44, 96}},
        {{40, 100}, {36, 96}},
        {{40, 20}, {36, 24}},
        {{40, 20}, {44, 24}}}},
  };
  for (const Case& c : cases) {
    const std::vector<Segment> lines = Lines(Draw(Dimension(c.from, c.to, c.ends), Context()));
    ASSERT_EQ(lines.size(), 1u + c.strokes.size()) << c.name;
    for (size_t i = 0; i < c.strokes.size(); ++i) {
      EXPECT_EQ(lines[i + 1].first, c.strokes[i].first) << c.name << " stroke " << i;
      EXPECT_EQ(lines[i + 1].second, c.strokes[i].second) << c.name << " stroke " << i;
    }
  }
}

TEST(DimensionDrawing, VerticalTextByTheTextSetting) {
  // A vertical dimension from (40, 20) to (40, 146): 126 pixels, midpoint y 83.
  const int width = 7 * kCharWidth;
  struct Case {
    const char* name;
    bool inlineText, above;
    bool box;
    int escapement;
    PixelPoint at;
  };
  const Case cases[] = {
      {"inline: upward, centred on the line over a box",
       true,
       false,
       true,
       900,
       {40 - kTextHeight / 2, 83 + width / 2}},
      {"above: upward beside the line, no box",
       true,
       true,
       false,
       900,
       {40 - kTextHeight / 2 - kTextHeight / 2, 83 + width / 2}},
      {"left to right: level text centred", false, false, true, 0, {40 - width / 2, 83 - kTextHeight / 2}},
  };
  for (const Case& c : cases) {
    TRenderContext ctx = Context();
    ctx.Units.DimRec.InlineVerticalText = c.inlineText;
    ctx.Units.DimRec.AboveLineText = c.above;
    const std::vector<RecordedPrimitive> drawn = Draw(Dimension(At(40, 20), At(40, 146)), ctx);
    const std::vector<RecordedPrimitive> texts = OfKind(drawn, PrimitiveKind::Text);
    ASSERT_EQ(texts.size(), 1u) << c.name;
    EXPECT_EQ(texts[0].font.escapement, c.escapement) << c.name;
    EXPECT_EQ(texts[0].points[0], c.at) << c.name;
    const std::vector<RecordedPrimitive> boxes = OfKind(drawn, PrimitiveKind::FillRect);
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u) << c.name;
    if (c.box && c.escapement == 900) {
      // The box covers the turned text: its height across, its width along the line.
      EXPECT_EQ(boxes[0].rect, (PixelRect{c.at.x, c.at.y - width, c.at.x + kTextHeight, c.at.y})) << c.name;
    }
  }
}

TEST(DimensionDrawing, AboveLineTextKeepsALevelLineUnbroken) {
  TRenderContext ctx = Context();
  ctx.Units.DimRec.AboveLineText = true;
  for (const bool level : {true, false}) {
    // The sloped case runs from (10, 50) to (136, 90), midpoint y 70.
    const TPlnRec rec = level ? Dimension(At(10, 50), At(136, 50)) : Dimension(At(10, 50), At(136, 90));
    const std::vector<RecordedPrimitive> drawn = Draw(rec, ctx);
    EXPECT_TRUE(OfKind(drawn, PrimitiveKind::FillRect).empty());
    ASSERT_GE(drawn.size(), 3u);
    // With text above the line no box is drawn, so the text follows the line directly.
    ASSERT_EQ(drawn[1].kind, PrimitiveKind::Text);
    // Half the text height higher than centred, on a white background.
    const int middleY = level ? 50 : 70;
    EXPECT_EQ(drawn[1].points[0].y, middleY - kTextHeight / 2 - kTextHeight / 2);
    EXPECT_EQ(drawn[1].backgroundMode, bkOpaque);
    EXPECT_EQ(drawn[1].backgroundColor, kWhite);
    // Only a level line is drawn again over the background.
    const bool redrawn = drawn[2].kind == PrimitiveKind::Line && drawn[2].points[0] == drawn[0].points[0] &&
                         drawn[2].points[1] == drawn[0].points[1];
    // The text's opaque background, y 40 … 51 for a line at 50, still covers the line, so a level
    // line is drawn again; a sloped one is not.
    EXPECT_EQ(redrawn, level);
  }
}

TEST(DimensionDrawing, AlwaysOnePixelSolidInThePenColour) {
  TPlnRec rec = Dimension(At(10, 50), At(136, 50));
  // Width 7 and the dotted style are both ignored when drawn.
  rec.ln.width = 7;
  rec.ln.Style = 2;  // dotted
  struct Case {
    const char* name;
    bool highlight, blackAndWhite, printing;
    ColorRef colour;
  };
  const Case cases[] = {
      {"element colour", false, false, false, 0x123456},
      {"highlight", true, false, false, kHighlightColor},
      {"black and white", false, true, false, kBlack},
      {"printed with line boldness", false, false, true, 0x123456},
  };
  for (const Case& c : cases) {
    TRenderContext ctx = Context();
    ctx.BlackAndWhite = c.blackAndWhite;
    ctx.Printing = c.printing;
    // A print factor of 1/32 at zoom 1 prints the same pixels as the screen at zoom 32, and a line
    // boldness of 10 still leaves width 1.
    ctx.PrintFactorX = ctx.PrintFactorY = 1.0f / kZoom;
    ctx.Zoom = 1;
    ctx.PrintLineBoldness = 10;
    const std::vector<RecordedPrimitive> drawn = Draw(rec, ctx, c.highlight);
    ASSERT_FALSE(drawn.empty()) << c.name;
    for (const RecordedPrimitive& p : OfKind(drawn, PrimitiveKind::Line)) {
      EXPECT_EQ(p.pen.width, 1) << c.name;
      EXPECT_EQ(p.pen.style, psSolid) << c.name;
      EXPECT_EQ(p.pen.color, c.colour) << c.name;
    }
    // The text takes the same colour as the lines in each case.
    EXPECT_EQ(OfKind(drawn, PrimitiveKind::Text).at(0).font.color, c.colour) << c.name;
  }
}

TEST(DimensionDrawing, EndSizeFollowsTheFont) {
  for (const int size : {8, 16}) {
    TRenderContext ctx = Context();
    ctx.Units.DimRec.FontSize = size;
    ctx.Units.DimRec.Bold = true;
    const std::vector<RecordedPrimitive> drawn = Draw(Dimension(At(10, 50), At(136, 50)), ctx);
    const RecordedPrimitive text = OfKind(drawn, PrimitiveKind::Text).at(0);
    EXPECT_TRUE(text.font.bold);
    // The first end bar goes straight up by half the height of "H".
    const Segment bar = Lines(drawn).at(1);
    // The bar length follows the measured font height, and the bold setting reaches the text's
    // font.
    EXPECT_EQ(bar.first.y - bar.second.y, text.font.height / 2) << size;
  }
  // 8 points: 11 pixels, bars of 5; 16 points: 21 pixels, bars of 10.
  TRenderContext big = Context();
  big.Units.DimRec.FontSize = 16;
  const Segment bar = Lines(Draw(Dimension(At(10, 50), At(136, 50)), big)).at(1);
  EXPECT_EQ(bar.first.y - bar.second.y, 2 * kEndSize);
}

TEST(DimensionDrawing, PrintScaleShrinksTheFont) {
  struct Case {
    int size;
    double factor;
    bool printing;
    int expected;
  };
  // When printing, sizes are scaled by factors below 1 and rounded half to even, never below 4
  // points; factors of 1 or more, such as 2, keep the set size, and a negative factor also gives
  // 4.
  const Case cases[] = {
      {8, 1.0, true, 8},   {8, 2.0, true, 8}, {8, 0.7, true, 6},   // 5.6 → 6
      {8, 0.5, true, 4},   {9, 0.5, true, 4},                      // 4.5 → 4 (half to even)
      {10, 0.5, true, 5},  {8, 0.1, true, 4}, {8, 0.5, false, 8},  // the screen never shrinks
      {12, -3.0, true, 4},
  };
  for (const Case& c : cases) {
    TRenderContext ctx;
    ctx.Units.DimRec.FontSize = c.size;
    ctx.Printing = c.printing;
    ctx.PrintScaleFontFactor = c.factor;
    EXPECT_EQ(DimensionFontSize(ctx), c.expected) << c.size << " × " << c.factor;
  }
}

TEST(DimensionDrawing, PrintedDimensionsWithoutRoomForTheTextAreOmitted) {
  // Printed at zoom 1 with a tenth of a printer pixel per plan unit: a 126-inch dimension
  // (4032 units) prints 403 long for a text 42 wide, a 5-inch one 16 for " 5\"", 18 wide.
  struct Case {
    const char* name;
    TPoint32 from, to;
    bool omit, inlineText;
    bool drawn;
  };
  // Omission applies only when printing with OmitDimensionsIfNoRoom on: short level dimensions and
  // short vertical or steep ones with inline text are dropped, while a short vertical one with
  // level text is still drawn.
  const Case cases[] = {
      {"long level", {0, 0}, {4032, 0}, true, true, true},
      {"short level", {0, 0}, {160, 0}, true, true, false},
      {"short level, omit off", {0, 0}, {160, 0}, false, true, true},
      {"short vertical, inline", {0, 0}, {0, 160}, true, true, false},
      {"short vertical, left to right", {0, 0}, {0, 160}, true, false, true},
      {"short steep diagonal, inline", {0, 0}, {20, 160}, true, true, false},
  };
  for (const Case& c : cases) {
    TRenderContext ctx = Context();
    ctx.Zoom = 1;
    ctx.Printing = true;
    // A tenth of a printer pixel per unit: 160 units print 16 long.
    ctx.PrintFactorX = ctx.PrintFactorY = 0.1f;
    ctx.OmitDimensionsIfNoRoom = c.omit;
    ctx.Units.DimRec.InlineVerticalText = c.inlineText;
    EXPECT_EQ(Draw(Dimension(c.from, c.to), ctx).empty(), !c.drawn) << c.name;
  }
  // On the screen nothing is omitted.
  EXPECT_FALSE(Draw(Dimension({0, 0}, {32, 0}), Context()).empty());
}

TEST(DimensionDrawing, PrintRatioStretchesTheEndStrokesSideways) {
  TRenderContext ctx = Context();
  ctx.Zoom = 1;
  ctx.Printing = true;
  ctx.PrintFactorX = 0.5f;
  ctx.PrintFactorY = 0.25f;
  ctx.OmitDimensionsIfNoRoom = false;
  // Level at y 0 from x 0 to 400 printed (800 units × 0.5).
  const std::vector<Segment> lines = Lines(Draw(Dimension({0, 0}, {800, 0}), ctx));
  // One line, four bars and four strokes; lines[5] is the start's first stroke, whose 3.54-pixel x
  // part is stretched by PrintFactorX / PrintFactorY = 2.
  ASSERT_EQ(lines.size(), 9u);
  // Printed x and y are scaled separately: 800 × 0.5 = 400.
  EXPECT_EQ(lines[0].second, (PixelPoint{400, 0}));
  EXPECT_EQ(lines[1].second, (PixelPoint{0, -5}));  // bars: no x part to stretch
  EXPECT_EQ(lines[5].second, (PixelPoint{7, 4}));   // round(3.54 × 2) = 7, y as on the screen
}

TEST(DimensionDrawing, HiddenDimensionsAndSurfaceStateGivenBack) {
  TRenderContext ctx = Context();
  ctx.HideDimensions = true;
  // HideDimensions suppresses the whole element.
  EXPECT_TRUE(Draw(Dimension(At(10, 50), At(136, 50)), ctx).empty());

  RecordingSurface surface;
  SurfaceFont font;
  font.name = "Courier New";
  font.height = 30;
  font.escapement = 450;
  // A font, background mode and pen unlike the dimension's own are set first, so their restoring
  // after drawing can be seen.
  surface.SetFont(font);
  surface.SetBackgroundMode(bkTransparent);
  surface.SetPen(SurfacePen{0x00FF00, 4, psDash, pmCopy});
  TPlnRec rec = Dimension(At(40, 20), At(40, 146));
  TRenderContext shown = Context();
  // A vertical dimension, so the turned text changes the font while drawing.
  DrawElement(rec, surface, false, false, shown);
  EXPECT_FALSE(surface.primitives().empty());
  EXPECT_EQ(surface.Font(), font);
  EXPECT_EQ(surface.BackgroundMode(), bkTransparent);
  EXPECT_EQ(surface.Pen(), (SurfacePen{0x00FF00, 4, psDash, pmCopy}));
}

TEST(DimensionDrawing, RubberBandDrawsNoTextOrBox) {
  RecordingSurface surface;
  TRenderContext ctx = Context();
  TPlnRec rec = Dimension(At(10, 50), At(136, 50));
  DrawElement(rec, surface, false, true, ctx);
  EXPECT_TRUE(OfKind(surface.primitives(), PrimitiveKind::Text).empty());
  EXPECT_TRUE(OfKind(surface.primitives(), PrimitiveKind::FillRect).empty());
  // The rubber band draws only the nine lines, with the inverting pen so a second draw takes them
  // away.
  EXPECT_EQ(Lines(surface.primitives()).size(), 9u);
  EXPECT_EQ(surface.primitives()[0].pen.mode, pmNotXor);
}

}  // namespace
}  // namespace plandera
