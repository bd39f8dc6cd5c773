// DrawPlan of filled polygons of every fill code and of scalable patterns on the
// 1200 x 1200 screen bitmap.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>

#include "core/elements/ScaledPattern.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/render/FillCodes.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// Side in pixels of the square image drawn on; the position ranges below subtract one square's
// side from it so every square ends inside the bitmap.
constexpr int kBitmap = 1200;
constexpr int kElements = 10000;

// Builds an outlined square whose corners are offsets from BegPt and whose EndPt is the far
// corner: at {100, 200} with side 320, EndPt is {420, 520}.
TPlnRec AreaElement(uint8_t task, TPoint32 at, int32_t side) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = 0x000080;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.BegPt = at;
  rec.Points.pts[0] = {0, 0};
  rec.Points.pts[1] = {side, 0};
  rec.Points.pts[2] = {side, side};
  rec.Points.pts[3] = {0, side};
  rec.Points.numpts = 4;
  rec.EndPt = {at.X + side, at.Y + side};
  return rec;
}

// The image is never cleared, so each redraw paints over the previous one. Items processed counts
// every record of every iteration.
void DrawOnBitmap(benchmark::State& state, const TRecs& plan, int zoom) {
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  TRenderContext ctx;
  ctx.Zoom = zoom;
  ctx.Drawers = &PlanElementDrawers();
  for (auto _ : state) {
    // DrawPlan takes a non-const plan; the benchmarks only read it.
    DrawPlan(const_cast<TRecs&>(plan), surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * plan.Count());
}

// 10,000 filled polygons of 40 x 40 pixels, the fill codes -1 … 131 in turn.
void BM_FilledPolygonsMixedCodes(benchmark::State& state) {
  constexpr int kZoom = 8;
  std::mt19937 random(11);
  // At zoom 8 a 40-pixel square spans 320 plan units, and positions up to (1200 - 40) * 8 = 9280
  // keep its far corner within 9600, the bitmap's edge.
  std::uniform_int_distribution<int> position(0, (kBitmap - 40) * kZoom);
  TRecs plan;
  plan.Layers().RegisterName("Base Layer");
  for (int i = 0; i < kElements; ++i) {
    TPlnRec rec = AreaElement(dtFillPoly, {position(random), position(random)}, 40 * kZoom);
    // Cycles from -1 through kLastFillCode: i = 0 gives -1, i = 1 gives 0, and i = kLastFillCode +
    // 1 gives kLastFillCode before wrapping.
    rec.Fill.Index = i % (kLastFillCode + 2) - 1;
    rec.Fill.color = 0x00CC88;
    plan.Append(std::make_unique<TRecObj>(rec));
  }
  DrawOnBitmap(state, plan, kZoom);
}
BENCHMARK(BM_FilledPolygonsMixedCodes)->Unit(benchmark::kMillisecond);

// 10,000 four-foot pattern rectangles at zoom 32 (48 pixels): siding, tile, blocks and framing.
void BM_PatternElements(benchmark::State& state) {
  constexpr int kZoom = 32;
  std::mt19937 random(12);
  std::uniform_int_distribution<int> position(0, (kBitmap - 48) * kZoom);
  const int32_t codes[] = {spSiding6, spTile12, spBlocks, spFraming};
  TRecs plan;
  plan.Layers().RegisterName("Base Layer");
  for (int i = 0; i < kElements; ++i) {
    // 48 * 32 = 1536 plan units, 48 pixels at zoom 32.
    TPlnRec rec = AreaElement(dtFraming, {position(random), position(random)}, 48 * 32);
    rec.Fill.Index = codes[i % 4];
    rec.Fill.color = 0xCCFFFF;
    // Alternates 1 and 2 from one element to the next.
    rec.ln.bkcolor = 1 + i % 2;
    rec.Points.pts[4] = {16, 2};
    plan.Append(std::make_unique<TRecObj>(rec));
  }
  DrawOnBitmap(state, plan, kZoom);
}
BENCHMARK(BM_PatternElements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
