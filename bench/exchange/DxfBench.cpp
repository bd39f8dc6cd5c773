// The DXF export of a 100,000-element plan on four layers: the drawing alone (every element
// onto the recording surface), and drawing with the entities written.
#include <benchmark/benchmark.h>

#include "DxfBenchPlans.h"
#include "core/elements/WallDrawing.h"
#include "core/exchange/DxfDrawing.h"
#include "core/exchange/DxfWriter.h"

namespace plandera::bench {
namespace {

// The drawing window: only the element drawers are set, and everything else keeps its default.
TRenderContext Window() {
  TRenderContext window;
  window.Drawers = &PlanElementDrawers();
  return window;
}

// Both the layout and the drawing take these options, so one function supplies them to keep the
// two calls in agreement.
TDxfExportOptions EachLayer() {
  TDxfExportOptions options;
  options.EachLayer = true;
  return options;
}

void BM_DxfDraw(benchmark::State& state) {
  auto plan = MakeMixedPlan(static_cast<int>(state.range(0)));
  // The layout is worked out once, outside the timing, and passed to every draw.
  const TDxfLayout layout = DxfLayoutOf(*plan, Window(), EachLayer());
  size_t primitives = 0;
  for (auto _ : state) {
    // Reset on each iteration, so the counter reports the primitives of one draw rather than the
    // sum over the run.
    primitives = 0;
    DrawPlanForDxf(
        *plan, Window(), EachLayer(), layout,
        [&primitives](int, const std::vector<RecordedPrimitive>& drawn) { primitives += drawn.size(); });
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DxfDraw)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DxfDrawAndWrite(benchmark::State& state) {
  auto plan = MakeMixedPlan(static_cast<int>(state.range(0)));
  const TDxfLayout layout = DxfLayoutOf(*plan, Window(), EachLayer());
  size_t bytes = 0;
  for (auto _ : state) {
    // A fresh builder on each iteration, so every file starts empty.
    TDxfFileBuilder builder(layout, TDxfVersion::Dxf2000);
    DrawPlanForDxf(*plan, Window(), EachLayer(), layout,
                   [&builder](int layer, const std::vector<RecordedPrimitive>& drawn) {
                     for (const RecordedPrimitive& primitive : drawn) {
                       builder.Add(layer, primitive);
                     }
                   });
    bytes = 0;
    // Finish hands the file out in pieces, and returning true lets it go on. Only the sizes of the
    // pieces are summed, so nothing reaches the disk.
    builder.Finish([&bytes](std::string_view piece) {
      bytes += piece.size();
      return true;
    });
  }
  // The size of one file, in millions of bytes.
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DxfDrawAndWrite)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera::bench
