#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plandera {

// The default layer of a plan.
inline constexpr const char* kBaseLayerName = "Base Layer";

// One layer of a plan's layer table. The name is kept as Windows-1252 bytes,
// as element records store it, at most 10 of them.
struct TDataObj {
  std::string Name;
  bool Active = false;
  bool Visible = true;
  int Number = 0;  // the table's count when the layer was added
};

// A plan's layer table: the layer names in use, kept sorted by name without
// regard to case, each with its run-time active and visible switches. Names
// are matched without regard to case; they are cut to 10 characters.
class TLayerObj {
 public:
  // Adds a layer (visible, not active) unless the name is there; re-sorts.
  bool RegisterName(std::string_view name);
  // Registers each name in turn, as RegisterName would, sorting once; whether any was added.
  // A file with thousands of layer names loads in time proportional to their number.
  bool RegisterNames(const std::vector<std::string_view>& names);
  // Position of the layer of that name, or -1.
  int IndexOfName(std::string_view name) const;
  // The visible switch of that layer; true for a name not in the table.
  bool IsVisible(std::string_view name) const;
  void SetVisible(std::string_view name, bool visible);
  void SetAllVisible(bool visible);
  // The first layer whose active switch is on; empty when none is.
  std::string ActiveName() const;
  int ActiveIndex() const;
  // Whether the active layer is visible; true when no layer is active.
  bool IsActiveLayerVisible() const;
  void MakeFirstActive();
  // Every layer loses its active switch, the one at index gets it (when valid).
  void MakeOnlyActive(int index);
  // A click on a layer's radio button: it alone is active, and it is visible.
  void ActivateAndShow(int index);
  // Ctrl + click on a layer's name: every layer inactive and invisible, then this one active and visible.
  void Solo(int index);
  int CountInvisible() const;
  std::vector<std::string> Names() const;
  void Clear() { layers_.clear(); }

  int Count() const { return static_cast<int>(layers_.size()); }
  bool sorted() const { return true; }
  // Layer at index; the index must be valid (0 … Count() − 1).
  TDataObj& At(int index) { return layers_.at(static_cast<size_t>(index)); }
  const TDataObj& At(int index) const { return layers_.at(static_cast<size_t>(index)); }

 private:
  std::vector<TDataObj> layers_;
};

}  // namespace plandera
