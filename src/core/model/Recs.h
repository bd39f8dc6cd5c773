#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/LayerObj.h"
#include "core/model/RecObj.h"

namespace plandera {

class RecBlock;

// One plan in memory: the ordered element list (the order is the stacking
// order and each element's identity) with the plan-wide values that travel
// with it and its layer table. The list owns its elements; an element leaves
// it only through DeleteElement, FreeAll or Extract (which hands it over to a
// redo list or the copy buffer).
class TRecs {
 public:
  TRecs() = default;
  TRecs(const TRecs&) = delete;
  TRecs& operator=(const TRecs&) = delete;

  // Plan-wide values (see the open-plans list for the kept ones).
  std::string FileName;  // full path, or "Unnamed Plan " + number
  int32_t KeptDrawArea = 0;
  int32_t DrawArea = 0;
  int32_t ZoomOut = 0;
  int32_t KeptZoomOut = 0;
  int32_t KeptHScroll = 0;
  int32_t KeptVScroll = 0;
  uint8_t KeptMetricMode = 0;
  uint8_t KeptSnapGrid = 0;
  int32_t KeptSnapDistance = 0;
  bool Modified = false;

  TLayerObj& Layers() { return layers_; }
  const TLayerObj& Layers() const { return layers_; }

  int Count() const { return static_cast<int>(items_.size()); }
  bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
  // The element object at index; nullptr for an invalid index.
  TRecObj* Item(int index) {
    Touch();
    return ValidIndex(index) ? items_[static_cast<size_t>(index)].get() : nullptr;
  }
  const TRecObj* Item(int index) const {
    return ValidIndex(index) ? items_[static_cast<size_t>(index)].get() : nullptr;
  }

  // The element at an index known to be valid (0 … Count() − 1), for loops over the list.
  TRecObj& At(int index) {
    Touch();
    return *items_[static_cast<size_t>(index)];
  }
  const TRecObj& At(int index) const { return *items_[static_cast<size_t>(index)]; }

  // A copy of the element; a zeroed record with Task 16 for an invalid index.
  TPlnRec ElementCopy(int index) const;
  // The element's Task; 16 for an invalid index.
  uint8_t ElementType(int index) const;
  // The element's layer name (Windows-1252 bytes); "Base Layer" for an invalid index.
  std::string ElementLayerName(int index) const;

  // Appends an element (does not mark the plan modified).
  void Append(std::unique_ptr<TRecObj> element);
  // Appends the next count elements of a block, filled by the caller (does not mark the plan
  // modified); they stay elements of their own like any other.
  void AppendFrom(RecBlock& block, size_t count);
  // Makes room for count elements in all, so that appending up to that many moves nothing.
  void Reserve(int count);
  // Puts an element at index (clamped to 0 … Count()).
  void Insert(int index, std::unique_ptr<TRecObj> element);
  // Takes the element out of the list and hands it over; nullptr for an invalid index.
  std::unique_ptr<TRecObj> Extract(int index);
  // Frees the element and shrinks the storage to the count; an invalid index does nothing.
  void DeleteElement(int index);
  // Deletes several elements, highest index first; invalid and repeated indices are skipped.
  void DeleteElements(std::vector<int> indices);
  // Frees every element, last first.
  void FreeAll();
  // Frees every element and restarts the layer table with "Base Layer" active.
  void ClearPlan();

  // Every element on the old layer (compared without regard to case) moves to the new name (cut to 10).
  void RenameLayerInElements(std::string_view oldName, std::string_view newName);
  // Empties the layer table and registers every element's layer name in list order.
  void RebuildLayerTable();

  // Index of the last element whose Task is not 16, or -1.
  int LastElementIndex() const;

  // Takes a new value whenever the list or one of its elements may have changed: every
  // mutator and every writable element access (Item, At) renews it, and values are never
  // reused by any plan of the process, so what is cached by (plan, Version()) is never stale.
  uint64_t Version() const { return version_; }
  // Code that changes an element through a reference it kept says so here.
  void Touch() { version_ = ++lastVersion_; }

 private:
  std::vector<std::unique_ptr<TRecObj>> items_;
  TLayerObj layers_;
  inline static uint64_t lastVersion_ = 0;
  uint64_t version_ = ++lastVersion_;
};

// The status-bar element count: "1 element", "0 elements", "5 elements".
std::string ElementCountText(int count);

}  // namespace plandera
