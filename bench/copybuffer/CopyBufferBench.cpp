// The copy buffer and the snapshot on a 100,000-element plan: taking and restoring the snapshot
// in memory, writing "TEMP.KUP" beside a raw write of the same bytes, and copying and pasting
// every element (without the redraw).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/files/PlanHeader.h"
#include "core/files/SnapshotFile.h"
#include "core/model/ElementTypes.h"
#include "core/plans/CopyPaste.h"
#include "core/plans/PlanSnapshot.h"
#include "core/services/Prompter.h"

namespace plandera {
namespace {

// The byte counts below use kElements + 1 records: one header record, then one record per element.
constexpr int kElements = 100000;

// Answers every question Yes, picks the first option of every choice, and cancels every input and
// file dialog, so the copy and paste can run with nobody there.
class SilentPrompter : public Prompter {
 public:
  Answer Ask(const std::string&, const std::string&, Buttons) override { return Answer::Yes; }
  int Choose(const std::string&, const std::string&, const std::vector<std::string>&) override { return 0; }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&, int) override {
    return std::nullopt;
  }
  void Flash(const std::string&, int) override {}
  std::optional<std::string> ChooseOpenFile(const FileChoice&) override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile(const FileChoice&) override { return std::nullopt; }
};

// Clears the plan, then refills it with the same 100,000 records on every call, so a run that
// altered the plan starts over from them. Every seventh element is a rectangle and the rest are
// lines. Every third element is on "Walls", so the layer table rebuilt at the end has two layers;
// for example, element 14 is a line on "Base Layer".
void FillPlan(TRecs& plan) {
  plan.ClearPlan();
  plan.Reserve(kElements);
  for (int i = 0; i < kElements; ++i) {
    TPlnRec rec = BlankRecord();
    rec.Task = i % 7 == 0 ? dtRectangle : dtLine;
    rec.Kind = 1;
    // Positions wrap at 20,000 units. Element 1,000 begins at (37,000 % 20,000, 53,000 % 20,000) =
    // (17,000, 13,000), and each element ends 300 and 200 units further on.
    rec.BegPt = {(i * 37) % 20000, (i * 53) % 20000};
    rec.EndPt = {rec.BegPt.X.value() + 300, rec.BegPt.Y.value() + 200};
    rec.ln.width = 1;
    rec.ln.Mode = 4;
    rec.Layer.Lname.SetBytes(i % 3 == 0 ? "Walls" : "Base Layer");
    plan.Append(std::make_unique<TRecObj>(rec));
  }
  plan.RebuildLayerTable();
  plan.Layers().MakeFirstActive();
}

// Gives a fixed name in the system's temporary folder; each benchmark that uses it removes the
// file after its loop.
std::filesystem::path ScratchFile(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("plandera-bench-") + name);
}

void BM_SnapshotTake(benchmark::State& state) {
  TRecs plan;
  FillPlan(plan);
  TPlanSnapshot snapshot;
  for (auto _ : state) {
    // The same snapshot object is taken again on each iteration. Reading its data pointer keeps
    // the copy from being optimised away.
    snapshot.Take(plan, true);
    benchmark::DoNotOptimize(snapshot.records().data());
  }
}
BENCHMARK(BM_SnapshotTake)->Unit(benchmark::kMillisecond);

void BM_SnapshotRestore(benchmark::State& state) {
  TRecs plan;
  FillPlan(plan);
  TPlanSnapshot snapshot;
  snapshot.Take(plan, true);
  for (auto _ : state) {
    // Restores into the plan the snapshot was taken from, so every iteration puts back the same
    // 100,000 records.
    snapshot.RestoreInto(plan);
    benchmark::DoNotOptimize(plan.Count());
  }
}
BENCHMARK(BM_SnapshotRestore)->Unit(benchmark::kMillisecond);

// The snapshot file as taking the snapshot writes it, and a raw write of the same 32 MB.
void BM_SnapshotFile(benchmark::State& state) {
  TRecs plan;
  FillPlan(plan);
  TPlanSnapshot snapshot;
  snapshot.Take(plan, true);
  // The header is built once, before the loop, so only the file write is timed.
  const TPlnRec header = BuildPlanHeader(PlanHeaderValues{32, 64, 0, TodayDayNumber()}, 1200);
  const auto path = ScratchFile("TEMP.KUP");
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteSnapshotFile(path, header, snapshot.records()));
  }
  std::filesystem::remove(path);
  // Bytes per iteration are one kRecordSize record for the header plus one per element, 100,001
  // records in all.
  state.SetBytesProcessed(state.iterations() * int64_t{kRecordSize} * (kElements + 1));
}
BENCHMARK(BM_SnapshotFile)->Unit(benchmark::kMillisecond);

void BM_RawWriteSameBytes(benchmark::State& state) {
  // A buffer of the same size, filled with a single byte value and written with plain POSIX calls,
  // gives the figure the snapshot write is compared with.
  const std::vector<uint8_t> bytes(size_t{kRecordSize} * (kElements + 1), 0x5A);
  const auto path = ScratchFile("raw");
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    size_t done = 0;
    // write may accept fewer bytes than asked, so the loop carries on from where it stopped. A
    // zero or negative return ends the loop early.
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) {
        break;
      }
      done += static_cast<size_t>(n);
    }
    ::close(fd);
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_RawWriteSameBytes)->Unit(benchmark::kMillisecond);

// Everything selected, copied to the buffer and pasted back (the paste takes the snapshot and
// centres the group); the plan is put back outside the timing.
void BM_CopyAndPasteEverything(benchmark::State& state) {
  TRecs plan;
  SilentPrompter prompter;
  TCopyList buffer;
  TPlanSnapshot snapshot;
  PasteOptions options;
  options.area = {32, 0, 0, 0, 0, 1200, 900};
  options.extents.zoom = 32;
  for (auto _ : state) {
    // FillPlan clears the plan first, so each copy and paste starts from the same 100,000
    // elements, whatever the previous paste added.
    state.PauseTiming();
    FillPlan(plan);
    TSelectedNumList selection;
    // Selects indices 0 to 99,999, which is every element.
    for (int i = 0; i < kElements; ++i) {
      selection.Add(i);
    }
    state.ResumeTiming();
    CopyToBuffer(plan, selection, buffer, 0, prompter);
    PasteFromBuffer(plan, selection, buffer, snapshot, prompter, options);
    benchmark::DoNotOptimize(plan.Count());
  }
}
BENCHMARK(BM_CopyAndPasteEverything)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
