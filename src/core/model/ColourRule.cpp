/*
 * Maps stored colour values to drawn colours: values 1 to 15 look up the fixed 16-entry palette
 * table, and every other value is returned unchanged.
 */
#include "core/model/ColourRule.h"

#include <array>
#include <cstddef>

namespace plandera {
namespace {

constexpr std::array<int32_t, 16> kPalette = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                              0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                              0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

}  // namespace

int32_t PaletteColour(int index) {
  return index >= 0 && index < 16 ? kPalette[static_cast<size_t>(index)] : 0;
}

int32_t ColourOf(int32_t value) {
  // Value 0 is returned as it stands, so palette entry 0 is reached only through PaletteColour.
  return value >= 1 && value <= 15 ? PaletteColour(value) : value;
}

}  // namespace plandera
