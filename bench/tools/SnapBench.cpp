// "." and the element-point mark on a large plan: the element point chosen for the pointer,
// per pointer move, and the first choice after the plan changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "core/model/ElementTypes.h"
#include "core/model/RecObj.h"
#include "core/model/Recs.h"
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
      break;
    case 2:
      rec.Task = dtPolygon;
      for (int p = 1; p < 8; ++p) {
        rec.Points.pts[p] = {size(random), size(random)};
      }
      rec.Points.numpts = 8;
      break;
    default:
      rec.Task = dtWall;
      rec.Points.pts[1] = {rec.EndPt.X - rec.BegPt.X, rec.EndPt.Y - rec.BegPt.Y};
      rec.Points.pts[2] = {rec.Points.pts[1].X + 192, rec.Points.pts[1].Y};
      rec.Points.pts[3] = {192, 0};
      rec.Points.numpts = 4;
      break;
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

}  // namespace
}  // namespace plandera
