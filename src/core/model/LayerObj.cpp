/*
 * Keeps a plan's layer table as a vector of TDataObj sorted by name without regard to letter case.
 * Registration cuts a name to capacity, refuses case-insensitive duplicates, appends the layer and
 * re-sorts, so an index is valid only until the next registration. IndexOfName is the shared
 * lookup behind the visibility and activation calls. It tries an exact match before a
 * case-insensitive one, and the index it returns drives the per-layer switches.
 */
#include "core/model/LayerObj.h"

#include <algorithm>
#include <unordered_set>

#include "core/model/PlnRec.h"
#include "core/model/ShortString.h"
#include "core/model/Windows1252.h"

namespace plandera {

namespace {

// A name with every letter folded, so that names equal without regard to case are equal.
std::string FoldedName(std::string_view name) {
  // Folding byte by byte gives equal strings for names that differ only in case, so they can be
  // keys in a hash set.
  std::string folded(name);
  for (char& c : folded) {
    c = static_cast<char>(FoldCaseWindows1252(static_cast<unsigned char>(c)));
  }
  return folded;
}

void SortByName(std::vector<TDataObj>& layers) {
  // A stable sort keeps names that compare equal in their insertion order.
  std::stable_sort(layers.begin(), layers.end(), [](const TDataObj& a, const TDataObj& b) {
    return CompareTextWindows1252(a.Name, b.Name) < 0;
  });
}

}  // namespace

bool TLayerObj::RegisterName(std::string_view name) {
  std::string cut = CutToCapacity(name, kLayerNameCapacity);
  if (IndexOfName(cut) >= 0) {
    return false;
  }
  // Number takes the count before the push, so the first layer gets 0; a new layer starts inactive
  // and visible.
  layers_.push_back({cut, false, true, Count()});
  SortByName(layers_);
  return true;
}

bool TLayerObj::RegisterNames(const std::vector<std::string_view>& names) {
  std::unordered_set<std::string> known;
  for (const TDataObj& layer : layers_) {
    // Folded existing names go into a set so each new name costs one hash lookup. Because each
    // accepted name is inserted too, duplicates within the batch are also dropped.
    known.insert(FoldedName(layer.Name));
  }
  bool added = false;
  for (std::string_view name : names) {
    std::string cut = CutToCapacity(name, kLayerNameCapacity);
    if (known.insert(FoldedName(cut)).second) {
      layers_.push_back({std::move(cut), false, true, Count()});
      added = true;
    }
  }
  if (added) {
    SortByName(layers_);
  }
  return added;
}

int TLayerObj::IndexOfName(std::string_view name) const {
  // The query is cut like stored names, so a name longer than the capacity still finds its stored,
  // shortened form.
  std::string_view cut = name.substr(0, std::min<size_t>(name.size(), kLayerNameCapacity));
  // The table never holds two names that differ only in letter case, so an exact match (the
  // usual case, asked for every element of every redraw) is the match.
  for (int i = 0; i < Count(); ++i) {
    if (At(i).Name == cut) {
      return i;
    }
  }
  for (int i = 0; i < Count(); ++i) {
    if (SameTextWindows1252(At(i).Name, cut)) {
      return i;
    }
  }
  return -1;
}

bool TLayerObj::IsVisible(std::string_view name) const {
  int index = IndexOfName(name);
  // A name missing from the table counts as visible, so it is never hidden.
  return index < 0 || At(index).Visible;
}

void TLayerObj::SetVisible(std::string_view name, bool visible) {
  int index = IndexOfName(name);
  if (index >= 0) {
    At(index).Visible = visible;
  }
}

void TLayerObj::SetAllVisible(bool visible) {
  for (TDataObj& layer : layers_) {
    layer.Visible = visible;
  }
}

int TLayerObj::ActiveIndex() const {
  for (int i = 0; i < Count(); ++i) {
    // Only the first active layer counts; any later layer with its switch on is ignored.
    if (At(i).Active) {
      return i;
    }
  }
  return -1;
}

std::string TLayerObj::ActiveName() const {
  int index = ActiveIndex();
  return index < 0 ? std::string() : At(index).Name;
}

bool TLayerObj::IsActiveLayerVisible() const {
  int index = ActiveIndex();
  return index < 0 || At(index).Visible;
}

void TLayerObj::MakeFirstActive() {
  if (!layers_.empty()) {
    layers_.front().Active = true;
  }
}

void TLayerObj::MakeOnlyActive(int index) {
  for (TDataObj& layer : layers_) {
    layer.Active = false;
  }
  // An out-of-range index leaves no layer active.
  if (index >= 0 && index < Count()) {
    At(index).Active = true;
  }
}

void TLayerObj::ActivateAndShow(int index) {
  if (index < 0 || index >= Count()) {
    return;
  }
  MakeOnlyActive(index);
  At(index).Visible = true;
}

void TLayerObj::Solo(int index) {
  if (index < 0 || index >= Count()) {
    return;
  }
  // Everything is hidden first; ActivateAndShow then turns the chosen layer active and visible
  // again.
  SetAllVisible(false);
  ActivateAndShow(index);
}

int TLayerObj::CountInvisible() const {
  return static_cast<int>(
      std::count_if(layers_.begin(), layers_.end(), [](const TDataObj& l) { return !l.Visible; }));
}

std::vector<std::string> TLayerObj::Names() const {
  std::vector<std::string> names;
  for (const TDataObj& layer : layers_) {
    names.push_back(layer.Name);
  }
  return names;
}

}  // namespace plandera
