// Extents of a large plan and the hidden-element search.
#include <benchmark/benchmark.h>

#include <random>

#include "core/elements/Extents.h"
#include "core/elements/HiddenElements.h"
#include "core/elements/Rectangle.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// A random element whose box starts anywhere in 0 to 400,000 on each axis and is 10 to 3000 wide
// and tall. The type cycles through six by i % 6, so a long run has nearly equal numbers of each.
TPlnRec MixedElement(std::mt19937& random, int i) {
  std::uniform_int_distribution<int32_t> coord(0, 400000);
  std::uniform_int_distribution<int32_t> size(10, 3000);
  TPlnRec rec = BlankRecord();
  rec.Kind = 1;
  rec.Layer.Lname.SetText("Base Layer");
  rec.BegPt = {coord(random), coord(random)};
  rec.EndPt = {rec.BegPt.X + size(random), rec.BegPt.Y + size(random)};
  switch (i % 6) {
    case 0:
      rec.Task = dtLine;
      break;
    case 1:
      rec.Task = dtRectangle;
      SetRectangleCorners(rec);
      break;
    case 2:
      rec.Task = dtWall;
      // The wall's second point lies the box's width along X.
      rec.Points.pts[1] = {rec.EndPt.X - rec.BegPt.X, 0};
      rec.Points.pts[5].X = 6;
      rec.Points.numpts = 4;
      break;
    case 3:
      rec.Task = dtPolygon;
      for (int p = 0; p < 8; ++p) {
        rec.Points.pts[p] = {size(random), size(random)};
      }
      rec.Points.numpts = 8;
      break;
    case 4:
      rec.Task = dtOval;
      rec.Points.pts[0] = {size(random), size(random)};
      rec.Points.numpts = 1;
      break;
    default:
      rec.Task = dtArc;
      rec.Points.pts[1] = {size(random), 0};
      // The third point sits halfway along the second point's X and below it, off the line between
      // the ends, so the arc bends.
      rec.Points.pts[2] = {rec.Points.pts[1].X / 2, -size(random)};
      rec.Points.numpts = 3;
      break;
  }
  return rec;
}

// A fixed seed gives every run the same 100,000 elements, and the layer table is rebuilt once they
// are all added.
void BM_PlanExtent100k(benchmark::State& state) {
  std::mt19937 random(7);
  TRecs plan;
  for (int i = 0; i < 100000; ++i) {
    plan.Append(std::make_unique<TRecObj>(MixedElement(random, i)));
  }
  plan.RebuildLayerTable();
  ExtentContext context;
  for (auto _ : state) {
    TExtent extent = PlanElementsExtent(plan, context);
    benchmark::DoNotOptimize(extent);
  }
  state.SetItemsProcessed(state.iterations() * plan.Count());
}
BENCHMARK(BM_PlanExtent100k)->Unit(benchmark::kMillisecond);

// Every hundredth element (i % 100 == 99) is a hide: 100 hides among 10,000 elements. Each is a
// 20,000-unit square whose corner is at most 380,000, so it ends within the 400,000 range that the
// other elements use.
void BM_HiddenSearch10kWith100Hides(benchmark::State& state) {
  std::mt19937 random(11);
  TRecs plan;
  for (int i = 0; i < 10000; ++i) {
    if (i % 100 == 99) {
      TPlnRec hide = BlankRecord();
      hide.Task = dtHide;
      hide.Kind = 1;
      hide.Layer.Lname.SetText("Base Layer");
      std::uniform_int_distribution<int32_t> coord(0, 380000);
      hide.BegPt = {coord(random), coord(random)};
      hide.EndPt = {hide.BegPt.X + 20000, hide.BegPt.Y + 20000};
      SetRectangleCorners(hide);
      plan.Append(std::make_unique<TRecObj>(hide));
    } else {
      plan.Append(std::make_unique<TRecObj>(MixedElement(random, i)));
    }
  }
  plan.RebuildLayerTable();
  ExtentContext context;
  size_t found = 0;
  for (auto _ : state) {
    std::vector<int> hidden = FindHiddenElements(plan, context);
    found = hidden.size();
    benchmark::DoNotOptimize(hidden);
  }
  // Reports the count from the last iteration; with a fixed plan every iteration finds the same
  // number.
  state.counters["hidden"] = static_cast<double>(found);
}
BENCHMARK(BM_HiddenSearch10kWith100Hides)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
