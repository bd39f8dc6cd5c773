#pragma once

#include <cstdint>

namespace plandera {

// The colour a colour field draws in (0x00BBGGRR): values 1 … 15 index the
// 16-colour palette of plans converted from older formats; every other value,
// 0 (black) included, is a colour as it stands.
int32_t ColourOf(int32_t value);

// Entry i (0 … 15) of that palette; 0 for any other index.
int32_t PaletteColour(int index);

}  // namespace plandera
