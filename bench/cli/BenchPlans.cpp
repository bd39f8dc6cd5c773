/*
 * Builds seeded random line plans and saves them through the ordinary plan saver, so the
 * command-line benchmarks can load, draw and encode them. MakeLinePlan fills a fresh plan record
 * by record, and WriteBenchPlan then hands that plan to SavePlan with a prompter that asks nobody.
 */
#include "BenchPlans.h"

#include <cstdlib>
#include <random>

#include "../support/SilentPrompter.h"
#include "core/files/SavePlan.h"
#include "core/model/ElementTypes.h"
#include "core/services/Prompter.h"

namespace plandera::bench {
namespace {

constexpr int kBitmap = 1200;
constexpr int kZoom = 32;

}  // namespace

std::unique_ptr<TRecs> MakeLinePlan(int count, unsigned seed) {
  std::mt19937 random(seed);
  // Positions run from 0 to 1200 × 32 = 38,400 plan units, which covers the bitmap at this zoom.
  // Extents reach ±960 units (±30 pixels), so a line spans up to about 60 pixels each way.
  std::uniform_int_distribution<int> position(0, kBitmap * kZoom);
  std::uniform_int_distribution<int> extent(-30 * kZoom, 30 * kZoom);
  const int32_t colours[] = {0, 9, 12, 2, 0x336699, 7};
  auto plan = std::make_unique<TRecs>();
  plan->DrawArea = kZoom;
  plan->ZoomOut = 2 * kZoom;
  for (int i = 0; i < count; ++i) {
    TPlnRec rec = BlankRecord();
    rec.Task = dtLine;
    rec.Kind = 1;
    rec.ln.width = i % 5 == 0 ? 3 : 1;
    rec.ln.Mode = 4;
    rec.ln.color = colours[i % 6];
    rec.Layer.id = 1;
    rec.Layer.Lname.SetBytes("Base Layer");
    rec.Fill.Index = -1;
    rec.BegPt = {position(random), position(random)};
    rec.EndPt = {rec.BegPt.X + extent(random), rec.BegPt.Y + extent(random)};
    plan->Append(std::make_unique<TRecObj>(rec));
  }
  return plan;
}

void WriteBenchPlan(TRecs& plan, const std::filesystem::path& path) {
  SilentPrompter prompter;
  PlanSaveOptions options;
  // The save also writes a snapshot file, and this puts it in the same folder as the plan.
  options.snapshotPath = path.parent_path() / "TEMP.KUP";
  PlanSaveState state;
  if (!SavePlan(plan, path, prompter, options, state)) {
    std::abort();
  }
}

}  // namespace plandera::bench
