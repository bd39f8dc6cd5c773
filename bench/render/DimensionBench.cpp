// Dimensions: 10,000 dimensions beside 10,000 thin lines on the screen bitmap, split into what
// the renderer costs without painting, what fonts and measuring cost, and the rest (glyphs
// and lines on the bitmap).
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>

#include "../support/GuiApplication.h"
#include "../support/NullSurface.h"
#include "core/elements/Dimension.h"
#include "core/elements/DimensionDrawing.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/render/RecordingSurface.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kBitmap = 1200;
constexpr int kZoom = 32;
constexpr int kCount = 10000;

TPlnRec Element(uint8_t task, TPoint32 from, TPoint32 to, int32_t colour) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = colour;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.BegPt = from;
  rec.EndPt = to;
  return rec;
}

// Dimensions 20 to 200 pixels long spread over the bitmap, a third each level, vertical and
// slanted, half with slashes, in a few colours; each beside a thin line of the same size.
std::unique_ptr<TRecs> MakeDimensionPlan(int dimensions, int lines) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> position(0, kBitmap * kZoom);
  std::uniform_int_distribution<int> length(20 * kZoom, 200 * kZoom);
  const int32_t colours[] = {0, 9, 12, 0x336699};
  auto plan = std::make_unique<TRecs>();
  plan->Layers().RegisterName("Base Layer");
  for (int i = 0; i < std::max(dimensions, lines); ++i) {
    const TPoint32 from{position(random), position(random)};
    const int d = length(random);
    const TPoint32 to =
        i % 3 == 0 ? TPoint32{from.X + d, from.Y}
                   : (i % 3 == 1 ? TPoint32{from.X, from.Y + d} : TPoint32{from.X + d, from.Y - d / 2});
    if (i < lines) {
      plan->Append(std::make_unique<TRecObj>(
          Element(dtLine, {from.X, from.Y + 8 * kZoom}, {to.X, to.Y + 8 * kZoom}, 0)));
    }
    if (i < dimensions) {
      TPlnRec rec = Element(dtDimension, from, to, colours[i % 4]);
      rec.Points.pts[kDimensionEndsSlot].X = (i / 2) % 2;
      plan->Append(std::make_unique<TRecObj>(rec));
    }
  }
  return plan;
}

TRenderContext Context() {
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.Drawers = &PlanElementDrawers();
  return ctx;
}

void DrawDimensionPlan(benchmark::State& state, int dimensions, int lines) {
  bench::EnsureGuiApplication();
  auto plan = MakeDimensionPlan(dimensions, lines);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  TRenderContext ctx = Context();
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * (dimensions + lines));
}

// The target: 10,000 dimensions beside 10,000 lines under 100 ms.
void BM_DimensionsBesideLines(benchmark::State& state) {
  DrawDimensionPlan(state, kCount, kCount);
}
// The reference: the lines alone.
void BM_DimensionReferenceLines(benchmark::State& state) {
  DrawDimensionPlan(state, 0, kCount);
}

// The renderer alone: the same plan on a surface that paints nothing.
void BM_DimensionsBesideLinesWithoutPainting(benchmark::State& state) {
  auto plan = MakeDimensionPlan(kCount, kCount);
  bench::NullSurface surface(kBitmap);
  TRenderContext ctx = Context();
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
  }
  state.SetItemsProcessed(state.iterations() * 2 * kCount);
}

// Fonts and measuring: the dimension font set and the text and "H" measured on the bitmap's
// surface for every dimension, as the drawing does, without drawing.
void BM_DimensionFontsAndMeasuring(benchmark::State& state) {
  bench::EnsureGuiApplication();
  auto plan = MakeDimensionPlan(kCount, 0);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  const TRenderContext ctx = Context();
  for (auto _ : state) {
    int total = 0;
    for (int i = 0; i < plan->Count(); ++i) {
      const TPlnRec& rec = plan->At(i).Rec;
      surface.SetFontName(ctx.Units.DimRec.FontName);
      surface.SetFontSize(DimensionFontSize(ctx));
      surface.SetFontColor(static_cast<ColorRef>(rec.ln.color));
      const std::string text = DimensionText(ctx.Units, rec);
      total += surface.TextWidth(text) + surface.TextHeight(text) + surface.TextHeight("H");
      surface.SetFontColor(kBlack);  // the font given back after each element
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(BM_DimensionsBesideLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimensionReferenceLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimensionsBesideLinesWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DimensionFontsAndMeasuring)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
