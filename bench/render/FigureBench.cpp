// DrawPlan of a plan of 10,000 pre-drawn figures from the shipped libraries, spread over the
// drawing area at the default zoom, some turned and resized, on the screen bitmap and on a
// surface that paints nothing (the renderer's own share: placing every record of every figure).
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "../support/GuiApplication.h"
#include "../support/NullSurface.h"
#include "../support/SilentPrompter.h"
#include "core/figures/DrawFigure.h"
#include "core/figures/LoadFigures.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/units/DrawingMode.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kBitmap = 1200;

const TMasterFigList& ShippedFigures() {
  static const TMasterFigList figures = [] {
    TMasterFigList list;
    bench::SilentPrompter prompter;
    std::string user = (std::filesystem::temp_directory_path() / "plandera-figdraw-XXXXXX").string();
    if (mkdtemp(user.data()) == nullptr ||
        !LoadFigureLibraries(list, {user, PLANDERA_FIGURES_DIR}, prompter)) {
      std::abort();
    }
    std::filesystem::remove_all(user);
    return list;
  }();
  return figures;
}

// Figures of every loaded library, indices that hold a figure, one in four turned by a multiple
// of 30 degrees and one in five resized.
std::unique_ptr<TRecs> FigurePlan(int count, int zoom, const TMasterFigList& figures) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> position(0, kBitmap * zoom);
  auto plan = std::make_unique<TRecs>();
  plan->Layers().RegisterName("Base Layer");
  for (int i = 0; i < count; ++i) {
    const TFigLibrary& library = figures.Library(i % figures.Count());
    int index = (i / figures.Count()) % kFiguresPerLibrary;
    while (index > 0 && library.Figs[static_cast<size_t>(index)].Records.empty()) {
      --index;
    }
    TPlnRec rec = BlankRecord();
    rec.Task = dtUndefined;
    rec.Kind = 1;
    rec.ln.width = 1;
    rec.ln.Mode = 4;
    rec.ln.color = i % 3 == 0 ? 0 : 0x336699;
    rec.Layer.Lname.SetBytes("Base Layer");
    rec.BegPt = {position(random), position(random)};
    rec.EndPt = rec.BegPt;
    rec.Points.pts[0] = {library.Key, index};
    rec.Points.pts[1] = i % 5 == 0 ? TPoint32{150, 80} : TPoint32{100, 100};
    rec.Points.pts[2] = {i % 4 == 0 ? (i % 12) * 30 : 0, 0};
    rec.Points.numpts = 3;
    plan->Append(std::make_unique<TRecObj>(rec));
  }
  return plan;
}

TRenderContext FigureContext(const TMasterFigList& figures) {
  TRenderContext ctx;
  ctx.Zoom = ModeConstantsFor(DrawingMode::Usa).InitialZoom;
  ctx.RequestedZoom = ctx.Zoom;
  ctx.Figures = &figures;
  ctx.Drawers = &PlanAndFigureDrawers();
  return ctx;
}

void BM_DrawFiguresOnBitmap(benchmark::State& state) {
  bench::EnsureGuiApplication();
  const TMasterFigList& figures = ShippedFigures();
  TRenderContext ctx = FigureContext(figures);
  auto plan = FigurePlan(static_cast<int>(state.range(0)), ctx.Zoom, figures);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawFiguresOnBitmap)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DrawFiguresWithoutPainting(benchmark::State& state) {
  const TMasterFigList& figures = ShippedFigures();
  TRenderContext ctx = FigureContext(figures);
  auto plan = FigurePlan(static_cast<int>(state.range(0)), ctx.Zoom, figures);
  bench::NullSurface surface;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
  }
  benchmark::DoNotOptimize(surface.shapes_);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawFiguresWithoutPainting)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
