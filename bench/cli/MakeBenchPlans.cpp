// Writes the plans the whole-process figures of the headless commands are measured on:
//   bench_cli_plans DIR
// DIR/empty.pln, DIR/lines10k.pln, DIR/lines100k.pln and DIR/batch/plan000.pln … plan099.pln
// (1,000 lines each).
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchPlans.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_cli_plans DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  using plandera::bench::MakeLinePlan;
  using plandera::bench::WriteBenchPlan;
  const fs::path dir = argv[1];
  fs::create_directories(dir / "batch");
  WriteBenchPlan(*MakeLinePlan(0), dir / "empty.pln");
  WriteBenchPlan(*MakeLinePlan(10000), dir / "lines10k.pln");
  WriteBenchPlan(*MakeLinePlan(100000), dir / "lines100k.pln");
  for (int i = 0; i < 100; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "plan%03d.pln", i);
    WriteBenchPlan(*MakeLinePlan(1000, static_cast<unsigned>(i)), dir / "batch" / name);
  }
  return 0;
}
