/*
 * Tests for the bounding boxes of plan records (ElementBox), the sampling of ellipses, three-point
 * arc fitting, text boxes measured through a TextBoxMeasure, extents of a whole plan or a
 * selection, and ShiftPlan. Record builds a record whose Points are offsets from BegPt, and BoxOf
 * unwraps the optional box. FixedMeasure gives predictable text sizes and keeps the point size it
 * was last asked for, so the tests can check which size ElementBox requests. Each test builds its
 * records, runs one function and compares the result with exact numbers, or with a second way of
 * computing the same box.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "core/elements/ArcCalculator.h"
#include "core/elements/Ellipse.h"
#include "core/elements/Extents.h"
#include "core/elements/Rectangle.h"
#include "core/elements/SurfaceTextMeasure.h"
#include "core/model/ElementTypes.h"
#include "core/render/RecordingSurface.h"

namespace plandera {
namespace {

// Kind is 0 for text and 1 for everything else. numpts is left alone for text. pts must fit in the
// fixed Points.pts array, because nothing here checks the size. Every record lands on "Base
// Layer", which the extent tests treat as a visible layer.
TPlnRec Record(uint8_t task, TPoint32 beg, TPoint32 end, std::vector<TPoint32> pts = {}) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = task == dtText ? 0 : 1;
  rec.BegPt = beg;
  rec.EndPt = end;
  for (size_t i = 0; i < pts.size(); ++i) {
    rec.Points.pts[i] = pts[i];
  }
  if (task != dtText) {
    rec.Points.numpts = static_cast<uint8_t>(pts.size());
  }
  rec.Layer.Lname.SetText("Base Layer");
  return rec;
}

// A missing box fails the test here, and the function still returns an empty TBox so the caller's
// comparison goes on running.
TBox BoxOf(const TPlnRec& rec, const ExtentContext& context = {}) {
  auto box = ElementBox(rec, context);
  EXPECT_TRUE(box.has_value());
  return box.value_or(TBox{});
}

// Every character 10 pixels wide, 20 tall, whatever the size: enough to check the arithmetic.
class FixedMeasure final : public TextBoxMeasure {
 public:
  // Measure is const, so lastSize has to be mutable. The tests read it to see which point size the
  // box code passed in, for example 8 for a font size of 0.
  TTextSize Measure(const std::string& text, int pointSize) const override {
    lastSize = pointSize;
    return {static_cast<int>(text.size()) * 10, 20};
  }
  mutable int lastSize = 0;
};

// Points are offsets from BegPt: the door at (50,50) with offsets (0,0), (100,0) and (0,-100)
// spans y from -50 to 50.
TEST(ElementBox, PointTypes) {
  TPlnRec rect = Record(dtRectangle, {100, 200}, {300, 260});
  SetRectangleCorners(rect);
  EXPECT_EQ(BoxOf(rect), (TBox{100, 200, 300, 260}));
  TPlnRec window = Record(dtWindow, {100, 100}, {200, 100},
                          {{0, -5}, {100, -5}, {100, 5}, {0, 5}, {0, -25}, {100, -25}, {100, 25}, {0, 25}});
  EXPECT_EQ(BoxOf(window), (TBox{100, 95, 200, 105}));  // the outer rectangle is left out
  TPlnRec door = Record(dtDoor, {50, 50}, {150, 50}, {{0, 0}, {100, 0}, {0, -100}});
  EXPECT_EQ(BoxOf(door), (TBox{50, -50, 150, 50}));
  TPlnRec poly = Record(dtPolygon, {10, 10}, {0, 0}, {{0, 0}, {-30, 5}, {20, 40}});
  EXPECT_EQ(BoxOf(poly), (TBox{-20, 10, 30, 50}));
  poly.Points.numpts = 200;  // damaged count: stays within the 33 points
  EXPECT_EQ(BoxOf(poly), (TBox{-20, 10, 30, 50}));
  EXPECT_EQ(BoxOf(Record(dtDimension, {9, 8}, {1, 2})), (TBox{1, 2, 9, 8}));
  // Header and undefined records have no box at all; they do not get an empty one.
  EXPECT_FALSE(ElementBox(Record(dtHeader, {1, 1}, {5, 5}), {}).has_value());
  EXPECT_FALSE(ElementBox(Record(dtUndefined, {1, 1}, {5, 5}), {}).has_value());
}

// pts[5].X is the wall thickness. It is scaled by unitsPerInch: 6 × 32 = 192 plan units on the
// positive-y side, and a negative X puts the same width on the other side.
TEST(ElementBox, WallOutlineUsesTheThicknessInPlanUnits) {
  TPlnRec wall =
      Record(dtWall, {100, 100}, {1100, 100}, {{0, 0}, {1000, 0}, {0, 0}, {0, 0}, {16, 2}, {6, 0}});
  ExtentContext context;
  context.unitsPerInch = 32;
  EXPECT_EQ(BoxOf(wall, context), (TBox{100, 100, 1100, 100 + 6 * 32}));
  wall.Points.pts[5].X = -6;
  EXPECT_EQ(BoxOf(wall, context), (TBox{100, 100 - 6 * 32, 1100, 100}));
}

TEST(ElementBox, EllipseSamplesAreCapped) {
  // pts[0] holds the two radii and pts[1].X the turn in degrees. Radii 100 and 50 around
  // (1000,1000) give x from 900 to 1100 and y from 950 to 1050.
  TPlnRec circle = Record(dtOval, {1000, 1000}, {0, 0}, {{100, 50}, {0, 0}});
  EXPECT_EQ(BoxOf(circle), (TBox{900, 950, 1100, 1050}));
  circle.Points.pts[1].X = 90;  // turned a quarter
  EXPECT_EQ(BoxOf(circle), (TBox{950, 900, 1050, 1100}));
  // Two radii of 1 hit the floor of 10 samples. Radii of 100 give 314, about π × 100. Huge radii
  // are capped at 720, and a negative radius falls back to the floor.
  EXPECT_EQ(EllipseSampleCount(1, 1), 10);
  EXPECT_EQ(EllipseSampleCount(100, 100), 314);
  EXPECT_EQ(EllipseSampleCount(2e9, 2e9), 720);
  EXPECT_EQ(EllipseSampleCount(-5e9, 1), 10);
  const int32_t big = std::numeric_limits<int32_t>::max();
  // Centre and radius are both INT32_MAX, so the right edge, 2 × max, would overflow. The box
  // instead ends at max, and the left edge lands at 0.
  TPlnRec huge = Record(dtOval, {big, big}, {0, 0}, {{big, big}, {0, 0}});
  TBox box = BoxOf(huge);
  EXPECT_EQ(box.x2, big);
  EXPECT_EQ(box.x1, 0);
}

TEST(ElementBox, EllipseExtremeSamplesGiveTheBoxOfAllSamples) {
  // The fixed seed makes the 2000 cases the same on every run. Dividing the second radius by 1 to
  // 7 varies the eccentricity. Streaming i names the case that failed.
  std::mt19937 random(3);
  std::uniform_int_distribution<int32_t> radius(-50, 5000);
  std::uniform_int_distribution<int32_t> angle(-720, 720);
  for (int i = 0; i < 2000; ++i) {
    TPlnRec oval = Record(dtOval, {radius(random), radius(random)}, {0, 0},
                          {{radius(random), radius(random) / (1 + i % 7)}, {angle(random), 0}});
    ASSERT_EQ(EllipseBox(oval), EllipseBoxBySampling(oval)) << i;
  }
}

TEST(ArcCalculator, CircleAndDirection) {
  // The arguments are start, end and a point the arc passes through. Through (100,-100), the
  // circle is centred at (100,0) with radius 100. Going through the upper point runs from 0° to
  // 180°; going through the lower one swaps the ends.
  auto upper = TArcCalculator::Compute({0, 0}, {200, 0}, {100, -100});
  ASSERT_TRUE(upper);
  EXPECT_DOUBLE_EQ(upper->cx, 100);
  EXPECT_DOUBLE_EQ(upper->cy, 0);
  EXPECT_DOUBLE_EQ(upper->r, 100);
  EXPECT_DOUBLE_EQ(upper->startDeg, 0);  // counter-clockwise from the right end over the top
  EXPECT_DOUBLE_EQ(upper->endDeg, 180);
  auto lower = TArcCalculator::Compute({0, 0}, {200, 0}, {100, 100});
  ASSERT_TRUE(lower);
  EXPECT_DOUBLE_EQ(lower->startDeg, 180);
  EXPECT_DOUBLE_EQ(lower->endDeg, 0);
  // Three collinear points, or a start equal to the end, give no circle.
  EXPECT_FALSE(TArcCalculator::Compute({0, 0}, {100, 0}, {50, 0}));
  EXPECT_FALSE(TArcCalculator::Compute({0, 0}, {0, 0}, {50, 7}));
}

TEST(ElementBox, ArcIncludesItsEndsAndBulge) {
  // The box comes from the offset points, not from EndPt: the arc below has EndPt (1,1) yet spans
  // x from -996 to 996.
  TPlnRec upper = Record(dtArc, {1000, 1000}, {1200, 1000}, {{0, 0}, {200, 0}, {100, -100}});
  EXPECT_EQ(BoxOf(upper), (TBox{1000, 900, 1200, 1000}));
  // An arc from 5° to 175° through its 60° point reaches the top of its circle,
  // which no 10° step from 5° lands on.
  TPlnRec over = Record(dtArc, {0, 0}, {1, 1}, {{996, -87}, {-996, -87}, {500, -866}});
  TBox box = BoxOf(over);
  EXPECT_EQ(box.x1, -996);
  EXPECT_EQ(box.x2, 996);
  EXPECT_EQ(box.y2, -87);
  EXPECT_NEAR(box.y1, -1000, 1);
  // A straight (collinear) arc still gets a box, the one spanned by its two ends.
  TPlnRec straight = Record(dtArc, {10, 10}, {110, 10}, {{0, 0}, {100, 0}, {50, 0}});
  EXPECT_EQ(BoxOf(straight), (TBox{10, 10, 110, 10}));
}

// Measured pixels are multiplied by zoom: 40 × 20 pixels at zoom 4 become 160 × 80 plan units from
// BegPt.
TEST(ElementBox, TextBoxTurnsAndScales) {
  FixedMeasure measure;
  ExtentContext context;
  context.textMeasure = &measure;
  context.zoom = 4;
  TPlnRec text = Record(dtText, {1000, 1000}, {1000, 1000});
  text.Text.txt.SetText("abcd");  // 40 x 20 pixels
  EXPECT_EQ(BoxOf(text, context), (TBox{1000, 1000, 1160, 1080}));
  EXPECT_EQ(measure.lastSize, 8);  // size 0 measures as 8
  text.Text.Recfont.Size = 12;
  // Deg counts tenths of a degree. At 900 the 160-unit width runs upward from y=1000 to y=840, and
  // the 80-unit height runs along x.
  text.Text.Recfont.Deg = 900;  // vertical, reading upward
  EXPECT_EQ(BoxOf(text, context), (TBox{1000, 840, 1080, 1000}));
  EXPECT_EQ(measure.lastSize, 12);
  text.Text.Recfont.Deg = 0;
  context.textsScaleWithPlan = true;
  context.unitsPerInch = 32;  // 40 → Round(32/4 × 40) = 320, × 4
  EXPECT_EQ(BoxOf(text, context), (TBox{1000, 1000, 1000 + 1280, 1000 + 640}));
  // Printing turns off textsScaleWithPlan, so the box goes back to the plain 160 × 80.
  context.printing = true;
  EXPECT_EQ(BoxOf(text, context), (TBox{1000, 1000, 1160, 1080}));
  // With no measurer, the box is simply the one spanned by BegPt and EndPt.
  context.textMeasure = nullptr;
  text.EndPt = {900, 1100};
  EXPECT_EQ(BoxOf(text, context), (TBox{900, 1000, 1000, 1100}));
}

TEST(ElementBox, TextMeasuredOnTheSurfaceAtTheRecordFontSize) {
  RecordingSurface surface;
  surface.SetFontName("Courier New");
  surface.SetFontSize(30);
  // The surface's own font (size 30) is saved first. The test then needs the surface at size 12 to
  // work out the expected box, and must put the saved font back before calling BoxOf.
  const SurfaceFont before = surface.Font();
  SurfaceTextMeasure measure(surface);
  ExtentContext context;
  context.textMeasure = &measure;
  TPlnRec text = Record(dtText, {0, 0}, {0, 0});
  text.Text.txt.SetText("Kitchen");
  text.Text.Recfont.Size = 12;
  surface.SetFontSize(12);
  const TBox want{0, 0, surface.TextWidth("Kitchen"), surface.TextHeight("Kitchen")};
  surface.SetFont(before);
  EXPECT_GT(want.x2, 0);
  EXPECT_EQ(BoxOf(text, context), want);
  EXPECT_EQ(surface.Font(), before);  // the canvas keeps its font
}

TEST(ElementBox, PictureTurnsOnlyForOddAngles) {
  // At 90° the box stays the unturned 200 × 100. At 45° it turns about the centre (100,50), and
  // each half-side becomes (100 + 50) × cos 45° = 150/√2 ≈ 106.
  TPlnRec picture = Record(dtImage, {0, 0}, {200, 100}, {{90, 0}, {100, 100}});
  EXPECT_EQ(BoxOf(picture), (TBox{0, 0, 200, 100}));
  picture.Points.pts[0].X = 45;
  TBox box = BoxOf(picture);
  const int32_t half = static_cast<int32_t>(std::lround(150 / std::sqrt(2.0)));
  EXPECT_EQ(box, (TBox{100 - half, 50 - half, 100 + half, 50 + half}));
}

TEST(PlanElementsExtent, SkipsHiddenLayersAndDroppedRecordsAndKeepsMaximaAtZero) {
  TRecs plan;
  // add gives each record a layer name before it is appended, so layer visibility can be rebuilt
  // from the plan.
  auto add = [&](TPlnRec rec, const char* layer = "Base Layer") {
    rec.Layer.Lname.SetText(layer);
    plan.Append(std::make_unique<TRecObj>(rec));
  };
  add(Record(dtLine, {-500, -400}, {-100, -50}));
  add(Record(dtHeader, {-9000, -9000}, {-8000, -8000}));
  add(Record(dtLine, {-7000, -7000}, {-6000, -6000}), "Roof");
  plan.RebuildLayerTable();
  // "roof" hides the layer named "Roof", so layer names are matched without regard to case. The
  // header record is left out as well.
  plan.Layers().SetVisible("roof", false);
  TExtent extent = PlanElementsExtent(plan, {});
  EXPECT_EQ(extent.minX, -500);
  EXPECT_EQ(extent.minY, -400);
  // The maxima stay at 0 although every shown point is negative, so maxima below zero are not
  // reported.
  EXPECT_EQ(extent.maxX, 0);
  EXPECT_EQ(extent.maxY, 0);

  TSelectedNumList selection;
  // Index 99 is past the end and adds nothing. Index 2 is on the hidden Roof layer, so the extent
  // stays untouched until every layer is shown again.
  selection.Add(2);
  selection.Add(99);
  EXPECT_TRUE(SelectionExtent(plan, selection, {}).untouched());
  plan.Layers().SetAllVisible(true);
  EXPECT_EQ(SelectionExtent(plan, selection, {}).minX, -7000);
}

TEST(ShiftPlan, MovesTheTopLeftCornerOntoTheTarget) {
  TRecs plan;
  // An empty plan returns INT32_MAX in X as the "nothing moved" value, and is not marked modified.
  EXPECT_EQ(ShiftPlan(plan, {0, 0}, {}).X, std::numeric_limits<int32_t>::max());  // nothing to move
  EXPECT_FALSE(plan.Modified);
  TPlnRec rect = Record(dtRectangle, {100, 300}, {400, 500});
  SetRectangleCorners(rect);
  plan.Append(std::make_unique<TRecObj>(rect));
  plan.Append(std::make_unique<TRecObj>(Record(dtLine, {250, 250}, {900, 600})));
  // The returned point is the old top-left corner: x=100 from the rectangle and y=250 from the
  // line. Moving that corner onto (10,20) shifts everything by (-90,-230), while offset points
  // such as Pt(2)=(300,200) keep their values.
  TPoint32 before = ShiftPlan(plan, {10, 20}, {});
  EXPECT_EQ(before, (TPoint32{100, 250}));
  EXPECT_EQ(plan.ElementCopy(0).BegPt, (TPoint32{10, 70}));
  EXPECT_EQ(plan.ElementCopy(0).Pt(2), (TPoint32{300, 200}));
  EXPECT_EQ(plan.ElementCopy(1).EndPt, (TPoint32{810, 370}));
  EXPECT_TRUE(plan.Modified);
}

}  // namespace
}  // namespace plandera
