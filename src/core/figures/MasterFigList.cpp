/*
 * Keeps the loaded figure libraries as owned pointers in loading order and answers lookups by
 * library key and figure index. Append refuses a second library of a key, so lookups always find
 * the first one loaded; Clear empties the list and drops the loaded flag together.
 */
#include "core/figures/MasterFigList.h"

namespace plandera {

bool TMasterFigList::Append(std::unique_ptr<TFigLibrary> library) {
  if (!library || FindLibrary(library->Key) >= 0) {
    return false;
  }
  libraries_.push_back(std::move(library));
  return true;
}

void TMasterFigList::Clear() {
  libraries_.clear();
  Loaded = false;
}

int TMasterFigList::FindLibrary(int32_t key) const {
  for (size_t i = 0; i < libraries_.size(); ++i) {
    if (libraries_[i]->Key == key) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const TFig* TMasterFigList::Figure(int32_t key, int32_t index) const {
  // Checked before the lookup so Figs is never indexed past its kFiguresPerLibrary entries.
  if (index < 0 || index >= kFiguresPerLibrary) {
    return nullptr;
  }
  const int position = FindLibrary(key);
  return position < 0 ? nullptr
                      : &libraries_[static_cast<size_t>(position)]->Figs[static_cast<size_t>(index)];
}

std::string TMasterFigList::FigureName(int32_t key, int32_t index) const {
  const TFig* fig = Figure(key, index);
  return fig != nullptr ? fig->Name : std::string();
}

std::optional<TFigSize> TMasterFigList::FigureSize(int32_t key, int32_t index) const {
  const TFig* fig = Figure(key, index);
  if (fig == nullptr) {
    return std::nullopt;
  }
  return TFigSize{fig->Width, fig->Height};
}

}  // namespace plandera
