#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/elements/AddElement.h"
#include "core/elements/ArcCalculator.h"
#include "core/elements/CurveBuilders.h"
#include "core/elements/CurveDrawing.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/render/PrintPlan.h"
#include "core/render/RecordingSurface.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

// --- the arc calculator --------------------------------------------------------------------------

// Points of the circle of radius 25 about (0, 0) (screen angles, counter-clockwise, y down):
// 0°, 90°, about 53° (between them) and about 217° (across the circle).
const TPoint32 kAt0{25, 0};
const TPoint32 kAt90{0, -25};
const TPoint32 kAt53{15, -20};
const TPoint32 kAt217{-20, 15};

// How far apart two angles are, around the circle.
double AngleApart(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

TEST(ArcCalculator, OrdersTheEndsSoThatTheSweepPassesTheDragPoint) {
  struct Case {
    TPoint32 first, second, drag;
    double cx, cy, r, start, end;
    bool reversed;
  };
  const Case cases[] = {
      // The upper half from (0,0) to (100,0) through (50,-50): from 0° round to 180°.
      {{0, 0}, {100, 0}, {50, -50}, 50, 0, 50, 0, 180, true},
      // The lower half through (50, 50): from 180° round to 360°.
      {{0, 0}, {100, 0}, {50, 50}, 50, 0, 50, 180, 0, false},
      // The four orders of ends and drag point around one circle.
      {kAt0, kAt90, kAt53, 0, 0, 25, 0, 90, false},
      {kAt90, kAt0, kAt53, 0, 0, 25, 0, 90, true},
      {kAt0, kAt90, kAt217, 0, 0, 25, 90, 0, true},
      {kAt90, kAt0, kAt217, 0, 0, 25, 90, 0, false},
  };
  for (const Case& c : cases) {
    const auto g = TArcCalculator::Compute(c.first, c.second, c.drag);
    ASSERT_TRUE(g.has_value());
    EXPECT_NEAR(g->cx, c.cx, 1e-9);
    EXPECT_NEAR(g->cy, c.cy, 1e-9);
    EXPECT_NEAR(g->r, c.r, 1e-9);
    EXPECT_LT(AngleApart(g->startDeg, c.start), 1e-9);
    EXPECT_LT(AngleApart(g->endDeg, c.end), 1e-9);
    EXPECT_EQ(g->reversed, c.reversed);
  }
}

TEST(ArcCalculator, LinesAndEqualPointsHaveNoCircleAndNearLinesAGiantOne) {
  EXPECT_FALSE(TArcCalculator::Compute({0, 0}, {100, 0}, {50, 0}));     // collinear
  EXPECT_FALSE(TArcCalculator::Compute({0, 0}, {100, 100}, {-7, -7}));  // collinear, drag outside
  EXPECT_FALSE(TArcCalculator::Compute({5, 5}, {5, 5}, {50, 7}));       // equal ends
  EXPECT_FALSE(TArcCalculator::Compute({5, 5}, {60, 5}, {5, 5}));       // drag on an end
  const auto giant = TArcCalculator::Compute({0, 0}, {2000000, 0}, {1000000, 1});
  ASSERT_TRUE(giant.has_value());
  EXPECT_GT(giant->r, 1e11);
  EXPECT_TRUE(std::isfinite(giant->cy));
  // Extreme plan values stay finite (doubles, no 32-bit products).
  const auto wild = TArcCalculator::Compute({INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {0, INT32_MAX});
  ASSERT_TRUE(wild.has_value());
  EXPECT_TRUE(std::isfinite(wild->r));
}

std::vector<RecordedPrimitive> Arcs(const RecordingSurface& surface) {
  std::vector<RecordedPrimitive> arcs;
  for (const RecordedPrimitive& p : surface.primitives()) {
    if (p.kind == PrimitiveKind::Arc) {
      arcs.push_back(p);
    }
  }
  return arcs;
}

TEST(ArcCalculator, DrawsFromEndToEndAroundTheCircle) {
  RecordingSurface surface;
  EXPECT_EQ(TArcCalculator::Draw(surface, {100, 200}, {200, 200}, {150, 150}), TArcOutcome::Drawn);
  ASSERT_EQ(Arcs(surface).size(), 1u);
  const RecordedPrimitive arc = Arcs(surface)[0];
  // The radial points are the clicked ends, in the order of the sweep (upper half: 0° to 180°).
  EXPECT_EQ(arc.points, (std::vector<PixelPoint>{{200, 200}, {100, 200}}));
  // The box holds the circle of radius 50 about (150, 200): pixels 100 … 200.
  EXPECT_EQ(arc.rect, (PixelRect{100, 150, 201, 251}));
  EXPECT_NEAR(arc.startDegrees, 0, 1e-9);
  EXPECT_NEAR(arc.sweepDegrees, 180, 1e-9);

  surface.Clear();
  EXPECT_EQ(TArcCalculator::Draw(surface, {0, 0}, {100, 0}, {50, 0}), TArcOutcome::NoCircle);
  EXPECT_EQ(TArcCalculator::Draw(surface, {0, 0}, {2000000, 0}, {1000000, 1}), TArcOutcome::BeyondLimit);
  EXPECT_TRUE(surface.primitives().empty());
  // A centre within 2^24 device pixels draws, also far beyond the old 32768.
  EXPECT_EQ(TArcCalculator::Draw(surface, {19900, 0}, {20100, 0}, {20000, 100}), TArcOutcome::Drawn);
}

TEST(ArcCalculator, EndsOnOnePixelDrawACircleOnlyWhenTheArcNearlyIsOne) {
  const PixelPoint pixels[3] = {{10, 10}, {10, 10}, {10, 30}};
  RecordingSurface surface;
  // The ends a tenth of a pixel apart, the drag point across the circle: nearly a full circle.
  const TArcPointD full[3] = {{10.0, 10.0}, {10.1, 10.0}, {10.0, 30.0}};
  EXPECT_EQ(TArcCalculator::Draw(surface, pixels, full), TArcOutcome::Drawn);
  ASSERT_EQ(Arcs(surface).size(), 1u);
  EXPECT_NEAR(Arcs(surface)[0].sweepDegrees, 360, 1e-9);
  // The drag point between the ends: a sliver, not a circle.
  surface.Clear();
  const PixelPoint sliverPixels[3] = {{10, 10}, {10, 10}, {10, 10}};
  const TArcPointD sliver[3] = {{10.0, 10.0}, {10.4, 10.0}, {10.2, 10.05}};
  EXPECT_EQ(TArcCalculator::Draw(surface, sliverPixels, sliver), TArcOutcome::TooSmall);
  EXPECT_TRUE(surface.primitives().empty());
}

// --- builders ------------------------------------------------------------------------------------

class CurveBuilderTest : public ::testing::Test {
 protected:
  CurveBuilderTest() { RegisterCurveBuilders(builders); }

  int Add(int type, std::vector<TPoint32> points, TPoint32 anchor, TPoint32 end) {
    TAddRequest request;
    request.type = type;
    request.input.anchor = anchor;
    request.input.end = end;
    request.input.points = std::move(points);
    request.input.view.zoom = 4;
    request.pen = {1, 0, 0};
    return AddElementFromTool(plan, builders, request);
  }

  TElementBuilders builders;
  TRecs plan;
};

TEST_F(CurveBuilderTest, BuildsTheFieldsOfEachType) {
  ASSERT_EQ(Add(dtOval, {}, {50, 50}, {30, 70}), 0);
  const TPlnRec& oval = plan.At(0).Rec;
  EXPECT_EQ(oval.BegPt, (TPoint32{200, 200}));
  EXPECT_EQ(oval.EndPt, (TPoint32{120, 280}));
  EXPECT_EQ(oval.Pt(0), (TPoint32{80, 80}));
  EXPECT_EQ(oval.Pt(1), (TPoint32{0, 0}));
  EXPECT_EQ(oval.Points.numpts, 1);
  EXPECT_EQ(oval.Fill.Index, -1);

  ASSERT_EQ(Add(dtArc, {{10, 20}, {30, 20}, {20, 10}}, {10, 20}, {30, 20}), 1);
  const TPlnRec& arc = plan.At(1).Rec;
  EXPECT_EQ(arc.BegPt, (TPoint32{40, 80}));
  EXPECT_EQ(arc.EndPt, (TPoint32{120, 80}));
  EXPECT_EQ(arc.Pt(0), (TPoint32{0, 0}));
  EXPECT_EQ(arc.Pt(1), (TPoint32{80, 0}));
  EXPECT_EQ(arc.Pt(2), (TPoint32{40, -40}));
  EXPECT_EQ(arc.Points.numpts, 3);

  ASSERT_EQ(Add(dtBezier, {{10, 10}, {50, 10}, {30, 0}, {30, 20}}, {10, 10}, {50, 10}), 2);
  const TPlnRec& bezier = plan.At(2).Rec;
  EXPECT_EQ(bezier.BegPt, (TPoint32{40, 40}));
  EXPECT_EQ(bezier.EndPt, (TPoint32{200, 40}));
  EXPECT_EQ(bezier.Pt(0), (TPoint32{0, 0}));
  EXPECT_EQ(bezier.Pt(1), (TPoint32{160, 0}));
  EXPECT_EQ(bezier.Pt(2), (TPoint32{80, -40}));
  EXPECT_EQ(bezier.Pt(3), (TPoint32{80, 40}));
  EXPECT_EQ(bezier.Points.numpts, 4);
}

TEST_F(CurveBuilderTest, RefusedElementsAreDropped) {
  EXPECT_EQ(Add(dtOval, {}, {50, 50}, {50, 50}), -1);                             // centre = corner
  EXPECT_EQ(Add(dtArc, {{10, 20}, {10, 20}, {20, 10}}, {10, 20}, {10, 20}), -1);  // equal ends
  EXPECT_EQ(Add(dtArc, {{10, 20}, {30, 20}, {30, 20}}, {10, 20}, {30, 20}), -1);  // drag on the end
  EXPECT_EQ(Add(dtArc, {{10, 20}, {30, 20}}, {10, 20}, {30, 20}), -1);            // too few marks
  EXPECT_EQ(Add(dtBezier, {{10, 10}, {50, 10}}, {10, 10}, {50, 10}), -1);         // too few marks
  EXPECT_EQ(plan.Count(), 0);
}

// --- drawing -------------------------------------------------------------------------------------

TPlnRec Record(uint8_t task) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = 0x123456;
  rec.Fill.Index = -1;
  return rec;
}

TPlnRec Ellipse(int x, int y, int rx, int ry, int degrees) {
  TPlnRec rec = Record(dtOval);
  rec.BegPt = {x, y};
  rec.EndPt = {x + rx, y + ry};
  rec.Points.pts[0] = {rx, ry};
  rec.Points.pts[1] = {degrees, 0};
  rec.Points.numpts = 1;
  return rec;
}

std::vector<RecordedPrimitive> Draw(TPlnRec rec, TRenderContext ctx, bool rubber = false) {
  RecordingSurface surface;
  ctx.Drawers = &PlanElementDrawers();
  DrawElement(rec, surface, false, rubber, ctx);
  return surface.primitives();
}

TEST(CurveDrawing, EllipsesAreTheSurfaceEllipseUnlessTurned) {
  TRenderContext ctx;
  ctx.Zoom = 4;
  struct Case {
    TPlnRec rec;
    PixelRect box;
  };
  const Case boxes[] = {
      {Ellipse(400, 400, 80, 40, 0), {80, 90, 120, 110}},
      {Ellipse(400, 400, 80, 40, 90), {90, 80, 110, 120}},  // the axes swap
      {Ellipse(400, 400, 80, 40, 270), {90, 80, 110, 120}},
      {Ellipse(400, 400, 80, 40, 180), {80, 90, 120, 110}},
      {Ellipse(400, 400, 80, 40, 450), {90, 80, 110, 120}},  // any whole turn more
      {Ellipse(400, 400, -80, -40, 0), {80, 90, 120, 110}},  // negative radii: their size
      {Ellipse(400, 400, 60, 60, 45), {85, 85, 115, 115}},   // a turned circle is still a circle
      // Each term converted on its own: 401 div 4 - 83 div 4, not (401 - 83) div 4.
      {Ellipse(401, 401, 83, 83, 0), {80, 80, 120, 120}},
  };
  for (const Case& c : boxes) {
    const auto drawn = Draw(c.rec, ctx);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, PrimitiveKind::Ellipse);
    EXPECT_EQ(drawn[0].rect, c.box) << c.rec.Pt(1).X;
  }
}

