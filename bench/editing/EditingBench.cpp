// Selection on a 100,000-element plan of every element type spread over about 31,000 feet
// square, seen at zoom 64: FindElementAt at random points and box selections taking about 100
// elements, through the spatial index and by the reference scan of the list; building the
// index (what the first click after a change pays); a whole click of the element tool (hit
// test, snapshot in memory, highlight, alteration bar); and Select All.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/editing/FindElement.h"
#include "core/editing/Selector.h"
#include "core/editing/SpatialIndex.h"
#include "core/model/ElementTypes.h"
#include "core/plans/PlanSnapshot.h"
#include "core/render/RecordingSurface.h"
#include "core/render/RenderContext.h"

namespace plandera {
namespace {

constexpr int kElements = 100000;
constexpr int kSpan = 1000000;  // plan units each way
// At zoom 64 the plan is 1,000,000 / 64 = 15,625 pixels across, which is the range RandomPixels
// draws from.
constexpr int kZoom = 64;
constexpr int kBoxPixels = 490;  // a box this wide holds about 100 elements here

constexpr uint8_t kTypes[] = {dtLine,   dtDimension, dtOval,    dtRectangle, dtFraming,       dtText,
                              dtDoor,   dtArc,       dtPolygon, dtFillPoly,  dtWall,          dtHide,
                              dtWindow, dtUndefined, dtImage,   dtBezier,    dtScaledFillPoly};

TPlnRec MakeElement(std::mt19937& rng, int i) {
  // Sizes and point offsets of up to ±1,500 units are under 24 pixels at zoom 64, small against
  // the 15,625-pixel span. Each element that is not text gets 3 to 8 points.
  std::uniform_int_distribution<int> at(0, kSpan), rel(-1500, 1500), count(3, 8);
  TPlnRec rec = BlankRecord();
  rec.Task = kTypes[static_cast<size_t>(i) % std::size(kTypes)];
  rec.Kind = 1;
  rec.BegPt = {at(rng), at(rng)};
  rec.EndPt = {rec.BegPt.X.value() + rel(rng), rec.BegPt.Y.value() + rel(rng)};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  // Text elements skip the random points and take a size, one of four angles and a word instead.
  if (rec.Task == dtText) {
    rec.Kind = 0;
    rec.Text.Recfont.Size = 10;
    rec.Text.Recfont.Deg = (i % 4) * 900;
    rec.Text.txt.SetBytes("Bedroom");
  } else {
    const int n = count(rng);
    for (int k = 0; k < n; ++k) {
      rec.Points.pts[k] = {rel(rng), rel(rng)};
    }
    rec.Points.numpts = static_cast<uint8_t>(n);
    // Images overwrite their first two random points but keep numpts. They get a fixed picture
    // size of 1,500 × 1,000 units.
    if (rec.Task == dtImage) {
      rec.Points.pts[0] = {(i % 8) * 45, 0};
      rec.Points.pts[1] = {100, 100};
      WriteInt32At(rec, kPictureWidthOffset, 1500);
      WriteInt32At(rec, kPictureHeightOffset, 1000);
    }
  }
  // One element in five is on "Walls" and the rest on "Base Layer", so the rebuilt layer table has
  // two layers.
  rec.Layer.Lname.SetBytes(i % 5 == 0 ? "Walls" : "Base Layer");
  return rec;
}

struct Plan {
  Plan() {
    std::mt19937 rng(2026);
    plan.Reserve(kElements);
    for (int i = 0; i < kElements; ++i) {
      plan.Append(std::make_unique<TRecObj>(MakeElement(rng, i)));
    }
    plan.RebuildLayerTable();
    view.extent.zoom = kZoom;
  }
  TRecs plan;
  THitView view;
};

// The plan is built on first use and kept for the whole run. Every benchmark here shares it, and
// each calls this before its timed loop, so the build time stays out of the figures.
Plan& SharedPlan() {
  static Plan shared;
  return shared;
}

// Every call uses seed 7, so a call for n points returns the first n of one fixed sequence, each
// coordinate from 0 to 15,625 pixels.
std::vector<PixelPoint> RandomPixels(int n) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pixel(0, kSpan / kZoom);
  std::vector<PixelPoint> out;
  for (int i = 0; i < n; ++i) {
    out.push_back({pixel(rng), pixel(rng)});
  }
  return out;
}

void BM_FindElementAt_Indexed(benchmark::State& state) {
  Plan& p = SharedPlan();
  const TRecs& plan = p.plan;
  TSpatialIndex index;
  // The index is synced once before the loop, so the loop times the lookup alone; BM_IndexBuild
  // times the sync.
  index.Sync(plan, p.view);
  const std::vector<PixelPoint> points = RandomPixels(1024);
  size_t k = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    // The bounds 0 and Count() − 1 make the search cover the whole plan. The query points cycle
    // through the 1,024 in order.
    const int found =
        FindElementAtIndexed(plan, points[k++ % points.size()], 0, plan.Count() - 1, p.view, index);
    hits += found >= 0 ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
  // kAvgIterations divides hits by the number of iterations, giving the fraction of query points
  // that landed on an element.
  state.counters["hit_rate"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindElementAt_Indexed)->Unit(benchmark::kMicrosecond);

void BM_FindElementAt_Scan(benchmark::State& state) {
  Plan& p = SharedPlan();
  const TRecs& plan = p.plan;
  // This uses fewer points than the indexed run, because each query goes through the reference
  // scan of all 100,000 elements.
  const std::vector<PixelPoint> points = RandomPixels(64);
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ScanElementAt(plan, points[k++ % points.size()], 0, plan.Count() - 1, p.view));
  }
}
BENCHMARK(BM_FindElementAt_Scan)->Unit(benchmark::kMillisecond);

