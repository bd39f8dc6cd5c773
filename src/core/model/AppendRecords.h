#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/model/Recs.h"

namespace plandera {

// Appends copies of the records to the plan as new elements, block by block (see RecBlock), so
// that a paste or a restore of a whole plan costs a few allocations, not one per element. With
// a layer name every new element takes it (cut to 10). Does not mark the plan modified; the
// layer table is the caller's. All or nothing: when memory runs out part way, the elements
// appended so far are taken out again and std::bad_alloc goes on to the caller.
void AppendRecords(TRecs& plan, std::span<const TPlnRec> records,
                   std::optional<std::string_view> layer = std::nullopt);

// Registers the layer names of the elements from index `first` on, each distinct name once.
void RegisterLayersFrom(TRecs& plan, int first);

}  // namespace plandera
