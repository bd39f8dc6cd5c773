#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/PlnRec.h"

namespace plandera {

// One pre-drawn figure of a library: its element records in drawing order, in the figure's
// own coordinates (its box runs from (0, 0) to (Width, Height) in plan units), and its name.
// A figure that ends its library may keep a last Task 16 record, which ends its drawing.
class TFig {
 public:
  std::vector<TPlnRec> Records;
  std::string Name;  // UTF-8
  int32_t Width = 0;
  int32_t Height = 0;

  int Count() const { return static_cast<int>(Records.size()); }
};

}  // namespace plandera
