/*
 * Unit tests for door and window elements: the swing arithmetic from two whole-degree angles,
 * building doors through the common add path, door width, label text and placement, window corner
 * generation, and drawing through a recording surface. Each helper (BuiltDoor, BuiltWindow,
 * LevelDoor, StoredWindow) produces a TPlnRec whose points are stored relative to BegPt. The
 * drawing tests pass that record to DrawElement with a TRenderContext and compare the recorded
 * primitives in order. Draw installs PlanElementDrawers on the context before each call, so the
 * context must be passed by reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/elements/AddElement.h"
#include "core/elements/Door.h"
#include "core/elements/DoorBuilder.h"
#include "core/elements/DoorDrawing.h"
#include "core/elements/DoorLabel.h"
#include "core/elements/WallDrawing.h"
#include "core/elements/Window.h"
#include "core/elements/WindowBuilder.h"
#include "core/elements/WindowDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

// --- opening side ------------------------------------------------------------------------------

TEST(DoorSwing, OpeningSideAndSweepByQuadrant) {
  // c is the door-line angle and a the direction-point angle; the other fields are the TDoorSwing
  // expected back.
  struct Case {
    int c, a;
    bool latchFirst;
    int perpendicular, start, sweep;
  };
  // The rows show how a chosen side is derived: when latchFirst, perpendicular is c + 90, start is
  // c and sweep is a − c, so {0, 90} gives 90, 0, 90; otherwise perpendicular is c + 270, start is
  // a and sweep is c − a, so {45, 300} gives 315, 300, 105, all taken mod 360.
  const Case cases[] = {
      // c from 0 up to 180: latch to direction when c ≤ a ≤ c + 180.
      {0, 90, true, 90, 0, 90},
      {0, 0, true, 90, 0, 0},
      {0, 180, true, 90, 0, 180},
      {0, 270, false, 270, 270, 90},
      {45, 225, true, 135, 45, 180},
      {45, 300, false, 315, 300, 105},
      {45, 44, false, 315, 44, 1},
      {90, 90, true, 180, 90, 0},
      {90, 270, true, 180, 90, 180},
      {90, 0, false, 0, 0, 90},
      {135, 200, true, 225, 135, 65},
      {135, 100, false, 45, 100, 35},
      // c from 180: direction to latch when c − 180 < a < c.
      {180, 180, true, 270, 180, 0},
      {180, 0, true, 270, 180, 180},
      {180, 90, false, 90, 90, 90},
      {180, 1, false, 90, 1, 179},
      {270, 270, true, 0, 270, 0},
      {270, 90, true, 0, 270, 180},
      {270, 180, false, 180, 180, 90},
      {270, 91, false, 180, 91, 179},
      {315, 45, true, 45, 315, 90},
      {315, 200, false, 225, 200, 115},
      {359, 0, true, 89, 359, 1},
      {359, 358, false, 269, 358, 1},
  };
  for (const Case& t : cases) {
    const TDoorSwing swing = DoorSwing(t.c, t.a);
    // Streaming c and a identifies the failing row, since a loop of EXPECTs otherwise reports only
    // the line.
    EXPECT_EQ(swing, (TDoorSwing{t.latchFirst, t.perpendicular, t.start, t.sweep})) << t.c << " " << t.a;
  }
}

TEST(DoorSwing, DirectionsAreWholeDegreesFromZeroTo359) {
  struct Case {
    TPoint32 a, b;
    int degrees;
  };
  // Y grows downward, so (0, −100) is 90°. (1000, 7) is about −0.4°, i.e. 359.6°, which must wrap
  // to 0. (1000, 9) is about 359.48°, which rounds to 359. Coincident points give 0.
  const Case cases[] = {
      {{0, 0}, {100, 0}, 0},     {{0, 0}, {0, -100}, 90}, {{0, 0}, {-100, 0}, 180}, {{0, 0}, {0, 100}, 270},
      {{0, 0}, {100, -100}, 45}, {{0, 0}, {1000, 7}, 0},  // 359.6° rounds to 0, not 360
      {{0, 0}, {1000, 9}, 359},  {{5, 5}, {5, 5}, 0},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(WholeDegreeDirection(t.a, t.b), t.degrees) << t.b.X << "," << t.b.Y;
  }
}

// --- building ----------------------------------------------------------------------------------

// A door built through the common add path from three bitmap points at zoom 1.
TPlnRec BuiltDoor(TPoint32 hinge, TPoint32 latch, TPoint32 direction, TDoorSpec spec, bool ctrl) {
  // A fresh plan and builder table per call, so each door is the only element added.
  TRecs plan;
  TElementBuilders builders;
  // The lambda hands the builder a copy of spec, so each call's settings reach TDoorBuilder.
  builders.Register(dtDoor, std::make_shared<TDoorBuilder>([spec] { return spec; }));
  TAddRequest request;
  request.type = dtDoor;
  request.input.anchor = hinge;
  request.input.end = latch;
  request.input.points = {hinge, latch, direction};
  request.input.ctrl = ctrl;
  // Width 3 and style 1 are the values ThinLinesOrTheCurrentPen expects back when the spec does
  // not ask for thin lines.
  request.pen = TPenState{3, 1, 0x123456};
  EXPECT_EQ(AddElementFromTool(plan, builders, request), 0);
  // A blank record is returned instead of indexing when the add did not yield exactly one element,
  // so later EXPECTs fail rather than crash.
  return plan.Count() == 1 ? plan.At(0).Rec : BlankRecord();
}

TEST(DoorBuilding, NinetyDegreeDoorsTurnTheDirectionPointUnlessCtrlIsHeld) {
  // A 36-unit door along +x; the direction clicked at 30° above it (y grows downward).
  const TPoint32 hinge{100, 200};
  const TPoint32 latch{136, 200};
  // Relative to the hinge this is (26, −15), about 30° above the door line.
  const TPoint32 clicked{126, 185};
  struct Case {
    const char* name;
    bool rightAngle;
    bool ctrl;
    TPoint32 pt2;
  };
  const Case cases[] = {
      {"90 degrees: the leaf at right angles, on the clicked side", true, false, {0, -36}},
      {"90 degrees with Ctrl: where clicked", true, true, {26, -15}},
      {"where clicked", false, false, {26, -15}},
      {"where clicked, Ctrl changes nothing", false, true, {26, -15}},
  };
  for (const Case& t : cases) {
    // The first TDoorSpec field selects thin lines and the second the right-angle leaf, as
    // ThinLinesOrTheCurrentPen shows.
    const TPlnRec door = BuiltDoor(hinge, latch, clicked, TDoorSpec{true, t.rightAngle}, t.ctrl);
    EXPECT_EQ(door.Task, dtDoor) << t.name;
    EXPECT_EQ(door.BegPt, hinge) << t.name;
    EXPECT_EQ(door.EndPt, latch) << t.name;
    // Point 0 is the hinge itself and point 1 the latch minus the hinge, so the door width is the
    // length of point 1.
    EXPECT_EQ(door.Pt(0), (TPoint32{0, 0})) << t.name;
    EXPECT_EQ(door.Pt(1), (TPoint32{36, 0})) << t.name;
    EXPECT_EQ(door.Pt(2), t.pt2) << t.name;
    EXPECT_EQ(door.Points.numpts, 3) << t.name;
  }
  // Clicked below the door, it opens downward; a slanted door turns by its own angle.
  EXPECT_EQ(BuiltDoor(hinge, latch, {120, 230}, TDoorSpec{}, false).Pt(2), (TPoint32{0, 36}));
  // The door vector (30, −40) has length 50; turned by 90° toward the click it becomes (−40, −30),
  // still 50 long.
  EXPECT_EQ(BuiltDoor({0, 0}, {30, -40}, {-10, -40}, TDoorSpec{}, false).Pt(2), (TPoint32{-40, -30}));
}

TEST(DoorBuilding, ThinLinesOrTheCurrentPen) {
  // A thin door keeps the pen colour 0x123456 but forces width 1 and style 0.
  const TPlnRec thin = BuiltDoor({0, 0}, {36, 0}, {0, -36}, TDoorSpec{true, true}, false);
  EXPECT_EQ(thin.ln.width, 1);
  EXPECT_EQ(thin.ln.Style, 0);
  EXPECT_EQ(thin.ln.color, 0x123456);
  const TPlnRec current = BuiltDoor({0, 0}, {36, 0}, {0, -36}, TDoorSpec{false, true}, false);
  EXPECT_EQ(current.ln.width, 3);
  EXPECT_EQ(current.ln.Style, 1);
}

TEST(DoorGeometry, WidthAndSegments) {
  TPlnRec door = BlankRecord();
  door.Task = dtDoor;
  door.BegPt = {1000, 1000};
  door.Points.pts[1] = {1144, 0};
  door.Points.pts[2] = {0, -1144};
  door.Points.numpts = 3;
  // 1144 plan units is 35.75 inches at 32 units an inch.
  EXPECT_EQ(DoorWidth(door), 1144);
  const TDoorSegments segments = DoorSegments(door);
  // Both segments start at BegPt and end at BegPt plus point 1 (door line) or point 2 (leaf): 1000
  // − 1144 gives −144.
  EXPECT_EQ(segments.DoorLine, (TWallLine{{1000, 1000}, {2144, 1000}}));
  EXPECT_EQ(segments.Leaf, (TWallLine{{1000, 1000}, {1000, -144}}));
  door.Points.pts[1] = {300, -400};  // slanted: the rounded distance
  EXPECT_EQ(DoorWidth(door), 500);
  door.Points.pts[1] = {0, -7};  // plumb: exact
  EXPECT_EQ(DoorWidth(door), 7);
}

// --- label -------------------------------------------------------------------------------------

TEST(DoorLabel, UsaWidthsInEveryStyle) {
  struct Case {
    int64_t width;  // plan units, 32 an inch
    int style;
    bool convert;
    std::string text;
  };
  // 1152 units is 36 inches: style 0 is feet and inches, 1 whole inches, 2 decimal inches, 3
  // decimal feet. Converting gives 91.44 cm, padded to "091cm". 1144 units (35.75 inches) rounds
  // to 36 in styles 0 and 1 but not in 2 and 3. Under a foot, style 0 pads with a space.
  const Case cases[] = {
      {1152, 0, false, "3' 0\""},  {1152, 1, false, "36\""},   {1152, 2, false, "36.00\""},
      {1152, 3, false, "3.00'"},   {1152, 0, true, "091cm"},   {320, 0, false, " 10\""},
      {320, 1, false, "10\""},     {320, 2, false, "10.00\""}, {320, 3, false, "0.83'"},
      {320, 2, true, "025cm"},     {1144, 0, false, "3' 0\""}, {1144, 1, false, "36\""},
      {1144, 2, false, "35.75\""}, {1144, 3, false, "2.98'"},  {1144, 3, true, "091cm"},
      {1152, 9, false, "3' 0\""},   // an unknown style counts as feet and inches
      {4000, 0, false, "10' 5\""},  // 125 inches
  };
  for (const Case& t : cases) {
    TDoorWindowDisplay display;
    display.UsaStyle = static_cast<uint8_t>(t.style);
    display.ConvertDimensions = t.convert;
    EXPECT_EQ(DoorLabelText(DrawingMode::Usa, t.width, display), t.text) << t.width << " style " << t.style;
  }
}

TEST(DoorLabel, MetricWidthsInEveryStyle) {
  struct Case {
    int64_t width;  // millimetres
    int style;
    bool designations;
    bool convert;
    std::string text;
  };
  // Style 0 is padded whole millimetres, 1 centimetres with one decimal, 2 metres with two
  // decimals. Without designations the unit is dropped. Converting 900 mm gives 35.4 inches, shown
  // as "035\"".
  const Case cases[] = {
      {900, 0, true, false, "900mm"}, {900, 1, true, false, "90.0cm"}, {900, 2, true, false, "0.90m"},
      {900, 0, false, false, "900"},  {900, 1, false, false, "90.0"},  {900, 2, false, false, "0.90"},
      {900, 0, true, true, "035\""},  {80, 0, true, false, "080mm"},   {80, 1, true, false, "08.0cm"},
      {80, 2, true, false, "0.08m"},  {80, 0, false, false, "080"},    {80, 1, false, false, "08.0"},
      {80, 2, false, false, "0.08"},  {80, 2, true, true, "003\""},    {900, 7, true, false, "900mm"},
  };
  for (const Case& t : cases) {
    TDoorWindowDisplay display;
    display.MetricStyle = static_cast<uint8_t>(t.style);
    display.ShowMMDesignations = t.designations;
    display.ConvertDimensions = t.convert;
    EXPECT_EQ(DoorLabelText(DrawingMode::Metric, t.width, display), t.text)
        << t.width << " style " << t.style;
  }
}

TEST(DoorLabel, PlaceAndAngle) {
  // Hinge (100, 100), radius 100 (along 50), a text 40 × 10 pixels.
  struct Case {
    const char* name;
    int c, f;
    TDoorLabelPlace place;
  };
  // In the level row, x 130 is the hinge plus 50 along the door less half the 40-pixel width, and
  // y 95 is half the 10-pixel height toward the opening side.
  const Case cases[] = {
      {"level, opening up: centred on the door, half a text height up", 0, 90, {{130, 95}, 0}},
      {"level the other way: the width counts negative", 180, 270, {{30, 105}, 0}},
      {"plumb up reads upward", 90, 180, {{95, 70}, 90}},
      {"plumb down is turned upright and starts a text width lower", 270, 0, {{105, 170}, 90}},
      {"slanted", 45, 135, {{117, 75}, 45}},
      {"slanted past 90 turns back by 180", 135, 45, {{55, 47}, -45}},
      {"steep past 270 is upright too", 275, 5, {{108, 170}, 90}},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(DoorLabelPlace({100, 100}, 50.0, t.c, t.f, 40, 10), t.place) << t.name;
    // Both functions must agree, since 135 maps to −45, 180 to 0, and both 270 and 275 to 90.
    EXPECT_EQ(DoorLabelAngle(t.c), t.place.Degrees) << t.name;
  }
}

// --- window corners ----------------------------------------------------------------------------

TPlnRec BuiltWindow(TPoint32 beg, TPoint32 end, const TWindowSpec& spec, int zoom) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtWindow;
  rec.BegPt = beg;
  rec.EndPt = end;
  // Width 5 and style 3 are preset so the outline test can see which types keep the record's own
  // pen: types 3 and 9 return exactly these.
  rec.ln.width = 5;
  rec.ln.Style = 3;
  SetWindowFields(rec, spec, zoom);
  return rec;
}

TEST(WindowBuilding, CornersAtHalfTheThicknessAndTheBandAtFiveTimesIt) {
  // Thickness 2 at zoom 1: 64 plan units either side, so 4 setting units wide; the band 20.
  const TPlnRec level = BuiltWindow({0, 0}, {3200, 0}, TWindowSpec{}, 1);
  // Eight points: the window rectangle first, then the band at five times its half-thickness (64 ×
  // 5 = 320).
  EXPECT_EQ(level.Points.numpts, 8);
  const std::vector<TPoint32> expected = {{0, -64},  {3200, -64},  {3200, 64},  {0, 64},
                                          {0, -320}, {3200, -320}, {3200, 320}, {0, 320}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(level.Pt(i), expected[static_cast<size_t>(i)]) << i;
  }
  // Plumb, drawn downward: the first corner lies at θ + 90° = 0°, to the right.
  const TPlnRec plumb = BuiltWindow({0, 0}, {0, 3200}, TWindowSpec{}, 1);
  // Drawn downward the line angle is 270, so the first corner is offset to the right by +64 in x.
  EXPECT_EQ(plumb.Pt(0), (TPoint32{64, 0}));
  EXPECT_EQ(plumb.Pt(2), (TPoint32{-64, 3200}));
  EXPECT_EQ(WindowRectangle(plumb)[1], (TPoint32{64, 3200}));
  // Metric, thickness 4 at zoom 5: 25 / 5 × 4 = 20 pixels, 100 plan units.
  TWindowSpec metric;
  metric.UnitsPerInch = 25;
  metric.Thickness = 4;
  // 25 units an inch at zoom 5 is 5 units a pixel, so 4 inches is 20 pixels, which is 100 plan
  // units.
  EXPECT_EQ(BuiltWindow({0, 0}, {1000, 0}, metric, 5).Pt(3), (TPoint32{0, 100}));
}

TEST(WindowBuilding, CornersAreQuantisedToWholePixels) {
  // At zoom 64 a 1-inch thickness is half a pixel, which rounds to 0: the window is a line.
  TWindowSpec thin;
  thin.Thickness = 1;
  // At zoom 64, BegPt (100, 130) lies in pixel (1, 2) and EndPt x 1000 in pixel 15.
  const TPlnRec line = BuiltWindow({100, 130}, {1000, 130}, thin, 64);
  EXPECT_EQ(line.Pt(0), (TPoint32{0, 0}));
  EXPECT_EQ(line.Pt(1), (TPoint32{896, 0}));  // (15 − 1) pixels × 64
  EXPECT_EQ(line.Pt(6), (TPoint32{896, 0}));
  // Thickness 2: one pixel, stored as 64 plan units, relative to the pixel of BegPt.
  const TPlnRec one = BuiltWindow({100, 130}, {1000, 130}, TWindowSpec{}, 64);
  // One pixel of half-thickness is 64 units; the band's five pixels give 320 at point 4.
  EXPECT_EQ(one.Pt(0), (TPoint32{0, -64}));
  EXPECT_EQ(one.Pt(2), (TPoint32{896, 64}));
  EXPECT_EQ(one.Pt(4), (TPoint32{0, -320}));
}

TEST(WindowBuilding, OutlineTypeAndColour) {
  struct Case {
    int type;
    int32_t width;
    uint8_t style;
  };
  // Types 0 and 1 give width 1 with styles 0 and 2, type 2 gives width 3, and higher types keep
  // the preset pen; the colour is OutlineColor in every case.
  const Case cases[] = {{0, 1, 0}, {1, 1, 2}, {2, 3, 0}, {3, 5, 3}, {9, 5, 3}};
  for (const Case& t : cases) {
    TWindowSpec spec;
    spec.OutlineType = t.type;
    spec.OutlineColor = 0x800000;
    const TPlnRec rec = BuiltWindow({0, 0}, {320, 0}, spec, 1);
    EXPECT_EQ(rec.ln.width, t.width) << t.type;
    EXPECT_EQ(rec.ln.Style, t.style) << t.type;
    EXPECT_EQ(rec.ln.color, 0x800000) << t.type;
  }
}

// --- drawing -----------------------------------------------------------------------------------

std::vector<RecordedPrimitive> Draw(TPlnRec rec, TRenderContext& ctx, bool highlight = false) {
  RecordingSurface surface;
  // A black default pen lets the tests tell an element's own pen from the surface's.
  surface.SetPen(SurfacePen{kBlack, 1, psSolid, pmCopy});
  // DrawElement dispatches through ctx.Drawers, so it is set before every draw.
  ctx.Drawers = &PlanElementDrawers();
  DrawElement(rec, surface, highlight, false, ctx);
  return surface.primitives();
}

// A door at zoom 32: hinge (100, 100) pixels, latch 36 pixels to the right, direction point up.
TPlnRec LevelDoor(TPoint32 direction = {0, -1152}) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtDoor;
  rec.Kind = 1;
  // At zoom 32 these give the hinge at pixel (100, 100) and the latch at (136, 100).
  rec.BegPt = {3200, 3200};
  rec.EndPt = {4352, 3200};
  rec.Points.pts[1] = {1152, 0};
  rec.Points.pts[2] = direction;
  rec.Points.numpts = 3;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = 0x0000FF;
  return rec;
}

TEST(DoorDrawing, PaintOutSwingLeafAndLabel) {
  TRenderContext ctx;
  ctx.Zoom = 32;
  const auto drawn = Draw(LevelDoor(), ctx);
  // In order: paint-out band, pie, painted-out line, swing arc, leaf and label.
  ASSERT_EQ(drawn.size(), 6u);
  // The band: 10 inches at zoom 32 is 10 pixels, toward the opening side (up).
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polygon);
  EXPECT_EQ(drawn[0].points, (std::vector<PixelPoint>{{100, 100}, {136, 100}, {136, 90}, {100, 90}}));
  EXPECT_EQ(drawn[0].brush.color, kWhite);
  EXPECT_EQ(drawn[0].brush.style, bsSolid);
  EXPECT_EQ(drawn[0].pen.color, kWhite);
  EXPECT_EQ(drawn[1].kind, PrimitiveKind::Pie);
  // The pie's box is the hinge ± 36 pixels, the door's radius.
  EXPECT_EQ(drawn[1].rect, (PixelRect{64, 64, 136, 136}));
  EXPECT_NEAR(std::remainder(drawn[1].startDegrees, 360.0), 0.0, 1e-3);
  EXPECT_NEAR(drawn[1].sweepDegrees, 90.0, 1e-3);
  EXPECT_EQ(drawn[2].kind, PrimitiveKind::Line);
  EXPECT_EQ(drawn[2].pen.color, kWhite);
  EXPECT_EQ(drawn[2].pen.width, 1);
  // The swing and the leaf in the element's pen.
  EXPECT_EQ(drawn[3].kind, PrimitiveKind::Arc);
  EXPECT_EQ(drawn[3].pen.color, 0x0000FFu);
  EXPECT_NEAR(drawn[3].sweepDegrees, 90.0, 1e-3);
  EXPECT_EQ(drawn[4].kind, PrimitiveKind::Line);
  EXPECT_EQ(drawn[4].points, (std::vector<PixelPoint>{{100, 100}, {100, 64}}));
  EXPECT_EQ(drawn[4].pen.color, 0x0000FFu);
  // The label: Arial 6 points, opaque white, level.
  EXPECT_EQ(drawn[5].kind, PrimitiveKind::Text);
  EXPECT_EQ(drawn[5].text, "3' 0\"");
  EXPECT_EQ(drawn[5].font.name, "Arial");
  // 6 points become 8 pixels here and 200 points become 267, a factor of 4/3 rounded.
  EXPECT_EQ(drawn[5].font.height, 8);
  EXPECT_EQ(drawn[5].font.escapement, 0);
  EXPECT_EQ(drawn[5].font.color, 0x0000FFu);
  EXPECT_EQ(drawn[5].backgroundMode, bkOpaque);
  EXPECT_EQ(drawn[5].backgroundColor, kWhite);
}

TEST(DoorDrawing, SwitchesHighlightAndBlackAndWhite) {
  TRenderContext ctx;
  ctx.Zoom = 32;
  ctx.DoorsWindows.DoorLabels = false;
  // With labels off only the five drawing primitives remain.
  EXPECT_EQ(Draw(LevelDoor(), ctx).size(), 5u);  // no label
  const auto highlighted = Draw(LevelDoor(), ctx, true);
  EXPECT_EQ(highlighted[0].brush.color, kWhite);  // the paint-out stays white
  EXPECT_EQ(highlighted[3].pen.color, kHighlightColor);
  ctx.DoorsWindows.DoorLabels = true;
  ctx.DoorsWindows.DoorLabelPoints = 5000;  // out of range: clamped where used
  ctx.BlackAndWhite = true;
  const auto bw = Draw(LevelDoor(), ctx);
  EXPECT_EQ(bw[3].pen.color, kBlack);
  EXPECT_EQ(bw[5].font.color, kBlack);
  // 267 pixels is 200 points, so 5000 is clamped to 200.
  EXPECT_EQ(bw[5].font.height, 267);  // 200 points
}

TEST(DoorDrawing, DegenerateAndDamagedDoors) {
  TRenderContext ctx;
  ctx.Zoom = 32;
  ctx.DoorsWindows.DoorLabels = false;
  // The direction point on the door line (90° doors off): no pie and no arc, never a full circle.
  const auto onLine = Draw(LevelDoor({576, 0}), ctx);
  // The sweep is 0, so the pie and arc are left out; only the band and two lines remain.
  ASSERT_EQ(onLine.size(), 3u);
  EXPECT_EQ(onLine[0].kind, PrimitiveKind::Polygon);
  EXPECT_EQ(onLine[1].kind, PrimitiveKind::Line);
  EXPECT_EQ(onLine[2].kind, PrimitiveKind::Line);
  // On the line the other way: half a circle.
  const auto behind = Draw(LevelDoor({-576, 0}), ctx);
  // Behind the hinge the sweep is 180, so the pie and arc return.
  ASSERT_EQ(behind.size(), 5u);
  EXPECT_NEAR(behind[3].sweepDegrees, 180.0, 1e-3);
  // A door wider than 2^24 pixels (a damaged file) draws nothing.
  TPlnRec huge = LevelDoor();
  huge.Points.pts[1] = {2000000000, 0};
  ctx.Zoom = 1;
  // At zoom 1, point 1 is 2·10^9 pixels long, beyond 2^24.
  EXPECT_TRUE(Draw(huge, ctx).empty());
  // Hinge on latch, wild points, any numpts: drawn without a crash.
  TPlnRec wild = LevelDoor({INT32_MIN, INT32_MAX});
  wild.Points.pts[1] = {0, 0};
  wild.Points.numpts = 255;
  ctx.DoorsWindows.DoorLabels = true;
  // Only the absence of a crash and some output are checked, not the shapes.
  EXPECT_FALSE(Draw(wild, ctx).empty());
}

TEST(DoorDrawing, PrintingWidensThePaintedOutLine) {
  TRenderContext ctx;
  ctx.Zoom = 32;
  ctx.Printing = true;
  ctx.PrintFactorX = 2.0f;
  ctx.PrintFactorY = 2.0f;
  const auto drawn = Draw(LevelDoor(), ctx);
  ASSERT_EQ(drawn.size(), 6u);
  // Print factor 2 doubles every pixel coordinate: the hinge becomes (200, 200) and the 10-pixel
  // band becomes 20.
  EXPECT_EQ(drawn[0].points, (std::vector<PixelPoint>{{200, 200}, {272, 200}, {272, 180}, {200, 180}}));
  EXPECT_EQ(drawn[2].pen.width, 6);
  EXPECT_EQ(drawn[3].rect, (PixelRect{128, 128, 272, 272}));
}

TEST(DoorDrawing, PrintedLabelsTakeTheFactorOfTheirAngle) {
  // Print factors 2 across and 3 down: a level label moves along the door by the horizontal
  // factor, a plumb one (angle 90, above 4 degrees) by the vertical factor.
  struct Case {
    const char* name;
    TPoint32 latch;  // relative to the hinge, 36 pixels at zoom 32
    PixelPoint hinge;
    double along;
    int c, f;
  };
  const Case cases[] = {
      {"level", {1152, 0}, {200, 300}, 18.0 * 2, 0, 90},
      {"plumb", {0, 1152}, {200, 300}, 18.0 * 3, 270, 0},
  };
  for (const Case& t : cases) {
    TPlnRec rec = LevelDoor({1152, 0});
    rec.Points.pts[1] = t.latch;
    // The level door opens up (f = 90); the plumb door runs downward (c = 270) and opens to the
    // right (f = 0).
    rec.Points.pts[2] = t.c == 0 ? TPoint32{0, -1152} : TPoint32{1152, 0};
    TRenderContext ctx;
    ctx.Zoom = 32;
    ctx.Printing = true;
    ctx.PrintFactorX = 2.0f;
    ctx.PrintFactorY = 3.0f;
    ctx.Drawers = &PlanElementDrawers();
    RecordingSurface surface;
    DrawElement(rec, surface, false, false, ctx);
    const RecordedPrimitive& label = surface.primitives().back();
    ASSERT_EQ(label.kind, PrimitiveKind::Text) << t.name;
    // The expected place reuses DoorLabelPlace with the surface's own text metrics, so only the
    // scaled hinge and distance along are supplied.
    const TDoorLabelPlace expected = DoorLabelPlace(t.hinge, t.along, t.c, t.f, surface.TextWidth(label.text),
                                                    surface.TextHeight(label.text));
    EXPECT_EQ(label.points.front(), expected.At) << t.name;
    // Font escapement is in tenths of a degree.
    EXPECT_EQ(label.font.escapement, expected.Degrees * 10) << t.name;
  }
}

TPlnRec StoredWindow(int numpts = 8) {
  // At zoom 32 the window spans pixels 100 to 200 on row 100, with a 2-pixel half-thickness and a
  // 10-pixel band.
  TPlnRec rec = BuiltWindow({3200, 3200}, {6400, 3200}, TWindowSpec{}, 32);
  rec.Task = dtWindow;
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Style = 0;
  rec.ln.Mode = 4;
  // Setting numpts below 8 drops the band's points from the stored record.
  rec.Points.numpts = static_cast<uint8_t>(numpts);
  return rec;
}

TEST(WindowDrawing, ColourPatternAndClearingFromTheSettings) {
  // Fill patterns 0 to 3 map in this order; any other value gives a solid fill.
  const TBrushStyle patterns[] = {bsSolid, bsFDiagonal, bsBDiagonal, bsDiagCross};
  TRenderContext ctx;
  ctx.Zoom = 32;
  ctx.DoorsWindows.WindowColor = 0x00FFFF;
  for (int pattern = 0; pattern < 4; ++pattern) {
    ctx.DoorsWindows.WindowFillPattern = pattern;
    const auto drawn = Draw(StoredWindow(), ctx);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].brush.style, patterns[pattern]);
    EXPECT_EQ(drawn[0].brush.color, 0x00FFFFu);
    EXPECT_EQ(drawn[0].backgroundColor, kWhite);  // hatch gaps
    // Only the rectangle is filled: y 98 to 102 is the 2-pixel half-thickness either side.
    EXPECT_EQ(drawn[0].points, (std::vector<PixelPoint>{{100, 98}, {200, 98}, {200, 102}, {100, 102}}));
  }
  ctx.DoorsWindows.WindowFillPattern = 42;
  EXPECT_EQ(Draw(StoredWindow(), ctx)[0].brush.style, bsSolid);
  ctx.DoorsWindows.WindowClearBackground = true;
  const auto cleared = Draw(StoredWindow(), ctx);
  ASSERT_EQ(cleared.size(), 2u);
  EXPECT_EQ(cleared[0].brush, (SurfaceBrush{kWhite, bsSolid, std::nullopt}));
  // With clearing on, the band (rows 90 to 110) is painted white first and the window is filled
  // after it.
  EXPECT_EQ(cleared[0].points, (std::vector<PixelPoint>{{100, 90}, {200, 90}, {200, 110}, {100, 110}}));
  EXPECT_EQ(Draw(StoredWindow(7), ctx).size(), 1u);  // no band without its four points
  ctx.BlackAndWhite = true;
  // In black and white the window fill, now the second primitive, is black instead of WindowColor.
  EXPECT_EQ(Draw(StoredWindow(), ctx)[1].brush.color, kBlack);
}

}  // namespace
}  // namespace plandera
