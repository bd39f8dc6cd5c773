#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace plandera {

// What the selection answers for a position outside it.
inline constexpr int kNoElement = -1;

// The selection: indices into the current plan's element list, in the order
// they were selected, never one twice. Every operation that reorders or
// deletes elements clears or rebuilds it. Membership and the position of an
// index are answered from a hash map, so large selections stay quick.
class TSelectedNumList {
 public:
  // Appends an index unless it is there already; whether it was added.
  bool Add(int index) {
    if (positions_.contains(index)) {
      return false;
    }
    positions_.emplace(index, static_cast<int>(items_.size()));
    items_.push_back(index);
    return true;
  }
  // Removes the item at a position; a position outside the list does nothing.
  void Delete(int position) {
    if (position < 0 || position >= Count()) {
      return;
    }
    positions_.erase(items_[static_cast<size_t>(position)]);
    items_.erase(items_.begin() + position);
    for (size_t i = static_cast<size_t>(position); i < items_.size(); ++i) {
      positions_[items_[i]] = static_cast<int>(i);
    }
  }
  void Clear() {
    items_.clear();
    positions_.clear();
  }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // The index at a position; kNoElement outside 0 … Count() − 1.
  int At(int position) const {
    return position >= 0 && position < Count() ? items_[static_cast<size_t>(position)] : kNoElement;
  }
  // The position of an index in the selection; -1 when it is not selected.
  int IndexOf(int index) const {
    auto it = positions_.find(index);
    return it == positions_.end() ? -1 : it->second;
  }
  bool Contains(int index) const { return positions_.contains(index); }
  const std::vector<int>& items() const { return items_; }

 private:
  std::vector<int> items_;
  std::unordered_map<int, int> positions_;
};

}  // namespace plandera
