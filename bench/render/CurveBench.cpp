// Curves on the 1200 x 1200 screen bitmap at the default zoom: 10,000 arcs, axis ellipses,
// turned ellipses (unfilled and filled) and Bezier curves, each up to about 60 pixels across with
// one-pixel pens, against 10,000 lines of the same spread. Each is timed three ways: the whole
// redraw on the bitmap, the redraw on a surface that paints nothing (the renderer and the
// curve geometry), and the geometry alone (the arc calculator, the turned outline); painting is
// the bitmap time less the null-surface time.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>

#include "../support/NullSurface.h"
#include "core/elements/ArcCalculator.h"
#include "core/elements/CurveDrawing.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/units/DrawingMode.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// The bitmap's side in pixels, and the number of elements in each plan.
constexpr int kBitmap = 1200;
constexpr int kCount = 10000;

// Lines are the reference that the curve kinds are compared with.
enum class Curve { Lines, Arcs, AxisEllipses, TurnedEllipses, FilledTurnedEllipses, Beziers };

// Plan coordinates are pixels times this zoom, so every range below is scaled by it.
int DefaultZoom() {
  return ModeConstantsFor(DrawingMode::Usa).InitialZoom;
}

// Positions span the whole bitmap, offsets are up to 30 pixels either way, and radii are 2 to 30
// pixels, so each curve is at most about 60 pixels across. The draws from the generator always
// come in the same order, so one seed always gives the same plan.
TPlnRec CurveRecord(Curve kind, std::mt19937& random, int zoom) {
  std::uniform_int_distribution<int> position(0, kBitmap * zoom);
  std::uniform_int_distribution<int> extent(-30 * zoom, 30 * zoom);
  std::uniform_int_distribution<int> radius(2 * zoom, 30 * zoom);
  std::uniform_int_distribution<int> turn(1, 89);
  const int32_t colours[] = {0, 9, 12, 2, 0x336699, 7};
  TPlnRec rec = BlankRecord();
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = colours[random() % 6];
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.Fill.Index = -1;
  rec.BegPt = {position(random), position(random)};
  switch (kind) {
    case Curve::Lines:
      rec.Task = dtLine;
      rec.EndPt = {rec.BegPt.X + extent(random), rec.BegPt.Y + extent(random)};
      break;
    case Curve::Arcs: {
      rec.Task = dtArc;
      const TPoint32 end{extent(random), extent(random)};
      rec.EndPt = {rec.BegPt.X + end.X, rec.BegPt.Y + end.Y};
      rec.Points.pts[1] = end;
      // For an end of (30, -60) this gives (15 + 20, -30 + 10) = (35, -20), away from the chord's
      // midpoint (15, -30).
      rec.Points.pts[2] = {end.X / 2 - end.Y / 3, end.Y / 2 + end.X / 3};  // off the chord
      rec.Points.numpts = 3;
      break;
    }
    case Curve::AxisEllipses:
    case Curve::TurnedEllipses:
    case Curve::FilledTurnedEllipses:
      rec.Task = dtOval;
      rec.Points.pts[0] = {radius(random), radius(random)};
      // pts[0] holds the two radii, and pts[1].X holds a turn of 1 to 89 for turned ellipses and 0
      // for axis ellipses.
      rec.Points.pts[1] = {kind == Curve::AxisEllipses ? 0 : turn(random), 0};
      rec.Points.numpts = 1;
      rec.EndPt = {rec.BegPt.X + rec.Points.pts[0].X, rec.BegPt.Y + rec.Points.pts[0].Y};
      if (kind == Curve::FilledTurnedEllipses) {
        // Only this kind gets a fill; the others keep the index -1 set above.
        rec.Fill.Index = 17;
      }
      break;
    case Curve::Beziers:
      rec.Task = dtBezier;
      // Only control points 1 to 3 are set; the end follows the first of them.
      for (int k = 1; k < 4; ++k) {
        rec.Points.pts[k] = {extent(random), extent(random)};
      }
      rec.EndPt = {rec.BegPt.X + rec.Points.pts[1].X, rec.BegPt.Y + rec.Points.pts[1].Y};
      rec.Points.numpts = 4;
      break;
  }
  return rec;
}

