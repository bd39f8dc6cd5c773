// Writes the plan the DXF export's whole-process figure is measured on:
//   bench_dxf_plans DIR [COUNT]   →   DIR/mixed100k.pln (100,000 elements on four layers), or
//   DIR/mixedCOUNT.pln with COUNT elements
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../cli/BenchPlans.h"
#include "DxfBenchPlans.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: bench_dxf_plans DIR [COUNT]\n");
    return 2;
  }
  const int count = argc == 3 ? std::atoi(argv[2]) : 100000;
  if (count < 1) {
    std::fprintf(stderr, "bench_dxf_plans: COUNT must be a positive number\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  const std::string name = argc == 3 ? "mixed" + std::to_string(count) + ".pln" : "mixed100k.pln";
  plandera::bench::WriteBenchPlan(*plandera::bench::MakeMixedPlan(count),
                                  std::filesystem::path(argv[1]) / name);
  return 0;
}
