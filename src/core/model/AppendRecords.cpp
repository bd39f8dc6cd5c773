#include "core/model/AppendRecords.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "core/model/RecBlock.h"

namespace plandera {

namespace {
void AppendBlocks(TRecs& plan, std::span<const TPlnRec> records, std::optional<std::string_view> layer);
}  // namespace

void AppendRecords(TRecs& plan, std::span<const TPlnRec> records, std::optional<std::string_view> layer) {
  const int first = plan.Count();
  try {
    AppendBlocks(plan, records, layer);
  } catch (...) {
    while (plan.Count() > first) {
      plan.Extract(plan.Count() - 1);  // from the end: nothing moves
    }
    throw;
  }
}

namespace {

void AppendBlocks(TRecs& plan, std::span<const TPlnRec> records, std::optional<std::string_view> layer) {
  plan.Reserve(plan.Count() + static_cast<int>(records.size()));
  TShortString<kLayerNameCapacity> name{};
  if (layer) {
    name.SetBytes(*layer);
  }
  // Full-size blocks: their rooms are reused, so a restore after freeing the plan touches no new memory.
  for (size_t done = 0; done < records.size();) {
    const size_t count = std::min(records.size() - done, kRecBlockElements);
    RecBlock block(count);
    std::memcpy(block.Bytes(), records.data() + done, count * sizeof(TPlnRec));
    if (layer) {
      auto* recs = reinterpret_cast<TPlnRec*>(block.Bytes());
      for (size_t i = 0; i < count; ++i) {
        recs[i].Layer.Lname = name;
      }
    }
    plan.AppendFrom(block, count);
    done += count;
  }
}

}  // namespace

void RegisterLayersFrom(TRecs& plan, int first) {
  // Exact bytes first, so that a plan of thousands of elements on a few layers folds a few names.
  std::unordered_set<std::string_view> seen;
  std::vector<std::string_view> names;
  for (int i = std::max(first, 0); i < plan.Count(); ++i) {
    const std::string_view name = plan.At(i).Rec.Layer.Lname.View();
    if (seen.insert(name).second) {
      names.push_back(name);
    }
  }
  plan.Layers().RegisterNames(names);
}

}  // namespace plandera