// All kinds use the same seed 11, and the layer name is registered before any element refers to
// it.
std::unique_ptr<TRecs> MakeCurvePlan(Curve kind, int zoom) {
  std::mt19937 random(11);
  auto plan = std::make_unique<TRecs>();
  plan->Layers().RegisterName("Base Layer");
  for (int i = 0; i < kCount; ++i) {
    plan->Append(std::make_unique<TRecObj>(CurveRecord(kind, random, zoom)));
  }
  return plan;
}

// With paint false the same plan is drawn on a surface that paints nothing, so the bitmap time
// less this time is the cost of painting.
void DrawCurves(benchmark::State& state, Curve kind, bool paint) {
  const int zoom = DefaultZoom();
  auto plan = MakeCurvePlan(kind, zoom);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface bitmap(image);
  bench::NullSurface nothing;
  // The cast gives both branches of the conditional one type.
  TSurface& surface = paint ? static_cast<TSurface&>(bitmap) : nothing;
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.Drawers = &PlanElementDrawers();
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_CurvesReferenceLines(benchmark::State& s) {
  DrawCurves(s, Curve::Lines, true);
}
void BM_Arcs(benchmark::State& s) {
  DrawCurves(s, Curve::Arcs, true);
}
void BM_ArcsWithoutPainting(benchmark::State& s) {
  DrawCurves(s, Curve::Arcs, false);
}
void BM_AxisEllipses(benchmark::State& s) {
  DrawCurves(s, Curve::AxisEllipses, true);
}
void BM_AxisEllipsesWithoutPainting(benchmark::State& s) {
  DrawCurves(s, Curve::AxisEllipses, false);
}
void BM_TurnedEllipses(benchmark::State& s) {
  DrawCurves(s, Curve::TurnedEllipses, true);
}
void BM_TurnedEllipsesWithoutPainting(benchmark::State& s) {
  DrawCurves(s, Curve::TurnedEllipses, false);
}
void BM_FilledTurnedEllipses(benchmark::State& s) {
  DrawCurves(s, Curve::FilledTurnedEllipses, true);
}
void BM_FilledTurnedEllipsesWithoutPainting(benchmark::State& s) {
  DrawCurves(s, Curve::FilledTurnedEllipses, false);
}
void BM_Beziers(benchmark::State& s) {
  DrawCurves(s, Curve::Beziers, true);
}
void BM_BeziersWithoutPainting(benchmark::State& s) {
  DrawCurves(s, Curve::Beziers, false);
}
BENCHMARK(BM_CurvesReferenceLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArcsWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AxisEllipses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AxisEllipsesWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnedEllipses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnedEllipsesWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledTurnedEllipses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledTurnedEllipsesWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Beziers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeziersWithoutPainting)->Unit(benchmark::kMillisecond);

// The geometry alone: the arc calculator on 10,000 arcs' pixels, the turned outlines of 10,000 ellipses.
void BM_ArcGeometryOnly(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakeCurvePlan(Curve::Arcs, zoom);
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < plan->Count(); ++i) {
      const TPlnRec& rec = plan->At(i).Rec;
      // An arc for which Compute yields nothing adds nothing to the sum, and the sum keeps the
      // calls from being optimised away.
      if (auto g = TArcCalculator::Compute(rec.AbsPt(0), rec.AbsPt(1), rec.AbsPt(2))) {
        sum += g->r;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
void BM_TurnedEllipseGeometryOnly(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakeCurvePlan(Curve::TurnedEllipses, zoom);
  TEllipseOutline outline;
  for (auto _ : state) {
    long long sum = 0;
    for (int i = 0; i < plan->Count(); ++i) {
      const TPlnRec& rec = plan->At(i).Rec;
      // Centre and radii are divided by zoom to give pixels, while the turn in pts[1].X is passed
      // as it is. If zoom were 32, a radius of 640 would become 20 pixels.
      sum += RotatedEllipseOutline({rec.BegPt.X / zoom, rec.BegPt.Y / zoom}, rec.Pt(0).X / zoom,
                                   rec.Pt(0).Y / zoom, rec.Pt(1).X, outline);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ArcGeometryOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnedEllipseGeometryOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
