// The headless export of a plan to PNG, split into its parts: loading the 100,000-line plan
// (as the commands load, leaving the file as it was), drawing it on the 1200 x 1200 bitmap and
// encoding the picture. Encoding alone for a typical plan (1,000 lines in six colours) and the
// same plan in black and white, each beside Qt's own PNG writer at its default level; the
// "bytes" counter is the size of the file written.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <cstdlib>
#include <filesystem>

#include "BenchPlans.h"
#include "../support/SilentPrompter.h"
#include "core/files/LoadPlan.h"
#include "core/render/DrawPlan.h"
#include "qt/image/FastPng.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using bench::SilentPrompter;

constexpr int kBitmap = 1200;


QImage Drawn(TRecs& plan, bool blackAndWhite) {
  QImage image(kBitmap, kBitmap, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  TRenderContext context;
  context.Zoom = plan.DrawArea;
  context.BlackAndWhite = blackAndWhite;
  DrawPlan(plan, surface, context);
  return image;
}

// The 100,000-line plan saved in a temporary folder for the whole run.
const std::filesystem::path& BigPlanFile() {
  static const std::filesystem::path path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "plandera-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    const std::filesystem::path file = std::filesystem::path(pattern) / "lines100k.pln";
    bench::WriteBenchPlan(*bench::MakeLinePlan(100000), file);
    std::atexit([] { std::filesystem::remove_all(BigPlanFile().parent_path()); });
    return file;
  }();
  return path;
}

void BM_Export100kLoad(benchmark::State& state) {
  SilentPrompter prompter;
  PlanLoadOptions options;
  options.checkPictures = false;
  options.checkReadOnly = false;
  const std::filesystem::path& file = BigPlanFile();  // written before the timing starts
  for (auto _ : state) {
    TRecs plan;
    if (!LoadPlanUnchanged(plan, file, prompter, options)) {
      state.SkipWithError("not loaded");
    }
    benchmark::DoNotOptimize(plan.Count());
  }
}
BENCHMARK(BM_Export100kLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Export100kDraw(benchmark::State& state) {
  auto plan = bench::MakeLinePlan(100000);
  for (auto _ : state) {
    QImage image = Drawn(*plan, false);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Export100kDraw)->Unit(benchmark::kMillisecond);

void Encode(benchmark::State& state, const QImage& image) {
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteFastPng(image, buffer)) {
      state.SkipWithError("not written");
    }
    bytes = buffer.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void EncodeWithQt(benchmark::State& state, const QImage& image) {
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
      state.SkipWithError("not written");
    }
    bytes = buffer.size();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Export100kEncode(benchmark::State& state) {
  static const QImage image = Drawn(*bench::MakeLinePlan(100000), false);
  Encode(state, image);
}
BENCHMARK(BM_Export100kEncode)->Unit(benchmark::kMillisecond);

const QImage& TypicalPicture(bool blackAndWhite) {
  static const QImage colour = Drawn(*bench::MakeLinePlan(1000), false);
  static const QImage blackWhite = Drawn(*bench::MakeLinePlan(1000), true);
  return blackAndWhite ? blackWhite : colour;
}

void BM_EncodeTypical(benchmark::State& state) {
  Encode(state, TypicalPicture(false));
}
BENCHMARK(BM_EncodeTypical)->Unit(benchmark::kMillisecond);

void BM_EncodeBlackAndWhite(benchmark::State& state) {
  Encode(state, TypicalPicture(true));
}
BENCHMARK(BM_EncodeBlackAndWhite)->Unit(benchmark::kMillisecond);

void BM_EncodeEmpty(benchmark::State& state) {
  QImage empty(kBitmap, kBitmap, QImage::Format_RGB32);
  empty.fill(Qt::white);
  Encode(state, empty);
}
BENCHMARK(BM_EncodeEmpty)->Unit(benchmark::kMillisecond);

// Qt's writer at its default level, 32-bit: what the export wrote before.
void BM_EncodeTypicalQtDefault(benchmark::State& state) {
  EncodeWithQt(state, TypicalPicture(false));
}
BENCHMARK(BM_EncodeTypicalQtDefault)->Unit(benchmark::kMillisecond);

void BM_EncodeBlackAndWhiteQtDefault(benchmark::State& state) {
  EncodeWithQt(state, TypicalPicture(true));
}
BENCHMARK(BM_EncodeBlackAndWhiteQtDefault)->Unit(benchmark::kMillisecond);

void BM_Export100kEncodeQtDefault(benchmark::State& state) {
  static const QImage image = Drawn(*bench::MakeLinePlan(100000), false);
  EncodeWithQt(state, image);
}
BENCHMARK(BM_Export100kEncodeQtDefault)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
