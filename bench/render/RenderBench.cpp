// DrawPlan of plans of lines, rectangles and polygons at the default zoom on
// the 1200 x 1200 screen bitmap, and the same redraw on a surface that paints
// nothing: the difference is the time spent painting pixels (the surface's
// direct line writer, QPainter for the rest), the remainder is the renderer's
// own share (record checks, layer look-up, conversions, pen set-up, dispatch).
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>

#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/render/Surface.h"
#include "core/units/DrawingMode.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kBitmap = 1200;

// A surface that keeps its state but paints nothing.
class NullSurface final : public TSurface {
 public:
  bool IsTrueTypeFont() const override { return true; }
  int TextWidth(const std::string& text) const override { return static_cast<int>(text.size()) * 6; }
  int TextHeight(const std::string&) const override { return 12; }
  std::optional<Picture> GrabPixels(const PixelRect&) const override { return std::nullopt; }
  bool HasPixels() const override { return false; }
  int PixelsPerInchX() const override { return 96; }
  int PixelsPerInchY() const override { return 96; }
  int PageWidth() const override { return kBitmap; }
  int PageHeight() const override { return kBitmap; }

 protected:
  void DoLine(PixelPoint, PixelPoint) override { ++shapes_; }
  void DoPolyline(std::span<const PixelPoint>) override { ++shapes_; }
  void DoPolygon(std::span<const PixelPoint>) override { ++shapes_; }
  void DoRectangle(const PixelRect&) override {}
  void DoEllipse(const PixelRect&) override {}
  void DoArc(const PixelRect&, PixelPoint, PixelPoint, double, double, bool) override {}
  void DoPolyBezier(std::span<const PixelPoint>) override {}
  void DoFloodFill(PixelPoint, ColorRef, TFillStyle) override {}
  void DoFillRect(const PixelRect&) override {}
  void DoTextOut(PixelPoint, const std::string&) override {}
  void DoDraw(const PixelRect&, const Picture&) override {}
  void DoCopyRect(const PixelRect&, const Picture&, TCopyMode) override {}
  void DoClipChanged() override {}

 public:
  long long shapes_ = 0;
};

// A plan of lines, rectangles and five-sided polygons spread over the drawing
// area, each up to about 60 pixels across, in a few colours; every fifth is
// 3 pixels wide unless the plan is all thin lines.
std::unique_ptr<TRecs> MakePlan(int count, int zoom, bool someWide = true) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> position(0, kBitmap * zoom);
  std::uniform_int_distribution<int> extent(-30 * zoom, 30 * zoom);
  const int32_t colours[] = {0, 9, 12, 2, 0x336699, 7};
  auto plan = std::make_unique<TRecs>();
  plan->Layers().RegisterName("Base Layer");
  for (int i = 0; i < count; ++i) {
    TPlnRec rec = BlankRecord();
    rec.Task = i % 3 == 0 ? dtLine : (i % 3 == 1 ? dtRectangle : dtPolygon);
    rec.Kind = 1;
    rec.ln.width = someWide && i % 5 == 0 ? 3 : 1;
    rec.ln.Mode = 4;
    rec.ln.color = colours[i % 6];
    rec.Layer.id = 1;
    rec.Layer.Lname.SetBytes("Base Layer");
    rec.Fill.Index = -1;
    rec.BegPt = {position(random), position(random)};
    const int w = extent(random);
    const int h = extent(random);
    rec.EndPt = {rec.BegPt.X + w, rec.BegPt.Y + h};
    if (rec.Task == dtRectangle) {
      rec.Points.pts[0] = {0, 0};
      rec.Points.pts[1] = {w, 0};
      rec.Points.pts[2] = {w, h};
      rec.Points.pts[3] = {0, h};
      rec.Points.numpts = 4;
    } else if (rec.Task == dtPolygon) {
      for (int k = 0; k < 5; ++k) {
        rec.Points.pts[k] = {extent(random), extent(random)};
      }
      rec.Points.numpts = 5;
    }
    plan->Append(std::make_unique<TRecObj>(rec));
  }
  return plan;
}

int DefaultZoom() {
  return ModeConstantsFor(DrawingMode::Usa).InitialZoom;
}

void BM_DrawPlanOnBitmap(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakePlan(static_cast<int>(state.range(0)), zoom);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  TRenderContext ctx;
  ctx.Zoom = zoom;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawPlanOnBitmap)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DrawPlanWithoutPainting(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakePlan(static_cast<int>(state.range(0)), zoom);
  NullSurface surface;
  TRenderContext ctx;
  ctx.Zoom = zoom;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
  }
  benchmark::DoNotOptimize(surface.shapes_);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The same plans with every pen 1 pixel wide: how much the wide pens cost.
void BM_DrawPlanOnBitmapThinPens(benchmark::State& state) {
  const int zoom = DefaultZoom();
  auto plan = MakePlan(static_cast<int>(state.range(0)), zoom, false);
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  QPainterSurface surface(image);
  TRenderContext ctx;
  ctx.Zoom = zoom;
  for (auto _ : state) {
    DrawPlan(*plan, surface, ctx);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawPlanOnBitmapThinPens)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DrawPlanWithoutPainting)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
