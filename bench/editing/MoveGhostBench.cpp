// The ghost of a moved selection as large as the 1200 × 1200 screen bitmap: built once per move,
// then each step of the pointer draws it twice by source-invert copy (away from the old place,
// onto the new one) on the screen bitmap.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>
#include <utility>

#include "../support/GuiApplication.h"
#include "core/editing/MoveGhost.h"
#include "core/elements/Extents.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "core/render/RenderContext.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kBitmap = 1200;
constexpr int kLines = 2000;

std::shared_ptr<TSurface> Scratch(int width, int height) {
  struct Owned {
    QImage image;
    std::unique_ptr<QPainterSurface> surface;
  };
  auto owned = std::make_shared<Owned>();
  owned->image = QImage(width, height, QImage::Format_RGB32);
  owned->surface = std::make_unique<QPainterSurface>(owned->image);
  return {owned, owned->surface.get()};
}

// Lines corner to corner and at random over the whole bitmap, all selected (zoom 1).
struct GhostScene {
  GhostScene() {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> spot(0, kBitmap - 1);
    for (int i = 0; i < kLines; ++i) {
      TPlnRec rec = BlankRecord();
      rec.Task = dtLine;
      rec.Kind = 1;
      rec.BegPt = i < 2 ? TPoint32{0, i == 0 ? 0 : kBitmap - 1} : TPoint32{spot(rng), spot(rng)};
      rec.EndPt = i < 2 ? TPoint32{kBitmap - 1, i == 0 ? kBitmap - 1 : 0} : TPoint32{spot(rng), spot(rng)};
      rec.ln.width = 1;
      rec.ln.Mode = 4;
      rec.Layer.Lname.SetBytes("Base Layer");
      plan.Append(std::make_unique<TRecObj>(rec));
      selection.Add(i);
    }
    ctx.Drawers = &PlanElementDrawers();
    ctx.Selection = &selection;
    screen.fill(Qt::white);
    DrawPlan(plan, surface, ctx);
    at = SelectionPixelsOf(SelectionExtent(plan, selection, ExtentContext{}), 1, {});
  }

  TRecs plan;
  TSelectedNumList selection;
  TRenderContext ctx;
  QImage screen{kBitmap, kBitmap, QImage::Format_RGB32};
  QPainterSurface surface{screen};
  TSelectionPixels at;
};

void BM_GhostBuild(benchmark::State& state) {
  bench::EnsureGuiApplication();
  GhostScene scene;
  for (auto _ : state) {
    TMoveGhost ghost;
    ghost.Build(Scratch, scene.plan, scene.selection, scene.ctx, scene.at, mvBoth);
    benchmark::DoNotOptimize(ghost.image().pixels().data());
  }
}
BENCHMARK(BM_GhostBuild)->Unit(benchmark::kMillisecond);

// One step: the ghost drawn away at the old point and drawn at the new one. The pointer goes
// back and forth between two points 3 and 2 pixels apart, so that every step covers the whole
// bitmap (a pointer walking away would leave the bitmap and make the steps cheaper). Timed by
// the wall clock: the user waits for the step, whatever else the machine does meanwhile.
void BM_GhostStep(benchmark::State& state) {
  bench::EnsureGuiApplication();
  GhostScene scene;
  TMoveGhost ghost;
  ghost.Build(Scratch, scene.plan, scene.selection, scene.ctx, scene.at,
              static_cast<TMoveView>(state.range(0)));
  PixelPoint p = scene.at.centre;
  PixelPoint q = {p.x + 3, p.y + 2};
  ghost.Draw(scene.surface, p);
  for (auto _ : state) {
    ghost.Draw(scene.surface, p);
    ghost.Draw(scene.surface, q);
    std::swap(p, q);
  }
  benchmark::DoNotOptimize(scene.screen.constBits());
}
BENCHMARK(BM_GhostStep)
    ->Arg(mvImage)
    ->Arg(mvOutline)
    ->Arg(mvBoth)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
