/*
 * Tests for drawing filled polygons, pattern rectangles and pattern polygons through DrawElement
 * onto a RecordingSurface, and for the builders that turn tool input into those records.
 * AreaRecord, PatternBox and PatternPolygon build records whose points are offsets from BegPt.
 * Drawn draws one record and returns every primitive it recorded, and OfKind, HorizontalLineYs and
 * VerticalLineXs pick out the pieces a test checks. At zoom 32, 32 plan units make one pixel, so
 * inch sizes written as n × 32 come out as n pixels. Built runs AddElementFromTool with a single
 * registered builder and returns the record it appended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/elements/AddElement.h"
#include "core/elements/FilledPolygon.h"
#include "core/elements/ScaledPattern.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/render/FillBitmaps.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

// points must not be empty, because EndPt is taken from points.back() added to (x, y). color
// becomes the outline colour in ln.color.
TPlnRec AreaRecord(uint8_t task, int32_t x, int32_t y, std::vector<TPoint32> points, int32_t color = 0) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = color;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.BegPt = {x, y};
  for (size_t i = 0; i < points.size(); ++i) {
    rec.Points.pts[i] = points[i];
  }
  rec.Points.numpts = static_cast<uint8_t>(points.size());
  rec.EndPt = {x + points.back().X, y + points.back().Y};
  return rec;
}

// A pattern rectangle of w × h plan units at (x, y).
TPlnRec PatternBox(int32_t code, int32_t x, int32_t y, int32_t w, int32_t h, int32_t direction = 1,
                   TPoint32 framing = {16, 2}) {
  // The four corners go in pts[0] to pts[3]. ln.bkcolor holds the pattern direction: 1 and 2 give
  // the two fixed directions and 0 is automatic, as the tests below use them. pts[4] holds framing
  // spacing and thickness, {16,2} by default.
  TPlnRec rec = AreaRecord(dtFraming, x, y, {{0, 0}, {w, 0}, {w, h}, {0, h}});
  rec.Fill.Index = code;
  rec.Fill.color = 0xCCFFFF;
  rec.ln.bkcolor = direction;
  rec.Points.pts[4] = framing;
  return rec;
}

std::vector<RecordedPrimitive> Drawn(TPlnRec rec, TRenderContext ctx = {}, bool highlight = false) {
  // DrawElement uses the drawer table from ctx, so it has to be set on every context, including
  // default ones.
  ctx.Drawers = &PlanElementDrawers();
  RecordingSurface surface;
  DrawElement(rec, surface, highlight, false, ctx);
  return surface.primitives();
}

std::vector<RecordedPrimitive> OfKind(const std::vector<RecordedPrimitive>& all, PrimitiveKind kind) {
  std::vector<RecordedPrimitive> out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out),
               [kind](const RecordedPrimitive& p) { return p.kind == kind; });
  return out;
}

// Only Zoom is set; every other context field keeps its default.
TRenderContext AtZoom(int zoom) {
  TRenderContext ctx;
  ctx.Zoom = zoom;
  return ctx;
}

// --- filled polygon ----------------------------------------------------------

TEST(FilledPolygonDrawing, BrushAndOutlineFollowCodeHighlightAndBlackAndWhite) {
  struct Case {
    int32_t code;
    int32_t outline;
    int32_t bkcolor;
    bool blackAndWhite;
    bool highlight;
    ColorRef pen;
    TBrushStyle brush;
    ColorRef brushColour;
  };
  // Each row is one case. kHiddenFillOutline paints the outline white. Highlighting gives the
  // highlight pen and a clear brush. Black-and-white turns pen and brush black, except for a white
  // outline. Codes -1 and 200 lie outside the known codes and fall back to a black pen and a clear
  // brush.
  const Case cases[] = {
      {11, 0x123456, 0, false, false, 0x123456, bsSolid, 0x00FF00},
      {11, 0x123456, kHiddenFillOutline, false, false, kWhite, bsSolid, 0x00FF00},
      {11, 0x123456, kHiddenFillOutline, false, true, kHighlightColor, bsClear, 0x00FF00},
      {11, 0x123456, 0, false, true, kHighlightColor, bsClear, 0x00FF00},
      {11, 0x123456, 0, true, false, kBlack, bsSolid, kBlack},
      {11, 0xFFFFFF, 0, true, false, kWhite, bsSolid, kBlack},  // a white outline stays white
      {20, 9, 0, false, false, 0x0000FF, bsFDiagonal, 0x800080},
      {-1, 0, 0, false, false, kBlack, bsClear, 0},
      {200, 0, 0, false, false, kBlack, bsClear, 0},
  };
  for (const Case& c : cases) {
    // The triangle at (320,320) with 640-unit legs becomes pixels (10,10), (30,10) and (10,30) at
    // zoom 32.
    TPlnRec rec = AreaRecord(dtFillPoly, 320, 320, {{0, 0}, {640, 0}, {0, 640}}, c.outline);
    rec.Fill.Index = c.code;
    rec.ln.bkcolor = c.bkcolor;
    TRenderContext ctx = AtZoom(32);
    ctx.BlackAndWhite = c.blackAndWhite;
    const auto drawn = Drawn(rec, ctx, c.highlight);
    ASSERT_EQ(drawn.size(), 1u) << c.code;
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polygon);
    EXPECT_EQ(drawn[0].points, (std::vector<PixelPoint>{{10, 10}, {30, 10}, {10, 30}}));
    EXPECT_EQ(drawn[0].pen.color, c.pen) << c.code << " bk " << c.bkcolor;
    EXPECT_EQ(drawn[0].brush.style, c.brush) << c.code;
    // A clear brush has no colour worth checking.
    if (c.brush != bsClear) {
      EXPECT_EQ(drawn[0].brush.color, c.brushColour) << c.code;
    }
  }
}

TEST(FilledPolygonDrawing, BitmapCodeTilesItsBitmapInkedInTheOutlineColourOnWhite) {
  // Code 93 tiles FillBitmap(1). Its ink is the outline colour, set as the text colour, on an
  // opaque white background.
  TPlnRec rec = AreaRecord(dtFillPoly, 0, 0, {{0, 0}, {100, 0}, {100, 100}}, 9);
  rec.Fill.Index = 93;
  const auto drawn = Drawn(rec);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].brush.pattern, FillBitmap(1));
  EXPECT_EQ(drawn[0].textColor, 0x0000FFu);
  EXPECT_EQ(drawn[0].backgroundColor, kWhite);
  EXPECT_EQ(drawn[0].backgroundMode, bkOpaque);
}

TEST(FilledPolygonDrawing, FewerThanThreeVerticesDrawNothing) {
  // Only two vertices, so not even the outline is drawn.
  TPlnRec rec = AreaRecord(dtFillPoly, 0, 0, {{0, 0}, {100, 0}});
  rec.Fill.Index = 2;
  EXPECT_TRUE(Drawn(rec).empty());
}

// --- pattern rectangle ---------------------------------------------------------

std::vector<int> HorizontalLineYs(const std::vector<RecordedPrimitive>& drawn) {
  // Only lines whose two ends share y count, so diagonal and vertical lines are left out.
  std::vector<int> ys;
  for (const RecordedPrimitive& p : OfKind(drawn, PrimitiveKind::Line)) {
    if (p.points[0].y == p.points[1].y) {
      ys.push_back(p.points[0].y);
    }
  }
  return ys;
}

std::vector<int> VerticalLineXs(const std::vector<RecordedPrimitive>& drawn) {
  std::vector<int> xs;
  for (const RecordedPrimitive& p : OfKind(drawn, PrimitiveKind::Line)) {
    if (p.points[0].x == p.points[1].x) {
      xs.push_back(p.points[0].x);
    }
  }
  return xs;
}

TEST(PatternRectangleDrawing, SixInchSidingOnFourFeetAtZoom32) {
  // 96 x 48 inches at (10, 10) pixels: one pixel an inch.
  const auto drawn = Drawn(PatternBox(spSiding6, 320, 320, 96 * 32, 48 * 32), AtZoom(32));
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polygon);
  EXPECT_EQ(drawn[0].brush.color, 0xCCFFFFu);
  EXPECT_EQ(HorizontalLineYs(drawn), (std::vector<int>{16, 22, 28, 34, 40, 46, 52}));
  EXPECT_TRUE(VerticalLineXs(drawn).empty());
}

TEST(PatternRectangleDrawing, VerticalSidingAndTileFollowTheirCodes) {
  // Vertical 8-inch siding across 40 pixels gives lines at 8 to 32 and no horizontal ones. A
  // 12-inch tile on 40 × 30 gives both sets of lines.
  const auto vertical = Drawn(PatternBox(spSiding8Vert, 0, 0, 40 * 32, 20 * 32), AtZoom(32));
  EXPECT_EQ(VerticalLineXs(vertical), (std::vector<int>{8, 16, 24, 32}));
  EXPECT_TRUE(HorizontalLineYs(vertical).empty());
  const auto tile = Drawn(PatternBox(spTile12, 0, 0, 40 * 32, 30 * 32), AtZoom(32));
  EXPECT_EQ(HorizontalLineYs(tile), (std::vector<int>{12, 24}));
  EXPECT_EQ(VerticalLineXs(tile), (std::vector<int>{12, 24, 36}));
}

TEST(PatternRectangleDrawing, FramingEndsWithTheLastStud) {
  // 24 inches high, studs horizontal (direction 1): 2; 16, 18; last stud 22.
  const auto drawn = Drawn(PatternBox(spFraming, 0, 0, 40 * 32, 24 * 32, 1), AtZoom(32));
  EXPECT_EQ(HorizontalLineYs(drawn), (std::vector<int>{2, 16, 18, 22}));
  // Automatic: studs run parallel to the shorter side (here the 24-inch one, vertical).
  const auto automatic = Drawn(PatternBox(spFraming, 0, 0, 40 * 32, 24 * 32, 0), AtZoom(32));
  EXPECT_EQ(VerticalLineXs(automatic), (std::vector<int>{2, 16, 18, 32, 34, 38}));
  // Highlighted framing keeps its studs, in the highlight colour.
  const auto lit = Drawn(PatternBox(spFraming, 0, 0, 40 * 32, 24 * 32, 1), AtZoom(32), true);
  ASSERT_EQ(HorizontalLineYs(lit).size(), 4u);
  EXPECT_EQ(OfKind(lit, PrimitiveKind::Line)[0].pen.color, kHighlightColor);
  // The highlighted fill turns white, while the studs are still drawn.
  EXPECT_EQ(lit[0].brush.color, kWhite);
}

TEST(PatternRectangleDrawing, BlocksLayARunningBondAndTurnWithTheStoredDirection) {
  // 32 x 16 inches: one course line at 8; joints 8, 24 in the first course, 16 in the second.
  const auto drawn = Drawn(PatternBox(spBlocks, 0, 0, 32 * 32, 16 * 32, 1), AtZoom(32));
  EXPECT_EQ(HorizontalLineYs(drawn), (std::vector<int>{8}));
  // Each vertical joint is recorded with its x and its top y, which tells the first course (top 0)
  // from the second (top 8).
  std::vector<std::pair<int, int>> joints;  // x, top y
  for (const RecordedPrimitive& p : OfKind(drawn, PrimitiveKind::Line)) {
    if (p.points[0].x == p.points[1].x) {
      joints.emplace_back(p.points[0].x, p.points[0].y);
    }
  }
  EXPECT_EQ(joints, (std::vector<std::pair<int, int>>{{8, 0}, {24, 0}, {16, 8}}));
  // Vertical direction exchanges course height and unit length: courses every 16.
  const auto turned = Drawn(PatternBox(spBlocks, 0, 0, 32 * 32, 40 * 32, 2), AtZoom(32));
  EXPECT_EQ(HorizontalLineYs(turned), (std::vector<int>{16, 32}));
}

TEST(PatternRectangleDrawing, OnlyFillAndOutlineWhenThePatternCannotShow) {
  struct Case {
    TPlnRec rec;
    int zoom;
    bool highlight;
    const char* why;
  };
  // Each row leaves the pattern out and draws only one polygon. At zoom 2048 a 6-inch step is
  // 192/2048 ≈ 0.09 pixel. Framing needs spacing greater than thickness. Codes 10 and -3 are not
  // pattern codes, and a highlighted tile loses its lines.
  const Case cases[] = {
      {PatternBox(spSiding6, 0, 0, 96 * 32, 48 * 32), 2048, false, "step below a pixel"},
      {PatternBox(spFraming, 0, 0, 96 * 32, 48 * 32, 1, {0, 2}), 32, false, "spacing 0"},
      {PatternBox(spFraming, 0, 0, 96 * 32, 48 * 32, 1, {2, 2}), 32, false, "spacing not above thickness"},
      {PatternBox(10, 0, 0, 96 * 32, 48 * 32), 32, false, "code 10"},
      {PatternBox(-3, 0, 0, 96 * 32, 48 * 32), 32, false, "code -3"},
      {PatternBox(spTile6, 0, 0, 96 * 32, 48 * 32), 32, true, "highlighted tile"},
  };
  for (const Case& c : cases) {
    const auto drawn = Drawn(c.rec, AtZoom(c.zoom), c.highlight);
    ASSERT_EQ(drawn.size(), 1u) << c.why;
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polygon) << c.why;
  }
}

TEST(PatternRectangleDrawing, HugeElementsDrawOnlyTheirVisiblePart) {
  // The corners sit near the int32 limits. At zoom 1 that is about two thousand million pixels
  // across, and drawing it all would record an enormous number of lines.
  const TPlnRec rec = PatternBox(spTile6, -2000000000, -2000000000, 2100000000, 2100000000);
  const auto drawn = Drawn(rec, AtZoom(1));
  // 6-inch tile at zoom 1 is 192 pixels: a 1200-pixel page shows a handful of lines.
  EXPECT_LT(drawn.size(), 40u);
  EXPECT_GT(drawn.size(), 2u);
}

// --- pattern polygon -----------------------------------------------------------

TPlnRec PatternPolygon(int32_t code, std::vector<TPoint32> points, int32_t direction = 1) {
  TPlnRec rec = AreaRecord(dtScaledFillPoly, 0, 0, std::move(points));
  rec.Fill.Index = code;
  rec.Fill.color = 0xCCFFFF;
  rec.ln.bkcolor = direction;
  // Framing for polygons goes in the point slot just past the largest vertex count, not in pts[4].
  rec.Points.pts[kMaxPatternPolygonPoints] = {16, 2};
  return rec;
}

TEST(PatternPolygonDrawing, ClipsToItselfLaysOutOverItsBoxAndOutlinesAgain) {
  // An L-shaped (concave) patio, 48 x 48 inches at one pixel an inch.
  const TPlnRec rec = PatternPolygon(
      spSiding6,
      {{0, 0}, {48 * 32, 0}, {48 * 32, 24 * 32}, {24 * 32, 24 * 32}, {24 * 32, 48 * 32}, {0, 48 * 32}});
  const auto drawn = Drawn(rec, AtZoom(32));
  // The expected order is fill polygon, clip to the same outline, pattern lines, RemoveClip, then
  // the outline drawn again with a clear brush so the lines do not cover it. The lines at 6 to 42
  // span the whole 48-pixel box, not just the L, because the clip trims them to the polygon.
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polygon);
  EXPECT_EQ(drawn[1].kind, PrimitiveKind::ClipPolygon);
  EXPECT_EQ(drawn[1].points, drawn[0].points);
  EXPECT_EQ(HorizontalLineYs(drawn), (std::vector<int>{6, 12, 18, 24, 30, 36, 42}));
  EXPECT_EQ(drawn[drawn.size() - 2].kind, PrimitiveKind::RemoveClip);
  EXPECT_EQ(drawn.back().kind, PrimitiveKind::Polygon);
  EXPECT_EQ(drawn.back().brush.style, bsClear);
}

TEST(PatternPolygonDrawing, MagnifiedViewsClipInLogicalPixelsToo) {
  const TPlnRec rec = PatternPolygon(spTile12, {{0, 0}, {4800, 0}, {4800, 4800}, {0, 4800}});
  // At zoom 4 the 4800-unit square is 1200 pixels wide, and ViewOrigin shifts the view by 300. The
  // clip keeps the drawn polygon's points and records a viewport origin of -300, -300.
  TRenderContext ctx = AtZoom(4);
  ctx.ViewOrigin = {300, 300};
  const auto drawn = Drawn(rec, ctx);
  const auto clips = OfKind(drawn, PrimitiveKind::ClipPolygon);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].points, drawn[0].points);
  EXPECT_EQ(clips[0].viewportOrigin, (PixelPoint{-300, -300}));
  // Lines only where the magnified view shows the polygon (logical 300 … 1500).
  for (const int y : HorizontalLineYs(drawn)) {
    EXPECT_GE(y, 296);
  }
}

TEST(PatternPolygonDrawing, FramingPairsAndTheThirtyThirdPointIsTheFraming) {
  TPlnRec rec = PatternPolygon(spFraming, {{0, 0}, {40 * 32, 0}, {40 * 32, 30 * 32}, {0, 30 * 32}}, 1);
  const auto drawn = Drawn(rec, AtZoom(32));
  EXPECT_EQ(HorizontalLineYs(drawn), (std::vector<int>{0, 2, 18, 20, 27}));
  // A stored count of 33 draws 32 vertices: pts[32] holds spacing and thickness.
  TPlnRec many = rec;
  for (int i = 0; i < kMaxPatternPolygonPoints; ++i) {
    many.Points.pts[i] = {i % 2 == 0 ? 0 : 1280, i * 30};
  }
  // A stored count of 33 is one more than the vertices a pattern polygon may use.
  many.Points.numpts = 33;
  const auto polygons = OfKind(Drawn(many, AtZoom(32)), PrimitiveKind::Polygon);
  ASSERT_FALSE(polygons.empty());
  EXPECT_EQ(polygons[0].points.size(), 32u);
}

// --- builders --------------------------------------------------------------------

TPlnRec Built(int task, std::shared_ptr<const TElementBuilder> builder, std::vector<TPoint32> points,
              bool ctrl, int32_t brushColor = 0x00AA00) {
  // With more than two points the whole list is passed; otherwise only anchor and end. ctrl stands
  // for the Ctrl key at the finishing click. Any index but 0 fails the test, and a blank record is
  // returned so the caller's checks still run.
  TRecs plan;
  TElementBuilders builders;
  builders.Register(task, std::move(builder));
  TAddRequest request;
  request.type = task;
  request.input.anchor = points.front();
  request.input.end = points.back();
  if (points.size() > 2) {
    request.input.points = points;
  }
  request.input.view.zoom = 32;
  request.input.ctrl = ctrl;
  request.pen = TPenState{1, 0, 0x123456};
  request.brushColor = brushColor;
  const int index = AddElementFromTool(plan, builders, request);
  EXPECT_EQ(index, 0);
  return index == 0 ? plan.At(0).Rec : BlankRecord();
}

TEST(FillBuilders, FilledPolygonTakesTheChoiceCtrlAndHiddenOutline) {
  const std::vector<TPoint32> triangle = {{10, 10}, {50, 10}, {10, 40}};
  // The fields are code, colour and hidden outline. Code 0 takes the choice's colour, while other
  // codes take the request's brush colour.
  TFillChoice choice{0, 0x0000FF, false};
  auto builder = std::make_shared<TFilledPolygonBuilder>([&choice] { return choice; });
  TPlnRec rec = Built(dtFillPoly, builder, triangle, false);
  EXPECT_EQ(rec.Task, dtFillPoly);
  EXPECT_EQ(rec.PointCount(), 3);
  EXPECT_EQ(rec.Fill.Index, 0);
  EXPECT_EQ(rec.Fill.color, 0x0000FF);
  EXPECT_EQ(rec.ln.color, 0x123456);
  EXPECT_NE(rec.ln.bkcolor, kHiddenFillOutline);

  choice = {100, 0x0000FF, true};
  rec = Built(dtFillPoly, builder, triangle, true);
  EXPECT_EQ(rec.Fill.Index, 100);
  EXPECT_EQ(rec.Fill.color, 0x00AA00);  // the brush colour for codes other than 0
  EXPECT_EQ(rec.ln.color, 0xFFFFFF);    // Ctrl at the finishing click
  EXPECT_EQ(rec.ln.bkcolor, kHiddenFillOutline);
}

TEST(FillBuilders, PatternRectangleKeepsFramingInPointFourAndCtrlMakes24Of16) {
  // The fields are code, fill colour, line colour, direction, spacing and thickness. Pixel input
  // (40,30) to (10,10) at zoom 32 is stored from the low corner (320,320), with the far corner as
  // offset (30 × 32, 20 × 32) = (960,640).
  TPatternSpec spec{spSiding8, 0x00FFFF, 0x0000FF, 2, 16, 2};
  auto builder = std::make_shared<TPatternRectangleBuilder>([&spec] { return spec; });
  TPlnRec rec = Built(dtFraming, builder, {{40, 30}, {10, 10}}, false);
  EXPECT_EQ(rec.BegPt, (TPoint32{320, 320}));
  EXPECT_EQ(rec.Pt(2), (TPoint32{960, 640}));
  EXPECT_EQ(rec.Pt(4), (TPoint32{16, 2}));
  EXPECT_EQ(rec.Fill.Index, spSiding8);
  EXPECT_EQ(rec.Fill.color, 0x00FFFF);
  EXPECT_EQ(rec.ln.color, 0x0000FF);
  EXPECT_EQ(rec.ln.bkcolor, 2);
  // Ctrl stores spacing 24 when the setting is 16 but leaves 12 as 12. The setting held in spec is
  // not changed either way.
  EXPECT_EQ(Built(dtFraming, builder, {{10, 10}, {40, 30}}, true).Pt(4), (TPoint32{24, 2}));
  EXPECT_EQ(spec.FrameSpacing, 16);  // the setting itself is kept
  spec.FrameSpacing = 12;
  EXPECT_EQ(Built(dtFraming, builder, {{10, 10}, {40, 30}}, true).Pt(4), (TPoint32{12, 2}));
}

TEST(FillBuilders, PatternPolygonKeepsSpacingAndThicknessAtBytes314And318) {
  TPatternSpec spec{spFraming, 0x00FFFF, 0, 0, 16, 3};
  auto builder = std::make_shared<TPatternPolygonBuilder>([&spec] { return spec; });
  std::vector<TPoint32> points;
  // 33 clicked points; the record keeps only 32 of them.
  for (int i = 0; i < 33; ++i) {
    points.push_back({10 + i, i % 2 == 0 ? 10 : 60});
  }
  const TPlnRec rec = Built(dtScaledFillPoly, builder, points, true);
  EXPECT_EQ(rec.Points.numpts, 32);
  // Reading the raw bytes checks the record's memory layout, so any change to the TPlnRec field
  // order or sizes shows up here. Ctrl turned the spacing of 16 into 24 here as well.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&rec);
  int32_t spacing = 0;
  int32_t thickness = 0;
  std::memcpy(&spacing, bytes + 314, 4);
  std::memcpy(&thickness, bytes + 318, 4);
  EXPECT_EQ(spacing, 24);
  EXPECT_EQ(thickness, 3);
  EXPECT_EQ(PatternFraming(rec), (TPoint32{24, 3}));
}

}  // namespace
}  // namespace plandera
