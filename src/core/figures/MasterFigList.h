#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/figures/FigLibrary.h"

namespace plandera {

// Width and height of a figure's box in plan units.
struct TFigSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

// Every loaded figure library, in loading order, and whether the libraries have been loaded.
// One list lives as long as the main window; it stays empty until a load succeeds.
class TMasterFigList {
 public:
  bool Loaded = false;

  int Count() const { return static_cast<int>(libraries_.size()); }
  const TFigLibrary& Library(int position) const { return *libraries_.at(static_cast<size_t>(position)); }

  // Appends a library unless one of its key is already there (the first of a key wins);
  // answers whether it was kept.
  bool Append(std::unique_ptr<TFigLibrary> library);
  void Clear();

  // The position of the library with this key, or -1.
  int FindLibrary(int32_t key) const;
  // The figure at key and index, or nullptr when its library is not loaded or the index is
  // outside 0 … 23.
  const TFig* Figure(int32_t key, int32_t index) const;
  // The figure's name; empty when it is not loaded.
  std::string FigureName(int32_t key, int32_t index) const;
  // The figure's box size; nothing when it is not loaded.
  std::optional<TFigSize> FigureSize(int32_t key, int32_t index) const;

 private:
  std::vector<std::unique_ptr<TFigLibrary>> libraries_;
};

}  // namespace plandera
