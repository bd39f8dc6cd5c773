#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plandera {

// The patterns dialog's style list (lbStyle), in its order, and the pattern
// codes its items stand for. Siding has one code per direction.
inline constexpr std::array<std::string_view, 8> kPatternStyleItems = {
    "Framing",  "6\" Siding", "8\" Siding", "8\" x 16\" Blocks",
    "6\" Tile", "8\" Tile",   "12\" Tile",  "Shingles",
};

// The pattern code of list item `item` with the direction chosen (siding turns
// with it); item outside the list: framing.
std::int32_t PatternCodeForItem(int item, bool vertical);

// The list item that shows pattern code `code` (unknown codes: framing).
int PatternItemForCode(std::int32_t code);

// Whether the direction buttons show for list item `item` (not for tile).
bool PatternItemHasDirection(int item);

}  // namespace plandera
