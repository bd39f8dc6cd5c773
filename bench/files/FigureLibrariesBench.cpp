// Loading every shipped figure library as a new user's program does at its first need (the
// user's own folder empty): listing both folders, reading each file and building the master
// list. BM_ReadShippedLibraryBytes reads the same libraries from bytes already in memory, the
// part that is the program's own work rather than the file system's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../support/SilentPrompter.h"
#include "core/figures/FigLibraryReader.h"
#include "core/figures/LoadFigures.h"

namespace plandera {
namespace {

using bench::SilentPrompter;

std::filesystem::path EmptyUserFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plandera-figbench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::abort();
  }
  return pattern;
}

void BM_LoadShippedFigureLibraries(benchmark::State& state) {
  const TFigureFolders folders{EmptyUserFolder(), PLANDERA_FIGURES_DIR};
  SilentPrompter prompter;
  TMasterFigList list;
  for (auto _ : state) {
    if (!LoadFigureLibraries(list, folders, prompter)) {
      state.SkipWithError("the shipped libraries did not load");
      break;
    }
    benchmark::DoNotOptimize(list.Count());
  }
  state.counters["libraries"] = list.Count();
  std::filesystem::remove_all(folders.User);
}
BENCHMARK(BM_LoadShippedFigureLibraries)->Unit(benchmark::kMillisecond);

void BM_ReadShippedLibraryBytes(benchmark::State& state) {
  std::vector<std::vector<uint8_t>> files;
  size_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PLANDERA_FIGURES_DIR)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bytes += files.back().size();
  }
  SilentPrompter prompter;
  for (auto _ : state) {
    for (const std::vector<uint8_t>& file : files) {
      benchmark::DoNotOptimize(ReadFigureLibrary(file, "lib.fg", prompter));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadShippedLibraryBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plandera
