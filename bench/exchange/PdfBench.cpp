// Printing plain lines to a one-page PDF, split into its parts: the print loop alone (the
// renderer on a recording surface), the print loop painting the PDF page (the content stream
// built in memory), and ending the page (the stream compressed and the file written), beside the
// whole of WritePlanPdf. "bytes" is the size of the PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPdfWriter>
#include <chrono>
#include <memory>
#include <optional>

#include "../support/GuiApplication.h"
#include "../support/SilentPrompter.h"
#include "BenchPlans.h"
#include "core/printing/PrintJob.h"
#include "core/render/RecordingSurface.h"
#include "qt/print/PaperPage.h"
#include "qt/print/PdfExport.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using bench::SilentPrompter;

TRecs& LinePlan(int count) {
  static std::unique_ptr<TRecs> plans[2];
  auto& plan = plans[count >= 100000 ? 1 : 0];
  if (!plan) {
    plan = bench::MakeLinePlan(count);
  }
  return *plan;
}

struct PrintSetup {
  TPrintSubject subject;
  TFilledPage page;
};

PrintSetup SetUp(TRecs& plan) {
  ExtentContext extents;
  extents.printing = true;
  PrintSetup setup{*PrintSubject(plan, nullptr, extents), {}};
  setup.page = FillPaperPage(setup.subject.Extent, DrawingUnits{}, kPdfResolution);
  return setup;
}

void BM_PdfPrintLoopOnRecording(benchmark::State& state) {
  TRecs& plan = LinePlan(static_cast<int>(state.range(0)));
  const PrintSetup setup = SetUp(plan);
  SilentPrompter prompter;
  for (auto _ : state) {
    RecordingSurface page(5100, 6600, kPdfResolution);
    PrintPage(plan, page, setup.subject, setup.page.Job, TRenderContext{}, prompter);
    benchmark::DoNotOptimize(page.primitives().size());
  }
}

// The page painted (content stream in memory), then ended (compressed and written) apart.
void BM_PdfPaintAndEnd(benchmark::State& state) {
  bench::EnsureGuiApplication();
  TRecs& plan = LinePlan(static_cast<int>(state.range(0)));
  const PrintSetup setup = SetUp(plan);
  SilentPrompter prompter;
  double paintSeconds = 0;
  double endSeconds = 0;
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(setup.page.Size, setup.page.Orientation, QMarginsF(0, 0, 0, 0)));
    auto start = std::chrono::steady_clock::now();
    std::optional<QPainterSurface> surface(std::in_place, writer);
    PrintPage(plan, *surface, setup.subject, setup.page.Job, TRenderContext{}, prompter);
    auto painted = std::chrono::steady_clock::now();
    surface.reset();  // the painter ends: the page and the file are written
    auto ended = std::chrono::steady_clock::now();
    paintSeconds += std::chrono::duration<double>(painted - start).count();
    endSeconds += std::chrono::duration<double>(ended - painted).count();
    bytes = buffer.size();
  }
  state.counters["paint_ms"] = benchmark::Counter(paintSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["end_ms"] = benchmark::Counter(endSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_WritePlanPdf(benchmark::State& state) {
  bench::EnsureGuiApplication();
  TRecs& plan = LinePlan(static_cast<int>(state.range(0)));
  SilentPrompter prompter;
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WritePlanPdf(plan, TRenderContext{}, DrawingUnits{}, buffer, prompter);
    bytes = buffer.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_PdfPrintLoopOnRecording)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfPaintAndEnd)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePlanPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
