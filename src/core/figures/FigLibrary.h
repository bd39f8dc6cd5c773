#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/figures/Fig.h"

namespace plandera {

// A library holds at most this many figures (index 0 … 23).
inline constexpr int kFiguresPerLibrary = 24;

// One loaded figure library: its key (which figure elements name), the second integer of its
// header (kept, unused), its name, the layer name every record of it carries, and exactly 24
// figures, the ones the file does not hold left empty.
class TFigLibrary {
 public:
  int32_t Key = 0;
  int32_t Second = 0;
  std::string Name;       // UTF-8
  std::string LayerName;  // Windows-1252 bytes, at most 10
  std::array<TFig, kFiguresPerLibrary> Figs;
};

}  // namespace plandera