TEST(CurveDrawing, TurnedEllipsesAreClosedOutlinesOfBoundedLength) {
  TRenderContext ctx;
  // 30°, semi-axes 2 and 40 pixels: round(42 π / 2) = 66 segments.
  auto drawn = Draw(Ellipse(100, 100, 2, 40, 30), ctx);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polyline);
  ASSERT_EQ(drawn[0].points.size(), 67u);
  EXPECT_EQ(drawn[0].points.front(), drawn[0].points.back());
  // t = 0 lies on the first semi-axis turned by 30°, as the extents turn it.
  EXPECT_EQ(drawn[0].points.front(), (PixelPoint{102, 101}));
  // Tiny ones take at least 10 segments, huge ones at most 720.
  EXPECT_EQ(Draw(Ellipse(100, 100, 1, 2, 30), ctx)[0].points.size(), 11u);
  drawn = Draw(Ellipse(0, 0, INT32_MAX, INT32_MIN, 77), ctx);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].points.size(), 721u);
}

TEST(CurveDrawing, TurnedOutlinePointsRoundHalvesToEvenAndStayInRange) {
  TEllipseOutline out;
  // Not turned (cos 360° is exactly 1): t = 0 lies at x = b, and x = 2.5 rounds to 2, 3.5 to 4.
  RotatedEllipseOutline({10, 20}, 2.5, 3.0, 0.0, out);
  EXPECT_EQ(out[0], (PixelPoint{12, 20}));
  RotatedEllipseOutline({10, 20}, 3.5, 3.0, 0.0, out);
  EXPECT_EQ(out[0], (PixelPoint{14, 20}));
  RotatedEllipseOutline({-10, 0}, 2.5, 3.0, 0.0, out);
  EXPECT_EQ(out[0], (PixelPoint{-8, 0}));
  // Every point equals the outline's formula with the library's rounding, for small, large,
  // huge and non-finite semi-axes at several turns and centres near the int limits.
  const double sizes[] = {0.0, 0.5, 2.5, 7.0, 33.3, 1e6, 3e9, 1e17, 1e300, INFINITY, NAN};
  const PixelPoint centres[] = {{0, 0}, {599, 601}, {INT32_MAX - 5, INT32_MIN + 5}};
  for (const double b : sizes) {
    for (const double v : {1.5, 40.0, 5e15}) {
      for (const double degrees : {1.0, 30.0, 45.0, 89.0, 200.0}) {
        for (const PixelPoint c : centres) {
          const int count = RotatedEllipseOutline(c, b, v, degrees, out);
          const int n = count - 1;
          const double phi = (360.0 - degrees) * std::numbers::pi / 180.0;
          const double cs = std::cos(phi), sn = std::sin(phi);
          const double stepCos = std::cos(2.0 * std::numbers::pi / n);
          const double stepSin = std::sin(2.0 * std::numbers::pi / n);
          auto pixel = [](int centre, double offset) {
            const double p = centre + std::nearbyint(offset);
            return std::isnan(p) ? 0 : ClampToInt(std::llround(std::clamp(p, -4e18, 4e18)));
          };
          double cosT = 1.0, sinT = 0.0;
          for (int t = 0; t < n; ++t) {
            const double x = b * cosT, y = v * sinT;
            ASSERT_EQ(out[static_cast<size_t>(t)],
                      (PixelPoint{pixel(c.x, cs * x + sn * y), pixel(c.y, -sn * x + cs * y)}))
                << b << " " << v << " " << degrees << " t " << t;
            const double nextCos = cosT * stepCos - sinT * stepSin;
            sinT = sinT * stepCos + cosT * stepSin;
            cosT = nextCos;
          }
        }
      }
    }
  }
}

