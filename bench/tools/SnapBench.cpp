// "." and the element-point mark on a large plan: the element point chosen for the pointer,
// per pointer move, and the first choice after the plan changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "core/elements/Rectangle.h"
#include "core/elements/Wall.h"
#include "core/model/ElementTypes.h"
#include "core/model/RecObj.h"
#include "core/model/Recs.h"
#include "core/snap/ElementPointFinder.h"
#include "core/snap/SnapToElementPoint.h"

namespace plandera {
namespace {

constexpr int kZoom = 32;
constexpr int kElements = 100'000;
constexpr int kMoves = 1'000;

// Lines, rectangles, polygons and walls spread over a 1000-foot square at zoom 32, ten bitmaps
// across: about one in a hundred lies under the bitmap the pointer moves over, so some moves
// find a point early in the list, some late and some none.
constexpr int kSpreadPixels = 12'000;
TPlnRec SpreadElement(std::mt19937& random, int i) {
  std::uniform_int_distribution<int32_t> coord(0, kSpreadPixels * kZoom);
  std::uniform_int_distribution<int32_t> size(-40 * kZoom, 40 * kZoom);
  TPlnRec rec = BlankRecord();
  rec.Kind = 1;
  rec.BegPt = {coord(random), coord(random)};
  rec.EndPt = {rec.BegPt.X + size(random), rec.BegPt.Y + size(random)};
  switch (i % 4) {
    case 0:
      rec.Task = dtLine;
      break;
    case 1:
      rec.Task = dtRectangle;
      SetRectangleCorners(rec);
      break;
    case 2:
      rec.Task = dtPolygon;
      for (int p = 1; p < 8; ++p) {
        rec.Points.pts[p] = {size(random), size(random)};
      }
      rec.Points.numpts = 8;
      break;
    default: {
      // A 6-inch wall with its stored outline, as the wall tool makes it.
      rec.Task = dtWall;
      const auto outline = WallOutline(rec.BegPt, rec.EndPt, 6.0 * 32);
      for (int p = 0; p < 4; ++p) {
        rec.Points.pts[p] = {outline[p].X - rec.BegPt.X, outline[p].Y - rec.BegPt.Y};
      }
      rec.Points.pts[5].X = 6;
      rec.Points.numpts = 4;
      break;
    }
  }
  return rec;
}

struct BenchPlan {
  BenchPlan() {
    std::mt19937 random(11);
    plan.Reserve(kElements);
    for (int i = 0; i < kElements; ++i) {
      plan.Append(std::make_unique<TRecObj>(SpreadElement(random, i)));
    }
    std::uniform_int_distribution<int> pixel(0, 1199);
    for (int i = 0; i < kMoves; ++i) {
      moves.push_back({pixel(random), pixel(random)});
    }
  }
  TRecs plan;
  std::vector<PixelPoint> moves;
};

BenchPlan& Plan() {
  static BenchPlan plan;
  return plan;
}

// One iteration is one pointer move; the counter says how many moves found a point.
void BM_ElementPointPerMove(benchmark::State& state) {
  BenchPlan& bench = Plan();
  const ElementPointView view{kZoom, {}};
  size_t move = 0;
  int64_t found = 0;
  for (auto _ : state) {
    const auto hit = FindElementPoint(bench.plan, bench.moves[move], view);
    found += hit.has_value() ? 1 : 0;
    benchmark::DoNotOptimize(hit);
    move = (move + 1) % bench.moves.size();
  }
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ElementPointPerMove)->Unit(benchmark::kMicrosecond);

// A pointer away from every element: the whole list is examined.
void BM_ElementPointMiss(benchmark::State& state) {
  BenchPlan& bench = Plan();
  const ElementPointView view{kZoom, {}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindElementPoint(bench.plan, {-5000, -5000}, view));
  }
}
BENCHMARK(BM_ElementPointMiss)->Unit(benchmark::kMicrosecond);

// An element moved, then the next move's choice.
void BM_ElementPointFirstAfterChange(benchmark::State& state) {
  BenchPlan& bench = Plan();
  const ElementPointView view{kZoom, {}};
  size_t move = 0;
  int32_t shift = kZoom;
  for (auto _ : state) {
    TPlnRec& rec = bench.plan.At(static_cast<int>(move * 97 % kElements)).Rec;
    rec.BegPt = {rec.BegPt.X + shift, rec.BegPt.Y.value()};
    shift = -shift;
    benchmark::DoNotOptimize(FindElementPoint(bench.plan, bench.moves[move], view));
    move = (move + 1) % bench.moves.size();
  }
}
BENCHMARK(BM_ElementPointFirstAfterChange)->Unit(benchmark::kMicrosecond);

// The same through the spatial index: one move, the index already built.
void BM_IndexedElementPointPerMove(benchmark::State& state) {
  BenchPlan& bench = Plan();
  const ElementPointView view{kZoom, {}};
  TElementPointFinder finder;
  finder.Find(bench.plan, bench.moves[0], view);
  size_t move = 0;
  int64_t found = 0;
  for (auto _ : state) {
    const auto hit = finder.Find(bench.plan, bench.moves[move], view);
    found += hit.has_value() ? 1 : 0;
    benchmark::DoNotOptimize(hit);
    move = (move + 1) % bench.moves.size();
  }
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
  state.counters["builds"] = finder.indexBuilds();
  state.counters["strays"] = finder.strayCount();
}
BENCHMARK(BM_IndexedElementPointPerMove)->Unit(benchmark::kMicrosecond);

void BM_IndexedElementPointMiss(benchmark::State& state) {
  BenchPlan& bench = Plan();
  const ElementPointView view{kZoom, {}};
  TElementPointFinder finder;
  for (auto _ : state) {
    benchmark::DoNotOptimize(finder.Find(bench.plan, {-5000, -5000}, view));
  }
}
BENCHMARK(BM_IndexedElementPointMiss)->Unit(benchmark::kMicrosecond);

// An element moved, then the next move's choice: the index is rebuilt first.
void BM_IndexedElementPointFirstAfterChange(benchmark::State& state) {
  BenchPlan& bench = Plan();
  const ElementPointView view{kZoom, {}};
  TElementPointFinder finder;
  size_t move = 0;
  int32_t shift = kZoom;
  for (auto _ : state) {
    TPlnRec& rec = bench.plan.At(static_cast<int>(move * 97 % kElements)).Rec;
    rec.BegPt = {rec.BegPt.X + shift, rec.BegPt.Y.value()};
    shift = -shift;
    benchmark::DoNotOptimize(finder.Find(bench.plan, bench.moves[move], view));
    move = (move + 1) % bench.moves.size();
  }
  state.counters["builds"] = finder.indexBuilds();
}
BENCHMARK(BM_IndexedElementPointFirstAfterChange)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
