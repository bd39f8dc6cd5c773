// What one pointer move costs while the Line tool draws its rubber band on the
// 1200 x 1200 screen bitmap: the engine erases the old band and draws the new
// one with the not-xor pen, and fills the read-outs; nothing is redrawn.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "core/elements/PlainBuilders.h"
#include "core/model/Recs.h"
#include "core/render/RenderContext.h"
#include "core/tools/ToolEngine.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kSize = 1200;
constexpr int kMoves = 10000;

// 10,000 pointer positions: a wandering path within `reach` pixels of the anchor.
std::vector<PixelPoint> MakePath(PixelPoint anchor, int reach) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> step(-6, 6);
  std::vector<PixelPoint> path;
  PixelPoint p = anchor;
  for (int i = 0; i < kMoves; ++i) {
    p.x =
        std::clamp(p.x + step(random), std::max(0, anchor.x - reach), std::min(kSize - 1, anchor.x + reach));
    p.y =
        std::clamp(p.y + step(random), std::max(0, anchor.y - reach), std::min(kSize - 1, anchor.y + reach));
    path.push_back(p);
  }
  return path;
}

struct Bench {
  QImage bitmap{kSize, kSize, QImage::Format_RGB32};
  std::unique_ptr<QPainterSurface> surface;
  TRecs plan;
  TRenderContext render;
  ViewState view;
  DrawingUnits units;
  TElementBuilders builders;
  std::unique_ptr<TToolEngine> engine;

  Bench() {
    bitmap.fill(Qt::white);
    surface = std::make_unique<QPainterSurface>(bitmap);
    RegisterPlainBuilders(builders);
    TToolEnvironment env{&plan,   surface.get(), &render, &view,   &units,
                         nullptr, &builders,     nullptr, nullptr, nullptr};
    engine = std::make_unique<TToolEngine>(env);
    engine->ToolButtonClick(TToolButton::LineCMD);
    TPointerEvent press;
    press.Pixel = {600, 600};
    engine->Press(press);
    engine->Release(press);
  }
};

void MoveAlong(benchmark::State& state, int reach) {
  Bench bench;
  std::vector<PixelPoint> path = MakePath({600, 600}, reach);
  TPointerEvent move;
  for (auto _ : state) {
    for (PixelPoint p : path) {
      move.Pixel = p;
      bench.engine->Move(move);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMoves);
  // Seconds per million moves, which is microseconds per move.
  state.counters["us_per_move"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kMoves / 1e6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Bands of up to about 100 pixels, as while drawing a wall or a short line.
void BM_LineBandShortMoves(benchmark::State& state) {
  MoveAlong(state, 100);
}
// Bands reaching across the whole bitmap.
void BM_LineBandLongMoves(benchmark::State& state) {
  MoveAlong(state, 600);
}

BENCHMARK(BM_LineBandShortMoves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineBandLongMoves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