TEST(CurveDrawing, FilledEllipsesTakeTheBrushOfTheirFillCode) {
  TRenderContext ctx;
  TPlnRec turned = Ellipse(100, 100, 40, 20, 30);
  turned.Fill.Index = 0;
  turned.Fill.color = 0x00C0FF;
  auto drawn = Draw(turned, ctx);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Polygon);  // filled, then outlined: no flood fill
  EXPECT_EQ(drawn[0].brush.style, bsSolid);
  EXPECT_EQ(drawn[0].brush.color, 0x00C0FFu);

  TPlnRec hatched = Ellipse(100, 100, 40, 20, 0);
  hatched.Fill.Index = 17;  // forward diagonal in fill palette entry 2
  drawn = Draw(hatched, ctx);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Ellipse);
  EXPECT_EQ(drawn[0].brush.style, bsFDiagonal);
  EXPECT_EQ(drawn[0].brush.color, 0x008000u);
  EXPECT_EQ(drawn[0].backgroundColor, kWhite);
  EXPECT_EQ(drawn[0].backgroundMode, bkOpaque);

  // Thinner than 3 pixels: outlined only on the screen, filled on paper.
  TPlnRec thin = Ellipse(100, 100, 2, 40, 30);
  thin.Fill.Index = 2;
  EXPECT_EQ(Draw(thin, ctx)[0].kind, PrimitiveKind::Polyline);
  ctx.Printing = true;
  EXPECT_EQ(Draw(thin, ctx)[0].kind, PrimitiveKind::Polygon);
}

