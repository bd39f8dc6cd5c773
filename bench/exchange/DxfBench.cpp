// The DXF export of a 100,000-element plan on four layers, drawing and writing apart.
#include <benchmark/benchmark.h>

#include "DxfBenchPlans.h"
#include "core/elements/WallDrawing.h"
#include "core/exchange/DxfDrawing.h"
#include "core/exchange/DxfWriter.h"

namespace plandera::bench {
namespace {

TRenderContext Window() {
  TRenderContext window;
  window.Drawers = &PlanElementDrawers();
  return window;
}

void BM_DxfDraw(benchmark::State& state) {
  auto plan = MakeMixedPlan(static_cast<int>(state.range(0)));
  TDxfExportOptions options;
  options.EachLayer = true;
  for (auto _ : state) {
    TDxfDrawing drawing = DrawPlanForDxf(*plan, Window(), options);
    benchmark::DoNotOptimize(drawing.Layers.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DxfDraw)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DxfWrite(benchmark::State& state) {
  auto plan = MakeMixedPlan(static_cast<int>(state.range(0)));
  TDxfExportOptions options;
  options.EachLayer = true;
  const TDxfDrawing drawing = DrawPlanForDxf(*plan, Window(), options);
  size_t primitives = 0;
  for (const TDxfLayer& layer : drawing.Layers) {
    primitives += layer.Primitives.size();
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = DxfFileText(drawing, TDxfVersion::Dxf2000);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_DxfWrite)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera::bench
