#pragma once

#include <algorithm>
#include <vector>

namespace plandera {

// The selection: indices into the current plan's element list, in the order
// they were selected. Every operation that reorders or deletes elements
// clears or rebuilds it.
class TSelectedNumList {
 public:
  void Add(int index) { items_.push_back(index); }
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Contains(int index) const { return std::find(items_.begin(), items_.end(), index) != items_.end(); }
  const std::vector<int>& items() const { return items_; }

 private:
  std::vector<int> items_;
};

}  // namespace plandera