TEST(CurveDrawing, BeziersDrawSolidInCopyModeThroughTheirPointsInOrder) {
  TPlnRec rec = Record(dtBezier);
  rec.BegPt = {40, 40};
  rec.EndPt = {200, 40};
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {160, 0};
  rec.Points.pts[2] = {80, -40};
  rec.Points.pts[3] = {80, 40};
  rec.Points.numpts = 4;
  rec.ln.Style = 1;  // dashed
  rec.ln.Mode = 7;   // xor
  rec.ln.width = 3;
  TRenderContext ctx;
  ctx.Zoom = 4;
  auto drawn = Draw(rec, ctx);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Bezier);
  EXPECT_EQ(drawn[0].points, (std::vector<PixelPoint>{{10, 10}, {30, 0}, {30, 20}, {50, 10}}));
  EXPECT_EQ(drawn[0].pen.style, psSolid);
  EXPECT_EQ(drawn[0].pen.mode, pmCopy);
  EXPECT_EQ(drawn[0].pen.width, 3);
  EXPECT_EQ(drawn[0].pen.color, 0x123456u);
  // As a rubber band it keeps the inverting pen, so drawing it twice takes it away.
  drawn = Draw(rec, ctx, true);
  EXPECT_EQ(drawn[0].pen.mode, pmNotXor);
  // A wrong point count still draws from the four stored points, far-off ones held in range.
  rec.Points.numpts = 200;
  rec.Points.pts[3] = {INT32_MAX, INT32_MIN};
  EXPECT_EQ(Draw(rec, ctx).size(), 1u);
}

