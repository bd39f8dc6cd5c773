#pragma once

#include <filesystem>
#include <memory>

#include "core/model/Recs.h"

namespace plandera::bench {

// A USA plan at the default drawing area (32 plan units per pixel) holding count lines spread
// over the 1200 x 1200 bitmap, each up to about 60 pixels across, in six colours; every fifth
// line is 3 pixels wide. The same seed gives the same plan.
std::unique_ptr<TRecs> MakeLinePlan(int count, unsigned seed = 42);

// Saves the plan as a plan file; aborts when it cannot (a benchmark has no one to ask).
void WriteBenchPlan(TRecs& plan, const std::filesystem::path& path);

}  // namespace plandera::bench
