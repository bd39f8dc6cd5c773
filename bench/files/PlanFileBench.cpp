// Saving and loading a 100,000-element plan (32 MB) against writing and reading the same
// bytes raw: the save should stay within twice the raw write, the load within twice the raw read
// (BM_RawRead, into a buffer reused from run to run, as loading reuses the memory of the plan
// closed before). Pages touched for the first time cost a page fault each, which the raw read
// into a reused buffer never pays: BM_RawReadFreshPages reads into newly mapped pages and
// BM_LoadPlanFreshPages loads with every spare page handed back to the system first, the pair
// to compare for a plan loaded into memory never touched before. BM_ClosePlan frees a loaded plan.
// BM_LoadPlanBytes loads the same plan from its bytes in memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/SilentPrompter.h"
#include "core/files/LoadPlan.h"
#include "core/files/SavePlan.h"
#include "core/model/RecBlock.h"

namespace plandera {
namespace {

using bench::SilentPrompter;

constexpr int kElements = 100000;


struct Fixture {
  std::filesystem::path folder;
  TRecs plan;
  std::vector<uint8_t> bytes;  // the saved file

  Fixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "plandera-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::abort();
    }
    folder = pattern;
    const char* layers[] = {"Base Layer", "Walls", "Electric", "Plumbing"};
    for (int i = 0; i < kElements; ++i) {
      auto element = std::make_unique<TRecObj>();
      TPlnRec& rec = element->Rec;
      rec.Task = static_cast<uint8_t>(i % 3 == 0 ? 10 : 0);
      rec.BegPt = {i % 1000, i / 1000};
      rec.EndPt = {i % 1000 + 320, i / 1000 + 640};
      rec.ln.Mode = 4;
      rec.Layer.Lname.SetBytes(layers[(i / 50) % 4]);
      rec.Fill.Index = -1;
      rec.Kind = 1;
      plan.Append(std::move(element));
    }
    plan.DrawArea = 32;
    plan.ZoomOut = 64;
    SilentPrompter prompter;
    PlanSaveState state;
    SavePlan(plan, folder / "plan.pln", prompter, {}, state);
    bytes.resize(std::filesystem::file_size(folder / "plan.pln"));
    int fd = ::open((folder / "plan.pln").c_str(), O_RDONLY);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
    ::close(fd);
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void BM_SavePlan(benchmark::State& state) {
  Fixture& f = Shared();
  SilentPrompter prompter;
  PlanSaveState saveState;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SavePlan(f.plan, f.folder / "saved.pln", prompter, {}, saveState));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}

// The same bytes written in one go and synced, as a save must be.
void BM_RawWrite(benchmark::State& state) {
  Fixture& f = Shared();
  const auto path = f.folder / "raw.pln";
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, f.bytes.data(), f.bytes.size()));
    ::fsync(fd);
    ::close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}

void BM_LoadPlan(benchmark::State& state) {
  Fixture& f = Shared();
  SilentPrompter prompter;
  PlanLoadOptions options;
  options.checkReadOnly = false;
  for (auto _ : state) {
    auto plan = std::make_unique<TRecs>();
    benchmark::DoNotOptimize(LoadPlan(*plan, f.folder / "plan.pln", prompter, options));
    state.PauseTiming();
    plan->FreeAll();
    plan.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}

// The same plan loaded from its bytes already in memory (the fuzz targets' and headless path).
void BM_LoadPlanBytes(benchmark::State& state) {
  Fixture& f = Shared();
  SilentPrompter prompter;
  for (auto _ : state) {
    auto plan = std::make_unique<TRecs>();
    benchmark::DoNotOptimize(LoadPlanBytes(*plan, f.bytes, f.folder / "plan.pln", prompter));
    state.PauseTiming();
    plan->FreeAll();
    plan.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}

// The same bytes read in one go into a buffer.
void BM_RawRead(benchmark::State& state) {
  Fixture& f = Shared();
  std::vector<uint8_t> buffer(f.bytes.size());
  for (auto _ : state) {
    int fd = ::open((f.folder / "plan.pln").c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
    ::close(fd);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}

// The same bytes read in one go into pages mapped for this read, each touched for the first time.
void BM_RawReadFreshPages(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    void* pages = ::mmap(nullptr, f.bytes.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
      std::abort();
    }
    int fd = ::open((f.folder / "plan.pln").c_str(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, pages, f.bytes.size()));
    ::close(fd);
    benchmark::ClobberMemory();
    ::munmap(pages, f.bytes.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}

// Loading with the spare rooms of earlier loads and the free store's unused pages handed back to
// the system, so that the plan's elements go into pages touched for the first time.
void BM_LoadPlanFreshPages(benchmark::State& state) {
  Fixture& f = Shared();
  SilentPrompter prompter;
  PlanLoadOptions options;
  options.checkReadOnly = false;
  for (auto _ : state) {
    state.PauseTiming();
    FreeSpareRecBlockRooms();
    ::malloc_trim(0);
    auto plan = std::make_unique<TRecs>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadPlan(*plan, f.folder / "plan.pln", prompter, options));
    state.PauseTiming();
    plan.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}

// Freeing every element of a loaded plan.
void BM_ClosePlan(benchmark::State& state) {
  Fixture& f = Shared();
  SilentPrompter prompter;
  PlanLoadOptions options;
  options.checkReadOnly = false;
  for (auto _ : state) {
    state.PauseTiming();
    auto plan = std::make_unique<TRecs>();
    if (!LoadPlan(*plan, f.folder / "plan.pln", prompter, options)) {
      std::abort();
    }
    state.ResumeTiming();
    plan->FreeAll();
    plan.reset();
  }
}

BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SavePlan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadPlan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadPlanBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawReadFreshPages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadPlanFreshPages)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClosePlan)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plandera
