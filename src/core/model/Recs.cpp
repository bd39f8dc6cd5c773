/*
 * Implements the element-list operations of a plan. Lookups answer a fallback for a bad index;
 * appends and inserts take ownership; removals either hand an element over or free it; layer
 * bookkeeping runs over the elements' layer names. Every mutator calls Touch first, so the version
 * changes even when the index is invalid or nothing is removed.
 */
#include "core/model/Recs.h"

#include <algorithm>

#include "core/model/ElementTypes.h"
#include "core/model/RecBlock.h"
#include "core/model/ShortString.h"
#include "core/model/Windows1252.h"

namespace plandera {

TPlnRec TRecs::ElementCopy(int index) const {
  if (const TRecObj* obj = Item(index)) {
    return obj->Rec;
  }
  // An invalid index yields a blank record marked dtHeader, the same Task that ElementType
  // answers, so callers see no real element.
  TPlnRec rec = BlankRecord();
  rec.Task = dtHeader;
  return rec;
}

uint8_t TRecs::ElementType(int index) const {
  const TRecObj* obj = Item(index);
  return obj ? obj->Rec.Task : static_cast<uint8_t>(dtHeader);
}

std::string TRecs::ElementLayerName(int index) const {
  const TRecObj* obj = Item(index);
  return obj ? obj->Rec.Layer.Lname.Bytes() : std::string(kBaseLayerName);
}

void TRecs::Append(std::unique_ptr<TRecObj> element) {
  Touch();
  if (element) {
    items_.push_back(std::move(element));
  }
}

void TRecs::AppendFrom(RecBlock& block, size_t count) {
  Touch();
  block.HandOut(count, items_);
}

void TRecs::Reserve(int count) {
  if (count > 0) {
    items_.reserve(static_cast<size_t>(count));
  }
}

void TRecs::Insert(int index, std::unique_ptr<TRecObj> element) {
  Touch();
  if (!element) {
    return;
  }
  // Example: with 3 elements, index -5 inserts at the front and index 100 inserts at the end,
  // position 3.
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, std::move(element));
}

std::unique_ptr<TRecObj> TRecs::Extract(int index) {
  Touch();
  if (!ValidIndex(index)) {
    return nullptr;
  }
  // The owner is moved out before the erase, so the erase frees nothing and the caller receives
  // the element.
  std::unique_ptr<TRecObj> element = std::move(items_[static_cast<size_t>(index)]);
  items_.erase(items_.begin() + index);
  return element;
}

void TRecs::DeleteElement(int index) {
  Touch();
  if (!ValidIndex(index)) {
    return;
  }
  items_.erase(items_.begin() + index);
  items_.shrink_to_fit();
}

void TRecs::DeleteElements(std::vector<int> indices) {
  Touch();
  // Sorting and removing repeats lets one forward pass match indices. For example, with 5 elements
  // and {3, 1, 1, 7} the list becomes {1, 3, 7}. Elements 0, 2 and 4 are kept in order, and 7
  // matches nothing.
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  // Erase in one pass, keeping the order of the rest.
  size_t next = 0;
  size_t write = 0;
  for (size_t read = 0; read < items_.size(); ++read) {
    while (next < indices.size() && indices[next] < static_cast<int>(read)) {
      ++next;
    }
    if (next < indices.size() && indices[next] == static_cast<int>(read)) {
      continue;
    }
    items_[write++] = std::move(items_[read]);
  }
  items_.resize(write);
  items_.shrink_to_fit();
}

void TRecs::FreeAll() {
  Touch();
  while (!items_.empty()) {
    items_.pop_back();
  }
  items_.shrink_to_fit();
}

void TRecs::ClearPlan() {
  FreeAll();
  // FreeAll leaves the layer table alone; here the base layer name is registered and the first
  // entry made active.
  layers_.RegisterName(kBaseLayerName);
  layers_.MakeFirstActive();
}

void TRecs::RenameLayerInElements(std::string_view oldName, std::string_view newName) {
  Touch();
  // Stored layer names are cut to kLayerNameCapacity, so the old name is cut the same way and an
  // over-long name still matches.
  std::string oldCut = CutToCapacity(oldName, kLayerNameCapacity);
  for (auto& item : items_) {
    if (SameTextWindows1252(item->Rec.Layer.Lname.Bytes(), oldCut)) {
      item->Rec.Layer.Lname.SetBytes(newName);
    }
  }
}

void TRecs::RebuildLayerTable() {
  layers_.Clear();
  for (const auto& item : items_) {
    layers_.RegisterName(item->Rec.Layer.Lname.Bytes());
  }
}

int TRecs::LastElementIndex() const {
  for (int i = Count() - 1; i >= 0; --i) {
    // Trailing dtHeader entries are passed over; the answer is -1 when the list is empty or holds
    // only them.
    if (items_[static_cast<size_t>(i)]->Rec.Task != dtHeader) {
      return i;
    }
  }
  return -1;
}

std::string ElementCountText(int count) {
  return std::to_string(count) + (count == 1 ? " element" : " elements");
}

}  // namespace plandera