void BM_BoxOf100_Indexed(benchmark::State& state) {
  Plan& p = SharedPlan();
  const TRecs& plan = p.plan;
  TSpatialIndex index;
  index.Sync(plan, p.view);
  const std::vector<PixelPoint> corners = RandomPixels(256);
  size_t k = 0;
  int64_t taken = 0;
  for (auto _ : state) {
    const PixelPoint a = corners[k++ % corners.size()];
    // The box runs 490 pixels right and down from the corner. A corner near the far edge makes the
    // box reach past the plan, so that box takes fewer elements.
    const auto inBox =
        ElementsInBoxIndexed(plan, a, {a.x + kBoxPixels, a.y + kBoxPixels}, TBoxMode::Overlap, p.view, index);
    taken += static_cast<int64_t>(inBox.size());
  }
  // Elements per iteration, to check that the box holds about the 100 elements kBoxPixels is
  // chosen for.
  state.counters["elements"] =
      benchmark::Counter(static_cast<double>(taken), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoxOf100_Indexed)->Unit(benchmark::kMicrosecond);

void BM_BoxOf100_Scan(benchmark::State& state) {
  Plan& p = SharedPlan();
  const TRecs& plan = p.plan;
  const std::vector<PixelPoint> corners = RandomPixels(16);
  size_t k = 0;
  for (auto _ : state) {
    const PixelPoint a = corners[k++ % corners.size()];
    benchmark::DoNotOptimize(
        ScanElementsInBox(plan, a, {a.x + kBoxPixels, a.y + kBoxPixels}, TBoxMode::Overlap, p.view));
  }
}
BENCHMARK(BM_BoxOf100_Scan)->Unit(benchmark::kMillisecond);

void BM_IndexBuild(benchmark::State& state) {
  Plan& p = SharedPlan();
  for (auto _ : state) {
    // A new index on each iteration, so every Sync builds the index from nothing.
    TSpatialIndex index;
    index.Sync(p.plan, p.view);
    benchmark::DoNotOptimize(index.builds());
  }
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

// The element tool's click on an element: the search, the snapshot of all 100,000 records in
// memory (no file), the old highlight off and the new one on, and the alteration bar set up.
void BM_WholeClick(benchmark::State& state) {
  Plan& p = SharedPlan();
  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  RecordingSurface surface;
  TRenderContext render;
  render.Zoom = kZoom;
  TSelectorEnvironment env;
  env.plan = &p.plan;
  env.selection = &selection;
  env.snapshot = &snapshot;
  env.surface = &surface;
  env.render = &render;
  // The selector gets the view through this function, which returns the shared view by value on
  // each call.
  env.view = [&p] { return p.view; };
  TSelector selector(env);
  // Points on elements: their first reference points.
  std::vector<PixelPoint> points;
  for (int i = 0; i < 512; ++i) {
    // Takes every 97th element, indices 0 to 49,567, through the const At. Its begin point divided
    // by 64, truncated, gives the pixel it sits at.
    const TPoint32 b = static_cast<const TRecs&>(p.plan).At(i * 97).Rec.BegPt;
    points.push_back({b.X / kZoom, b.Y / kZoom});
  }
  size_t k = 0;
  for (auto _ : state) {
    const int hit = selector.FindElementAt(points[k++ % points.size()]);
    // Only a hit changes the selection; a miss leaves the previous selection as it was.
    if (hit >= 0) {
      selector.SelectOnly(hit);
      selector.SelectionMade();
    }
    // The recording surface is cleared after each click, so what it records does not grow over the
    // run.
    surface.Clear();
  }
  // index_builds reports how many times the selector built its index over all the clicks.
  state.counters["index_builds"] = selector.index().builds();
}
BENCHMARK(BM_WholeClick)->Unit(benchmark::kMillisecond);

void BM_SelectAll(benchmark::State& state) {
  Plan& p = SharedPlan();
  TSelectedNumList selection;
  TSelectorEnvironment env;
  env.plan = &p.plan;
  env.selection = &selection;
  TSelector selector(env);
  for (auto _ : state) {
    benchmark::DoNotOptimize(selector.SelectAllVisible());
  }
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