TPlnRec ArcRecord(TPoint32 start, TPoint32 end, TPoint32 drag) {
  TPlnRec rec = Record(dtArc);
  rec.BegPt = start;
  rec.EndPt = end;
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {end.X - start.X, end.Y - start.Y};
  rec.Points.pts[2] = {drag.X - start.X, drag.Y - start.Y};
  rec.Points.numpts = 3;
  return rec;
}

TEST(CurveDrawing, ArcsEndWhereLinesToTheSamePointsEnd) {
  TRenderContext ctx;
  ctx.Zoom = 8;
  // Ends that are not whole pixels at this zoom: the arc starts and ends on the pixels lines use.
  const auto drawn = Draw(ArcRecord({803, 1605}, {1607, 1605}, {1205, 1203}), ctx);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Arc);
  EXPECT_EQ(drawn[0].points, (std::vector<PixelPoint>{{200, 200}, {100, 200}}));
  // Collinear points draw nothing.
  EXPECT_TRUE(Draw(ArcRecord({0, 0}, {800, 0}, {400, 0}), ctx).empty());
}

TEST(CurveDrawing, PrintingCountsOnlyArcsBeyondTheLimit) {
  TRecs plan;
  plan.Append(std::make_unique<TRecObj>(ArcRecord({0, 0}, {200000000, 0}, {100000000, 3})));  // absurd
  plan.Append(std::make_unique<TRecObj>(ArcRecord({0, 0}, {800, 0}, {400, 0})));              // collinear
  // Centre at x = 20000 printer pixels: beyond the old limit, printed now.
  plan.Append(std::make_unique<TRecObj>(ArcRecord({3000, 500}, {5000, 500}, {4000, 1500})));
  TRenderContext ctx;
  ctx.Drawers = &PlanElementDrawers();
  ctx.PrintFactorX = 5.0f;
  ctx.PrintFactorY = 5.0f;
  test::ScriptedPrompter prompter;
  RecordingSurface page;
  PrintPlan(plan, page, ctx, prompter);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Invalid arcs");
  EXPECT_EQ(prompter.last().text, InvalidArcsText(1));
  EXPECT_EQ(ctx.InvalidArcCount, 0);
  ASSERT_EQ(Arcs(page).size(), 1u);
  EXPECT_EQ(Arcs(page)[0].rect.left, 15000);
}

}  // namespace
}  // namespace plandera
