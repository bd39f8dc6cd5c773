// Texts in a redraw: 10,000 texts (Arial and Times New Roman, 8 to 12 points, a quarter turned
// upward) beside 10,000 thin lines on the 1200 x 1200 screen bitmap, with texts at their size
// and fitted to the plan (texts that scale). The split: on a surface that paints nothing but
// measures with the real fonts (fonts and measuring), the same with a stand-in measure (the
// renderer alone); painting on the bitmap adds the glyphs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>

#include "../support/GuiApplication.h"
#include "../support/NullSurface.h"
#include "core/elements/TextElement.h"
#include "core/elements/WallDrawing.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/render/Surface.h"
#include "qt/surface/QPainterSurface.h"
#include "qt/surface/QtTextMeasure.h"

namespace plandera {
namespace {

constexpr int kBitmap = 1200;
constexpr int kZoom = 32;

TPlnRec BaseRecord(uint8_t task) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = task == dtText ? 0 : 1;
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.Fill.Index = -1;
  return rec;
}

// 10,000 lines and 10,000 short texts, their extents measured once as a loaded plan would hold them.
std::unique_ptr<TRecs> MakeTextPlan(const TextMeasure& metrics) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> position(0, kBitmap * kZoom);
  std::uniform_int_distribution<int> extent(-30 * kZoom, 30 * kZoom);
  const char* words[] = {"Kitchen", "Bath", "Bedroom 2", "Hall", "Closet", "Living Room", "Porch", "Den"};
  auto plan = std::make_unique<TRecs>();
  plan->Layers().RegisterName("Base Layer");
  for (int i = 0; i < 10000; ++i) {
    TPlnRec line = BaseRecord(dtLine);
    line.BegPt = {position(random), position(random)};
    line.EndPt = {line.BegPt.X + extent(random), line.BegPt.Y + extent(random)};
    plan->Append(std::make_unique<TRecObj>(line));
  }
  for (int i = 0; i < 10000; ++i) {
    TPlnRec text = BaseRecord(dtText);
    text.BegPt = {position(random), position(random)};
    text.Text.Recfont.Name.SetText(i % 2 == 0 ? "Arial" : "Times New Roman");
    text.Text.Recfont.Size = 8 + i % 5;
    text.Text.Recfont.Deg = i % 4 == 0 ? 900 : 3600;
    text.Text.Recfont.FontColor = i % 3 == 0 ? 0x800000 : 0;
    text.Text.txt.SetText(words[i % 8]);
    MeasureTextExtent(text, metrics, 32);
    plan->Append(std::make_unique<TRecObj>(text));
  }
  return plan;
}

enum class Surface { Bitmap, RealMetrics, StandIn };

void DrawTexts(benchmark::State& state, Surface kind, int scaling) {
  bench::EnsureGuiApplication();
  static const QtTextMeasure metrics;
  auto plan = MakeTextPlan(metrics);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface bitmap(image);
  bench::NullSurface nothing(kBitmap, bench::NullTextMetrics::ByFontHeight);
  TSurface& surface = kind == Surface::Bitmap ? static_cast<TSurface&>(bitmap) : nothing;
  TRenderContext ctx;
  ctx.Zoom = kZoom;
  ctx.ScalingText = scaling;
  ctx.Drawers = &PlanElementDrawers();
  ctx.TextMetrics = kind == Surface::StandIn ? nullptr : &metrics;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * plan->Count());
}

void BM_TextsWithLines(benchmark::State& s) {
  DrawTexts(s, Surface::Bitmap, tsNever);
}
void BM_TextsWithLinesWithoutPainting(benchmark::State& s) {
  DrawTexts(s, Surface::RealMetrics, tsNever);
}
void BM_TextsWithLinesRendererOnly(benchmark::State& s) {
  DrawTexts(s, Surface::StandIn, tsNever);
}
void BM_ScaledTextsWithLines(benchmark::State& s) {
  DrawTexts(s, Surface::Bitmap, tsAlways);
}
void BM_ScaledTextsWithLinesWithoutPainting(benchmark::State& s) {
  DrawTexts(s, Surface::RealMetrics, tsAlways);
}
void BM_ScaledTextsWithLinesRendererOnly(benchmark::State& s) {
  DrawTexts(s, Surface::StandIn, tsAlways);
}
BENCHMARK(BM_TextsWithLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsWithLinesWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextsWithLinesRendererOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledTextsWithLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledTextsWithLinesWithoutPainting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledTextsWithLinesRendererOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
