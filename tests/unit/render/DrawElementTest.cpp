/*
 * Checks DrawElement, which draws one plan record onto a surface. It covers how the stored colour,
 * width, style and mode become the pen, and how plan coordinates become pixels under the zoom and
 * the print factors. It also checks which types draw at all, and that the pen, brush and viewport
 * are put back afterwards. Drawn runs each case on a new RecordingSurface and returns what it
 * recorded, so a drawn element shows up as one primitive. Types that have no built-in drawing are
 * reached only through a TElementDrawers registry that the context carries.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "RenderRecords.h"
#include "core/render/DrawElement.h"
#include "core/render/ElementDrawers.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

using test::Box;
using test::Line;
using test::NewElement;
using test::PolygonRec;

// Draws one element on a fresh recording surface and answers what it recorded.
std::vector<RecordedPrimitive> Drawn(TPlnRec rec, TRenderContext ctx = {}, bool highlight = false,
                                     bool rubber = false, const TRecs* plan = nullptr) {
  // A new surface for each call means no earlier case can leave its pen, brush or primitives
  // behind.
  RecordingSurface surface;
  DrawElement(rec, surface, highlight, rubber, ctx, plan);
  return surface.primitives();
}

struct ColourCase {
  uint8_t task;
  int32_t stored;
  bool blackAndWhite;
  bool highlight;
  ColorRef drawn;
};

TEST(DrawElement, PenColourFollowsHighlightBlackAndWhiteAndThePalette) {
  // Stored values 0 … 15 pick palette entries: 9 gives 0x0000FF and 15 gives white. Larger values
  // such as 16 or 0x123456 are used as the colour itself. In black and white a line turns black
  // unless it is white, while rectangles and polygons turn black even when they are white.
  // Highlighting overrides both rules.
  const ColourCase cases[] = {
      {dtLine, 0, false, false, 0x000000},
      {dtLine, 15, false, false, 0xFFFFFF},
      {dtLine, 16, false, false, 0x000010},
      {dtLine, 9, false, false, 0x0000FF},
      {dtLine, 1, false, false, 0x000080},
      {dtLine, 0x123456, false, false, 0x123456},
      {dtLine, 9, true, false, kBlack},
      {dtLine, 15, true, false, kWhite},  // white lines stay white
      {dtLine, 0xFFFFFF, true, false, kWhite},
      {dtRectangle, 15, true, false, kBlack},
      {dtPolygon, 12, true, false, kBlack},
      {dtRectangle, 12, false, false, 0xFF0000},
      {dtLine, 9, false, true, kHighlightColor},
      {dtLine, 15, true, true, kHighlightColor},
      {dtPolygon, 0, true, true, kHighlightColor},
  };
  for (const ColourCase& c : cases) {
    TPlnRec rec = c.task == dtLine        ? Line(0, 0, 100, 0, c.stored)
                  : c.task == dtRectangle ? Box(dtRectangle, 0, 0, 50, 40, c.stored)
                                          : PolygonRec(0, 0, {{0, 0}, {40, 0}, {0, 40}}, c.stored);
    TRenderContext ctx;
    ctx.BlackAndWhite = c.blackAndWhite;
    const auto drawn = Drawn(rec, ctx, c.highlight);
    ASSERT_EQ(drawn.size(), 1u) << int{c.task};
    EXPECT_EQ(drawn[0].pen.color, c.drawn) << "task " << int{c.task} << " colour " << c.stored << " bw "
                                           << c.blackAndWhite << " highlight " << c.highlight;
  }
}

TEST(DrawElement, StoredPenValuesAreCheckedWhereUsed) {
  struct Case {
    int32_t width;
    uint8_t style;
    uint8_t mode;
    bool rubber;
    int penWidth;
    TPenStyle penStyle;
    TPenMode penMode;
  };
  // Widths are held to 1 … 100, so 101 and 2000000000 draw as 100 and -7 draws as 1. An unknown
  // style such as 77 falls back to solid, and an unknown mode such as 99 falls back to copy. A
  // rubber-band element draws with pmNotXor in both of its cases, whatever mode is stored.
  const Case cases[] = {
      {1, 0, 4, false, 1, psSolid, pmCopy},
      {5, 3, 14, false, 5, psDashDot, pmXor},
      {100, 0, 4, false, 100, psSolid, pmCopy},
      {101, 0, 4, false, 100, psSolid, pmCopy},
      {2000000000, 0, 4, false, 100, psSolid, pmCopy},
      {-7, 0, 4, false, 1, psSolid, pmCopy},
      {1, 77, 4, false, 1, psSolid, pmCopy},
      {1, 2, 99, false, 1, psDot, pmCopy},
      {1, 0, 14, true, 1, psSolid, pmNotXor},
      {3, 1, 0, true, 3, psDash, pmNotXor},
  };
  for (const Case& c : cases) {
    TPlnRec rec = Line(0, 0, 100, 100, 0, c.width, c.style);
    rec.ln.Mode = c.mode;
    const auto drawn = Drawn(rec, {}, false, c.rubber);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].pen.width, c.penWidth) << c.width;
    EXPECT_EQ(drawn[0].pen.style, c.penStyle) << int{c.style};
    EXPECT_EQ(drawn[0].pen.mode, c.penMode) << int{c.mode};
  }
}

TEST(DrawElement, LinesDivideByTheZoomTowardZero) {
  TRenderContext ctx;
  ctx.Zoom = 32;
  // The division truncates toward zero: -33 / 32 gives -1, 65 / 32 gives 2, 31 / 32 gives 0 and
  // -64 / 32 gives -2.
  auto drawn = Drawn(Line(-33, 65, 31, -64), ctx);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].points[0], (PixelPoint{-1, 2}));
  EXPECT_EQ(drawn[0].points[1], (PixelPoint{0, -2}));
  ctx.Zoom = 0;  // counts as 1
  drawn = Drawn(Line(-33, 65, 31, -64), ctx);
  EXPECT_EQ(drawn[0].points[0], (PixelPoint{-33, 65}));
}

// A rectangle adds its corners to BegPt in plan units before dividing; a
// polygon divides BegPt and each vertex on its own.
TEST(DrawElement, RectanglesAddBeforeDividingPolygonsAfter) {
  TRenderContext ctx;
  ctx.Zoom = 32;
  // The corners are summed in plan units first: 31 + 33 = 64 gives 2, and 31 + 65 = 96 gives 3.
  // The corner at BegPt alone gives 31 / 32 = 0.
  const auto rect = Drawn(Box(dtRectangle, 31, 31, 33, 65), ctx);
  ASSERT_EQ(rect.size(), 1u);
  EXPECT_EQ(rect[0].kind, PrimitiveKind::Polygon);
  EXPECT_EQ(rect[0].brush.style, bsClear);
  const std::vector<PixelPoint> corners = {{0, 0}, {2, 0}, {2, 3}, {0, 3}};
  EXPECT_EQ(rect[0].points, corners);

  // The same shape divided piece by piece gives different numbers. 31 / 32 = 0 plus 33 / 32 = 1
  // gives 1, not the rectangle's 2, and 0 plus 65 / 32 = 2 gives 2, not 3.
  const auto poly = Drawn(PolygonRec(31, 31, {{1, 1}, {33, 1}, {33, 65}, {1, 65}}), ctx);
  ASSERT_EQ(poly.size(), 1u);
  const std::vector<PixelPoint> vertices = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
  EXPECT_EQ(poly[0].points, vertices);
}

// While printing, lines are scaled after the division by the zoom and shapes
// before it, rounding halves to even.
TEST(DrawElement, PrintFactorsScaleLinesAfterAndShapesBeforeTheZoom) {
  TRenderContext ctx;
  ctx.Zoom = 2;
  ctx.Printing = true;
  ctx.PrintFactorX = 1.5f;
  ctx.PrintFactorY = 2.5f;
  const auto line = Drawn(Line(5, 1, 3, 2), ctx);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].points[0], (PixelPoint{3, 0}));  // 5 div 2 = 2 -> 3; 1 div 2 = 0 -> 0
  EXPECT_EQ(line[0].points[1], (PixelPoint{2, 2}));  // 3 div 2 = 1 -> 1.5 -> 2; 2 div 2 = 1 -> 2.5 -> 2

  const auto rect = Drawn(Box(dtRectangle, 5, 1, 0, 0), ctx);
  ASSERT_EQ(rect.size(), 1u);
  EXPECT_EQ(rect[0].points[0], (PixelPoint{4, 1}));  // Round(7.5) = 8 div 2; Round(2.5) = 2 div 2
  const auto poly = Drawn(PolygonRec(5, 1, {{0, 0}, {5, 1}, {0, 1}}), ctx);
  ASSERT_EQ(poly.size(), 1u);
  EXPECT_EQ(poly[0].points[1], (PixelPoint{8, 2}));  // 4 + 4, 1 + 1
}

TEST(DrawElement, HideAreasFillWhiteAndKeepTheHighlightPen) {
  for (const bool highlight : {false, true}) {
    // Stored colour 9 is ignored here: the outline is white like the fill unless the area is
    // highlighted.
    const auto drawn = Drawn(Box(dtHide, 0, 0, 20, 10, 9), {}, highlight);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polygon);
    EXPECT_EQ(drawn[0].brush.style, bsSolid);
    EXPECT_EQ(drawn[0].brush.color, kWhite);
    EXPECT_EQ(drawn[0].pen.color, highlight ? kHighlightColor : kWhite);
  }
}

TEST(DrawElement, TypesWithoutDrawingDrawNothing) {
  // Besides the named types, the plain values 23, 99 and 255 also draw nothing when no drawers are
  // registered.
  for (const int task : {int{dtClone}, int{dtOval}, int{dtText}, int{dtWall}, int{dtHeader}, 23, 99, 255}) {
    TPlnRec rec = Line(0, 0, 10, 10);
    rec.Task = static_cast<uint8_t>(task);
    EXPECT_TRUE(Drawn(rec).empty()) << task;
  }
}

TEST(DrawElement, AnElementOnAHiddenLayerDrawsNothingHighlightedOrNot) {
  TRecs plan;
  test::Add(plan, test::OnLayer(Line(0, 0, 10, 10), "Walls"));
  test::Add(plan, Line(0, 0, 10, 10));
  // The layer is hidden by a lower-case name, yet the element on Walls disappears, so layer names
  // match without regard to case. The element on no layer still draws.
  plan.Layers().SetVisible("walls", false);
  for (const bool highlight : {false, true}) {
    EXPECT_TRUE(Drawn(plan.At(0).Rec, {}, highlight, false, &plan).empty());
    EXPECT_EQ(Drawn(plan.At(1).Rec, {}, highlight, false, &plan).size(), 1u);
  }
}

// A drawing registered for a type gets the set-up pen, the converted points
// and the flags; the display switches keep their types from it.
TEST(DrawElement, RegisteredTypesDrawUnlessTheirDisplaySwitchHidesThem) {
  TElementDrawers drawers;
  std::vector<int> calls;
  for (const uint8_t task : {dtDimension, dtText, dtImage, dtWall}) {
    drawers.Register(task, [&calls](TDrawCall& call) {
      calls.push_back(call.Rec.Task);
      // Each registered drawing checks two things: that the pen is already on the surface when it
      // is called, and that zoom 10 has turned (10, 20) and (30, 40) into (1, 2) and (3, 4).
      EXPECT_EQ(call.Surface.Pen().color, call.PenColor);
      EXPECT_EQ(call.Beg, (PixelPoint{1, 2}));
      EXPECT_EQ(call.End, (PixelPoint{3, 4}));
    });
  }
  struct Case {
    bool TRenderContext::*hideSwitch;
    uint8_t hidden;
  };
  const Case cases[] = {{&TRenderContext::HideDimensions, dtDimension},
                        {&TRenderContext::HideText, dtText},
                        {&TRenderContext::HidePictures, dtImage}};
  for (const Case& c : cases) {
    for (const bool highlight : {false, true}) {
      TRenderContext ctx;
      ctx.Drawers = &drawers;
      ctx.Zoom = 10;
      // A pointer to member picks which hide switch each case turns on. dtWall has no switch of
      // its own, so it is drawn in every case.
      ctx.*c.hideSwitch = true;
      calls.clear();
      for (const uint8_t task : {dtDimension, dtText, dtImage, dtWall}) {
        TPlnRec rec = Line(10, 20, 30, 40);
        rec.Task = task;
        RecordingSurface surface;
        DrawElement(rec, surface, highlight, false, ctx);
      }
      std::vector<int> expected;
      for (const uint8_t task : {dtDimension, dtText, dtImage, dtWall}) {
        if (task != c.hidden) {
          expected.push_back(task);
        }
      }
      // Only the hidden type is missing, whether highlighted or not, and the other three are
      // called in the order they were drawn.
      EXPECT_EQ(calls, expected) << int{c.hidden};
    }
  }
}

TEST(DrawElement, PenAndBrushComeBackEvenWhenTheDrawingFails) {
  TElementDrawers drawers;
  drawers.Register(dtLine, [](TDrawCall& call) {
    // The drawing changes the brush before it throws, which shows that the restore also undoes
    // changes made inside a failing drawing.
    call.Surface.SetBrushStyle(bsCross);
    throw std::runtime_error("faulty element");
  });
  TRenderContext ctx;
  ctx.Drawers = &drawers;
  RecordingSurface surface;
  const SurfacePen pen{0x123456, 7, psDot, pmMask};
  BrushPattern pattern;
  pattern.rows[0] = 0xAA;
  surface.SetPen(pen);
  surface.SetBrush(SurfaceBrush{0x654321, bsBDiagonal, pattern});
  const SurfaceBrush brush = surface.Brush();
  TPlnRec rec = Line(0, 0, 5, 5, 9, 3);
  // The exception leaves DrawElement, yet the pen and brush set before the call are back in place
  // afterwards.
  EXPECT_THROW(DrawElement(rec, surface, false, false, ctx), std::runtime_error);
  EXPECT_EQ(surface.Pen(), pen);
  EXPECT_EQ(surface.Brush(), brush);

  // The built-in drawing puts them back too, and draws with a clear brush, not the pattern.
  rec = Box(dtRectangle, 0, 0, 5, 5);
  ctx.Drawers = nullptr;
  DrawElement(rec, surface, false, false, ctx);
  ASSERT_EQ(surface.primitives().size(), 1u);
  EXPECT_EQ(surface.primitives()[0].brush.style, bsClear);
  EXPECT_FALSE(surface.primitives()[0].brush.pattern.has_value());
  EXPECT_EQ(surface.Pen(), pen);
  EXPECT_EQ(surface.Brush(), brush);
}

TEST(DrawElement, AMagnifiedViewMovesTheViewportExceptWhilePrinting) {
  TRenderContext ctx;
  ctx.ViewOrigin = {30, 40};
  RecordingSurface surface;
  TPlnRec rec = Line(0, 0, 5, 5);
  DrawElement(rec, surface, false, false, ctx);
  // With ViewOrigin (30, 40), the viewport origin is moved to its negation.
  EXPECT_EQ(surface.ViewportOrigin(), (PixelPoint{-30, -40}));

  RecordingSurface page;
  page.SetViewportOrigin(100, 50);
  page.SetBackgroundColor(0x808080);
  ctx.Printing = true;
  DrawElement(rec, page, false, false, ctx);
  EXPECT_EQ(page.ViewportOrigin(), (PixelPoint{100, 50}));
  EXPECT_EQ(page.primitives()[0].backgroundColor, kWhite);  // while printing the background is white
  // While printing, the viewport set by the page is kept, and the background is white only for the
  // drawing itself. The surface's own background colour is restored once the element is drawn.
  EXPECT_EQ(page.BackgroundColor(), 0x808080u);
}

}  // namespace
}  // namespace plandera
