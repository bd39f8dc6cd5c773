#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/model/RecObj.h"

namespace plandera {

// The undone elements of one plan, most recently undone first. The list owns them until
// Redo hands the first one back to the plan; there is no depth limit.
class TRedoList {
 public:
  // Puts an undone element at the front.
  void Push(std::unique_ptr<TRecObj> element);
  // Takes the first element out; nullptr when the list is empty.
  std::unique_ptr<TRecObj> Pop();
  // The element the next Redo brings back; nullptr when the list is empty.
  const TRecObj* First() const { return items_.empty() ? nullptr : items_.front().get(); }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Frees every element.
  void FreeAll() { items_.clear(); }

 private:
  std::deque<std::unique_ptr<TRecObj>> items_;
};

// One redo list per open plan, at the same index as the plan in the open-plans list.
// The open-plans list adds and removes entries together with its plans.
class TRedoLists {
 public:
  int Count() const { return static_cast<int>(lists_.size()); }
  bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
  // Appends an empty list for a new plan.
  void Add() { lists_.push_back(std::make_unique<TRedoList>()); }
  // Frees the list at index and its elements; an invalid index does nothing.
  void Remove(int index);
  // The list at an index known to be valid.
  TRedoList& At(int index) { return *lists_[static_cast<size_t>(index)]; }
  const TRedoList& At(int index) const { return *lists_[static_cast<size_t>(index)]; }

 private:
  std::vector<std::unique_ptr<TRedoList>> lists_;
};

}  // namespace plandera
