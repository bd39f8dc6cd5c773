#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/model/PlnRec.h"

namespace plandera {

// The copy buffer: one list of element copies for the whole run, shared by every open plan, so
// that elements copied from one plan can be pasted into another. It owns its copies, never a
// plan's own objects: a paste appends new copies of them, so the buffer keeps its records by
// value, side by side (copying a whole plan in or out is one pass over memory), and remembers
// the drawing mode of the plan they came from.
class TCopyList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  const TPlnRec& At(int index) const { return items_[static_cast<size_t>(index)]; }
  std::span<const TPlnRec> records() const { return items_; }

  // Appends a copy of the record.
  void AddCopy(const TPlnRec& rec) { items_.push_back(rec); }
  void Reserve(int count) { items_.reserve(static_cast<size_t>(count > 0 ? count : 0)); }
  // Frees every copy.
  void FreeAll() {
    items_.clear();
    items_.shrink_to_fit();
  }

  // The drawing mode of the plan the copies came from (0 USA, 1 metric).
  uint8_t metricMode() const { return metricMode_; }
  void SetMetricMode(uint8_t metricMode) { metricMode_ = metricMode; }

 private:
  std::vector<TPlnRec> items_;
  uint8_t metricMode_ = 0;
};

}  // namespace plandera
