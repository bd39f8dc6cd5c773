/*
 * Tests walls from building to drawing. The builder turns two clicked points into a wall record,
 * and TWallSpec supplies a signed thickness. Framing positions place studs along the wall, and the
 * geometry helpers test parallel directions, project points onto lines and find dimension ends
 * between two walls. The drawer outputs the outline polygon with its fill pattern, the studs and a
 * centre line. Records keep the relative corners in Pt(0) to Pt(3), the stud spacing and frame
 * thickness in Pt(4), and the signed thickness in setting units in Pt(5).X.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "core/elements/AddElement.h"
#include "core/elements/Wall.h"
#include "core/elements/WallBuilder.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

// A wall record as the builder makes it from two bitmap points at a zoom.
TPlnRec BuiltWall(TPoint32 a, TPoint32 b, int zoom, const TWallSpec& spec, bool ctrl = false) {
  // Adds one wall to a fresh plan through AddElementFromTool, the path the tool uses. A flipped
  // spec takes effect through Flip on the pending walls. The pen set here is checked later as the
  // drawing pen.
  TRecs plan;
  TElementBuilders builders;
  auto walls = std::make_shared<TNewWalls>([spec] { return spec; });
  if (spec.Flipped) {
    walls->Flip();
  }
  builders.Register(dtWall, std::make_shared<TWallBuilder>(walls));
  TAddRequest request;
  request.type = dtWall;
  request.input.anchor = a;
  request.input.end = b;
  request.input.view.zoom = zoom;
  request.input.ctrl = ctrl;
  request.pen = TPenState{3, 1, 0x123456};
  const int index = AddElementFromTool(plan, builders, request);
  EXPECT_EQ(index, 0);
  return index == 0 ? plan.At(0).Rec : BlankRecord();
}

TEST(WallBuilding, CornersAreQuantisedToTheZoomAndTheWallLiesRightOfItsLine) {
  struct Case {
    const char* name;
    TPoint32 a, b;
    int zoom;
    int32_t unitsPerInch;
    int thickness;
    bool flipped;
    TPoint32 pt1, pt2, pt3;
  };
  const Case cases[] = {
      // 32 / 4 × 6 = 48 px: left to right lies below the line (y grows downward).
      {"left to right, zoom 4", {10, 20}, {110, 20}, 4, 32, 6, false, {400, 0}, {400, 192}, {0, 192}},
      {"right to left lies above", {110, 20}, {10, 20}, 4, 32, 6, false, {-400, 0}, {-400, -192}, {0, -192}},
      // 32 / 32 × 6 = 6 px at the default zoom; top to bottom lies to the left on the screen.
      {"top to bottom, zoom 32", {50, 10}, {50, 60}, 32, 32, 6, false, {0, 1600}, {-192, 1600}, {-192, 0}},
      {"flipped side", {10, 20}, {110, 20}, 32, 32, 6, true, {3200, 0}, {3200, -192}, {0, -192}},
      // metric: 25 / 8 × 4 = 12.5 → 12 px (halves to even).
      {"metric", {0, 0}, {100, 0}, 8, 25, 4, false, {800, 0}, {800, 96}, {0, 96}},
      // slanted: 6 px at −45°.
      {"slanted", {0, 0}, {30, 30}, 32, 32, 6, false, {960, 960}, {832, 1088}, {-128, 128}},
  };
  // Offsets are pixel offsets times the zoom (100 px × 4 = 400). The thickness is first rounded to
  // whole pixels: the metric case stores 12 px × 8 = 96. In the slanted case 6 px at −45° moves
  // 4.24, which rounds to 4 px each way, and 4 × 32 = 128.
  for (const Case& c : cases) {
    TWallSpec spec;
    spec.UnitsPerInch = c.unitsPerInch;
    spec.Thickness = c.thickness;
    spec.Flipped = c.flipped;
    const TPlnRec rec = BuiltWall(c.a, c.b, c.zoom, spec);
    EXPECT_EQ(rec.Task, dtWall) << c.name;
    EXPECT_EQ(rec.Pt(0), (TPoint32{0, 0})) << c.name;
    EXPECT_EQ(rec.Pt(1), c.pt1) << c.name;
    EXPECT_EQ(rec.Pt(2), c.pt2) << c.name;
    EXPECT_EQ(rec.Pt(3), c.pt3) << c.name;
    EXPECT_EQ(rec.Points.numpts, 4) << c.name;
    EXPECT_EQ(rec.Pt(5).X, c.flipped ? -c.thickness : c.thickness) << c.name;
  }
}

TEST(WallBuilding, SettingsColoursCtrlSpacingAndSolidOutlines) {
  TWallSpec spec;
  spec.FillColor = 0x00AA00;
  spec.PenColor = 9;
  spec.Style = 2;
  spec.FrameSpacing = 16;
  spec.FrameThickness = 3;
  TPlnRec rec = BuiltWall({0, 0}, {50, 0}, 32, spec);
  EXPECT_EQ(rec.Fill.color, 0x00AA00);
  EXPECT_EQ(rec.Fill.Index, 2);
  EXPECT_EQ(rec.ln.color, 9);
  // Pt(4) stores the spacing 16 and the frame thickness 3.
  EXPECT_EQ(rec.Pt(4), (TPoint32{16, 3}));
  EXPECT_EQ(rec.ln.width, 3);  // the drawing pen
  EXPECT_EQ(rec.ln.Style, 1);

  EXPECT_EQ(BuiltWall({0, 0}, {50, 0}, 32, spec, true).Pt(4).X, 24);  // Ctrl with 16
  spec.FrameSpacing = 24;
  EXPECT_EQ(BuiltWall({0, 0}, {50, 0}, 32, spec, true).Pt(4).X, 24);
  // In these cases Ctrl changes only a spacing of 16, which becomes 24.
  spec.FrameSpacing = 12;
  EXPECT_EQ(BuiltWall({0, 0}, {50, 0}, 32, spec, true).Pt(4).X, 12);

  // Solid outlines replace the drawing pen's width 3 and style 1 with width 1 and style 0.
  spec.SolidOutlines = true;
  rec = BuiltWall({0, 0}, {50, 0}, 32, spec);
  EXPECT_EQ(rec.ln.width, 1);
  EXPECT_EQ(rec.ln.Style, 0);
}

// A stored 0 counts as 1 and −5 as 5; in these cases the sign comes only from Flipped.
TEST(WallBuilding, ThicknessIsAtLeastOneSettingUnit) {
  TWallSpec spec;
  for (const int stored : {0, -5, 1}) {
    spec.Thickness = stored;
    EXPECT_EQ(spec.SignedThickness(), stored == 0 ? 1 : std::abs(stored)) << stored;
  }
  spec.Flipped = true;
  spec.Thickness = 8;
  EXPECT_EQ(spec.SignedThickness(), -8);
}

TEST(WallFraming, PositionsAlongTheWall) {
  struct Case {
    const char* name;
    double length, spacing, frame, thickness, from, to;
    std::vector<double> expected;
  };
  const double all = 1e9;
  // The reference wall is 50 long with spacing 16, frame 2 and thickness 6. Studs come in pairs at
  // 16k and 16k + 2 after a first stud at 2, the far end 50 follows, and a last stud sits at 48.
  // The window 100 to 140 keeps the pairs at 112 and 128.
  const Case cases[] = {
      {"the reference wall", 50, 16, 2, 6, -all, all, {2, 16, 18, 32, 34, 48, 50, 48}},
      {"shorter than one bay", 10, 16, 2, 6, -all, all, {2, 8}},
      {"end stud one frame before the end", 20, 16, 2, 1, -all, all, {2, 16, 18, 18}},
      {"no end stud when the frame reaches the far corner", 34, 16, 2, 0, -all, all, {2, 16, 18, 32, 34}},
      {"negative frame counts as 0", 40, 16, -3, 6, -all, all, {0, 16, 16, 32, 32, 40}},
      {"sub-pixel spacing: outline only", 50, 0.5, 2, 6, -all, all, {}},
      {"zero spacing", 50, 0, 2, 6, -all, all, {}},
      {"only the visible part", 1000, 16, 2, 6, 100, 140, {112, 114, 128, 130}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FramingPositions(c.length, c.spacing, c.frame, c.thickness, c.from, c.to), c.expected)
        << c.name;
  }
}

// The wall spans 2^29 pixels, and studs every 32 px would give millions of lines. The time limit
// and the line count show that only the part on the surface is framed.
TEST(WallFraming, AHugeWallCostsOnlyItsVisiblePart) {
  const auto start = std::chrono::steady_clock::now();
  TPlnRec rec = BlankRecord();
  rec.Task = dtWall;
  rec.BegPt = {-(1 << 28), 100};
  rec.EndPt = {1 << 28, 100};
  rec.Points.pts[1] = {1 << 29, 0};
  rec.Points.pts[4] = {1, 1};  // 1 setting unit spacing: 32 px at zoom 1
  rec.Points.pts[5] = {6, 0};
  rec.Points.numpts = 4;
  rec.Fill.Index = 4;
  RecordingSurface surface;
  TRenderContext ctx;
  ctx.Drawers = &PlanElementDrawers();
  DrawElement(rec, surface, false, false, ctx);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 200);
  size_t lines = 0;
  for (const RecordedPrimitive& p : surface.primitives()) {
    lines += p.kind == PrimitiveKind::Line ? 1 : 0;
  }
  EXPECT_GT(lines, 40u);   // the studs across the visible 1200 px …
  EXPECT_LT(lines, 200u);  // … and no more
}

TEST(WallGeometry, ParallelDirections) {
  struct Case {
    double a1, a2;
    bool parallel;
  };
  // Directions are parallel when they lie less than 10° from each other or from each other's
  // opposite. So 0 and 185 are parallel but 0 and 190 are not, 170 and 355 differ by 5 from 180,
  // and 359 and 1 wrap around. A NaN angle is never parallel.
  const Case cases[] = {{0, 180, true}, {0, 185, true},    {0, 190, false},  {2, 355, true},
                        {2, 185, true}, {90, 99.99, true}, {90, 100, false}, {45, 225, true},
                        {359, 1, true}, {0, 90, false},    {10, 350, false}, {170, 355, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(DirectionsParallel(c.a1, c.a2), c.parallel) << c.a1 << " " << c.a2;
    EXPECT_EQ(DirectionsParallel(c.a2, c.a1), c.parallel) << c.a2 << " " << c.a1;
  }
  EXPECT_FALSE(DirectionsParallel(NAN, 0));
}

TEST(WallGeometry, FeetByProjection) {
  struct Case {
    TPoint32 p, a, b, foot;
  };
  // The foot is the perpendicular projection of p, rounded to whole units. A line of no length
  // gives a. The far-out case needs values past the int range without overflowing.
  const Case cases[] = {
      {{5, 7}, {0, 0}, {10, 0}, {5, 0}},                                      // level
      {{5, 7}, {3, 0}, {3, 100}, {3, 7}},                                     // plumb
      {{0, 10}, {0, 0}, {10, 10}, {5, 5}},                                    // slanted
      {{7, 7}, {4, 4}, {4, 4}, {4, 4}},                                       // no length
      {{100, 5}, {0, 0}, {1, 1000000}, {0, 5}},                               // nearly plumb keeps precision
      {{2000000000, 0}, {-2000000000, 9}, {2000000000, 9}, {2000000000, 9}},  // far out, no overflow
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FootOnLine(c.p, c.a, c.b), c.foot);
  }
}

// A stored wall from a to b with a thickness offset o (plan units) and a signed thickness.
TPlnRec WallRecord(TPoint32 a, TPoint32 b, TPoint32 o, int thickness = 6) {
  // Pt(1) is b − a, Pt(2) adds the offset o to it, and Pt(3) is o, so the far face runs parallel
  // to the line.
  TPlnRec rec = BlankRecord();
  rec.Task = dtWall;
  rec.BegPt = a;
  rec.EndPt = b;
  rec.Points.pts[1] = {b.X - a.X, b.Y - a.Y};
  rec.Points.pts[2] = {b.X - a.X + o.X, b.Y - a.Y + o.Y};
  rec.Points.pts[3] = o;
  rec.Points.pts[5] = {thickness, 0};
  rec.Points.numpts = 4;
  return rec;
}

TEST(WallGeometry, InsideOutsideAndCentreDimensions) {
  struct Case {
    const char* name;
    TPlnRec w1, w2;
    TPoint32 click;
    TWallLine inside, outside, centre;
  };
  // Two level walls 6 thick, 100 apart; drawn both ways and on both sides.
  const TPlnRec below0 = WallRecord({0, 0}, {1000, 0}, {0, 6});
  const TPlnRec above100 = WallRecord({1000, 100}, {0, 100}, {0, -6});
  const TPlnRec below100 = WallRecord({0, 100}, {1000, 100}, {0, 6});
  const TPlnRec negative100 =
      WallRecord({1000, 100}, {0, 100}, {0, 6}, -6);  // drawn right to left, left side
  // Two plumb walls.
  const TPlnRec left = WallRecord({0, 0}, {0, 500}, {-8, 0});
  const TPlnRec right = WallRecord({200, 500}, {200, 0}, {8, 0});
  // Two slanted walls at 45°, 10 apart across.
  const TPlnRec s1 = WallRecord({0, 0}, {100, 100}, {4, -4});
  const TPlnRec s2 = WallRecord({0, 20}, {100, 120}, {-4, 4});
  // Inside measures between the faces that face each other, outside between the faces turned away
  // from each other, and centre between the midlines, each at the click's projection. Facing walls
  // spanning y 0 to 6 and 94 to 100 give 6 to 94, 0 to 100 and 3 to 97. The negative-thickness
  // wall gives the same ends as below100, which has the same offset.
  const Case cases[] = {
      {"level, facing faces",
       below0,
       above100,
       {500, 50},
       {{500, 6}, {500, 94}},
       {{500, 0}, {500, 100}},
       {{500, 3}, {500, 97}}},
      {"level, same side",
       below0,
       below100,
       {300, 50},
       {{300, 6}, {300, 100}},
       {{300, 0}, {300, 106}},
       {{300, 3}, {300, 103}}},
      {"level, negative thickness",
       below0,
       negative100,
       {300, 50},
       {{300, 6}, {300, 100}},
       {{300, 0}, {300, 106}},
       {{300, 3}, {300, 103}}},
      {"plumb",
       left,
       right,
       {100, 250},
       {{0, 250}, {200, 250}},
       {{-8, 250}, {208, 250}},
       {{-4, 250}, {204, 250}}},
      {"slanted", s1, s2, {50, 50}, {{50, 50}, {40, 60}}, {{54, 46}, {36, 64}}, {{52, 48}, {38, 62}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WallDimensionEnds(c.w1, c.w2, TWallDimKind::Inside, c.click), c.inside) << c.name;
    EXPECT_EQ(WallDimensionEnds(c.w1, c.w2, TWallDimKind::Outside, c.click), c.outside) << c.name;
    EXPECT_EQ(WallDimensionEnds(c.w1, c.w2, TWallDimKind::CenterToCenter, c.click), c.centre) << c.name;
  }
}

// --- drawing -----------------------------------------------------------------------------------

std::vector<RecordedPrimitive> Draw(TPlnRec rec, TRenderContext& ctx, bool highlight = false,
                                    bool rubber = false) {
  // The surface starts with a solid black copy pen, so any other pen in the output was chosen by
  // the wall drawer.
  RecordingSurface surface;
  surface.SetPen(SurfacePen{kBlack, 1, psSolid, pmCopy});
  ctx.Drawers = &PlanElementDrawers();
  DrawElement(rec, surface, highlight, rubber, ctx);
  return surface.primitives();
}

// This wall is 50 × 6 pixels at zoom 32, with spacing 16 and frame 2 in Pt(4), matching the
// reference framing wall.
TPlnRec PatternWall(int fillIndex, int32_t fill = 0x0000FF, int32_t pen = 0x00FF00) {
  TPlnRec rec = WallRecord({0, 0}, {1600, 0}, {0, 192});  // 50 px long at zoom 32, thickness 6 px
  rec.Points.pts[4] = {16, 2};
  rec.Fill.Index = fillIndex;
  rec.Fill.color = fill;
  rec.ln.color = pen;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  return rec;
}

// The far corners lie where the wall's direction turned by −90° puts them, rounded as the
// trigonometric functions of that angle round them: every direction of a ring of walls, many
// thicknesses (odd halves included), walls of no length and far-off, huge ones.
TEST(WallDrawing, PolygonCornersFollowTheTurnedDirection) {
  auto expected = [](PixelPoint a, PixelPoint b, double d) {
    // Takes the direction with y turned upward and then turns it by −90°. nearbyint rounds the
    // offsets half to even under the default rounding mode, and the moved corners are clamped into
    // the int range.
    const double radians = std::atan2(-(static_cast<double>(b.y) - a.y), static_cast<double>(b.x) - a.x) -
                           std::numbers::pi / 2.0;
    const double ox = std::nearbyint(d * std::cos(radians));
    const double oy = std::nearbyint(-d * std::sin(radians));
    auto moved = [&](PixelPoint p) {
      return PixelPoint{ClampToInt(std::llround(std::clamp(p.x + ox, -4e18, 4e18))),
                        ClampToInt(std::llround(std::clamp(p.y + oy, -4e18, 4e18)))};
    };
    return std::array<PixelPoint, 4>{a, b, moved(b), moved(a)};
  };
  int checked = 0;
  // Three start points, one of them near the int limits, times 720 half-degree directions, five
  // lengths and eight thicknesses give 86,400 checks.
  for (const PixelPoint a : {PixelPoint{0, 0}, PixelPoint{613, 287}, PixelPoint{-2000000000, 1999999000}}) {
    for (int step = 0; step < 720; ++step) {
      const double angle = step * std::numbers::pi / 360.0;
      for (const double length : {0.0, 3.0, 47.0, 1e5, 1e9}) {
        const PixelPoint b{ClampToInt(std::llround(a.x + length * std::cos(angle))),
                           ClampToInt(std::llround(a.y - length * std::sin(angle)))};
        for (const double d : {1.0, 5.0, 6.0, 12.0, -7.0, 250.0, 3e6, 3e9}) {
          ASSERT_EQ(WallPolygon(a, b, d), expected(a, b, d))
              << "from " << a.x << "," << a.y << " to " << b.x << "," << b.y << " thickness " << d;
          ++checked;
        }
      }
    }
  }
  // Level and plumb walls of odd thickness: the move is exact, no half pixel to round.
  EXPECT_EQ(WallPolygon({10, 10}, {50, 10}, 5)[2], (PixelPoint{50, 15}));
  EXPECT_EQ(WallPolygon({10, 10}, {10, 50}, 5)[2], (PixelPoint{5, 50}));
  EXPECT_GT(checked, 80000);
}

TEST(WallDrawing, PatternsPensAndColours) {
  struct Case {
    int fillIndex;
    TBrushStyle brush;
  };
  // Index 1 is solid, 2 and 3 are the two diagonals and 5 is the cross. Index 4 is framing, drawn
  // with a clear brush plus stud lines, and 0, −1 and 99 are clear.
  const Case cases[] = {{1, bsSolid}, {2, bsFDiagonal}, {3, bsBDiagonal}, {5, bsDiagCross},
                        {4, bsClear}, {0, bsClear},     {-1, bsClear},    {99, bsClear}};
  TRenderContext ctx;
  ctx.Zoom = 32;
  for (const Case& c : cases) {
    const auto drawn = Draw(PatternWall(c.fillIndex), ctx);
    ASSERT_FALSE(drawn.empty());
    const RecordedPrimitive& polygon = drawn.front();
    EXPECT_EQ(polygon.kind, PrimitiveKind::Polygon);
    EXPECT_EQ(polygon.brush.style, c.brush) << c.fillIndex;
    EXPECT_EQ(polygon.brush.color, 0x0000FFu);
    EXPECT_EQ(polygon.backgroundColor, kWhite);
    EXPECT_EQ(polygon.backgroundMode, bkOpaque);
    EXPECT_EQ(polygon.pen.color, 0x00FF00u);
    EXPECT_EQ(polygon.points, (std::vector<PixelPoint>{{0, 0}, {50, 0}, {50, 6}, {0, 6}}));
    EXPECT_EQ(drawn.size(), c.fillIndex == 4 ? 9u : 1u) << c.fillIndex;  // the studs of the reference wall
  }
  // Rubber flag: still copy. Highlight: fuchsia outline.
  EXPECT_EQ(Draw(PatternWall(1), ctx, false, true).front().pen.mode, pmCopy);
  EXPECT_EQ(Draw(PatternWall(1), ctx, true).front().pen.color, kHighlightColor);
  // Black and white: outline black, a coloured fill black, a white fill stays white.
  ctx.BlackAndWhite = true;
  const auto bw = Draw(PatternWall(4), ctx);
  EXPECT_EQ(bw.front().pen.color, kBlack);
  EXPECT_EQ(bw.front().brush.color, kBlack);
  EXPECT_EQ(bw.back().pen.color, kBlack);  // studs in the fill colour
  // In black and white, both 0xFFFFFF and 15 draw as a white fill.
  EXPECT_EQ(Draw(PatternWall(2, 0xFFFFFF), ctx).front().brush.color, kWhite);
  EXPECT_EQ(Draw(PatternWall(2, 15), ctx).front().brush.color, kWhite);
}

TEST(WallDrawing, FramingStudsAtTheReferencePositions) {
  TRenderContext ctx;
  ctx.Zoom = 32;
  const auto drawn = Draw(PatternWall(4, 0x0000FF), ctx);
  std::vector<int> xs;
  for (size_t i = 1; i < drawn.size(); ++i) {
    ASSERT_EQ(drawn[i].kind, PrimitiveKind::Line);
    EXPECT_EQ(drawn[i].pen.color, 0x0000FFu);
    EXPECT_EQ(drawn[i].points[0].y, 0);
    EXPECT_EQ(drawn[i].points[1].y, 6);
    xs.push_back(drawn[i].points[0].x);
  }
  // At zoom 32 with 32 units per inch one setting unit is one pixel, so the x positions equal the
  // reference framing positions.
  EXPECT_EQ(xs, (std::vector<int>{2, 16, 18, 32, 34, 48, 50, 48}));
  // At a coarse zoom the spacing falls below a pixel: the outline alone.
  ctx.Zoom = 1024;
  // At zoom 1024, 16 units × 32 / 1024 = 0.5 px.
  EXPECT_EQ(Draw(PatternWall(4), ctx).size(), 1u);
}

TEST(WallDrawing, CentreReferenceLine) {
  struct Case {
    int setting;
    bool printing;
    int thicknessUnits;
    bool drawn;
  };
  // In these cases setting 0 never draws the centre line and setting 1 always does. Setting 2
  // draws it only on screen and only for walls thicker than 2 units.
  const Case cases[] = {{0, false, 6, false}, {1, false, 6, true},  {1, true, 6, true},  {2, false, 6, true},
                        {2, true, 6, false},  {2, false, 2, false}, {2, false, 3, true}, {1, false, 2, true}};
  for (const Case& c : cases) {
    TRenderContext ctx;
    ctx.Zoom = 32;
    ctx.WallCenterLine = c.setting;
    ctx.Printing = c.printing;
    ctx.BlackAndWhite = true;  // the lime line stays lime
    TPlnRec rec = PatternWall(1);
    rec.Points.pts[5].X = c.thicknessUnits;
    const auto drawn = Draw(rec, ctx);
    const bool hasLime = drawn.size() == 2 && drawn[1].pen.color == 0x00FF00u;
    EXPECT_EQ(hasLime, c.drawn) << c.setting << " " << c.printing << " " << c.thicknessUnits;
    if (hasLime && !c.printing) {
      const int h = c.thicknessUnits / 2;  // e/2 truncated
      // The line runs from the end back to the start at half the thickness.
      EXPECT_EQ(drawn[1].points, (std::vector<PixelPoint>{{50, h}, {0, h}}));
    }
  }
}

TEST(WallDrawing, PrintFactorFollowsTheWallDirection) {
  TRenderContext ctx;
  ctx.Printing = true;
  ctx.PrintFactorX = 2.0f;
  ctx.PrintFactorY = 3.0f;
  // Level wall of 6 units (192 plan units): thickness 192 × 3.
  const auto level = Draw(WallRecord({0, 0}, {1000, 0}, {0, 192}), ctx);
  // x is multiplied by 2 and y by 3: the end 1000 becomes 2000, and the level wall's thickness
  // 192, which lies along y, becomes 576.
  EXPECT_EQ(level.front().points[2], (PixelPoint{2000, 576}));
  // Plumb wall: thickness × 2.
  const auto plumb = Draw(WallRecord({0, 0}, {0, 1000}, {-192, 0}), ctx);
  // The plumb wall's thickness lies along x, so −192 becomes −384 while the end 1000 becomes 3000.
  EXPECT_EQ(plumb.front().points[2], (PixelPoint{-384, 3000}));
}

// Extreme ints in every point, a point count of 255 and a print factor of 1e30 must neither
// overflow nor produce more than 5000 primitives.
TEST(WallDrawing, AbsurdRecordsDrawWithoutOverflow) {
  TRenderContext ctx;
  ctx.Drawers = &PlanElementDrawers();
  const int32_t big = std::numeric_limits<int32_t>::max();
  const int32_t small = std::numeric_limits<int32_t>::min();
  for (const int32_t v : {big, small, 0, -1}) {
    // The negation of INT_MIN does not exist in int32_t, so the minimum is paired with the
    // maximum.
    const int32_t opposite = v == small ? big : -v;
    TPlnRec rec = BlankRecord();
    rec.Task = dtWall;
    rec.BegPt = {v, v};
    rec.EndPt = {opposite, 3};
    rec.Points.pts[1] = {v, opposite};
    rec.Points.pts[4] = {v, v};
    rec.Points.pts[5] = {v, v};
    rec.Points.numpts = 255;
    rec.Fill.Index = 4;
    for (const bool printing : {false, true}) {
      ctx.Printing = printing;
      ctx.PrintFactorX = 1e30f;
      RecordingSurface surface;
      DrawElement(rec, surface, false, false, ctx);
      EXPECT_LT(surface.primitives().size(), 5000u);
    }
  }
}

}  // namespace
}  // namespace plandera
