/*
 * Maps between the patterns dialog's list items and stored pattern codes through kItemCodes.
 * Siding items 1 and 2 pick their code by direction.
 */
#include "core/elements/PatternStyles.h"

#include "core/elements/ScaledPattern.h"

namespace plandera {
namespace {

// Items 1 and 2 (siding) pick their code by direction; the others have one code.
constexpr std::array<std::int32_t, 8> kItemCodes = {spFraming, spSiding6, spSiding8, spBlocks,
                                                    spTile6,   spTile8,   spTile12,  spShingles};

}  // namespace

std::int32_t PatternCodeForItem(int item, bool vertical) {
  // Any item outside 0…7 falls back to framing.
  if (item < 0 || item >= static_cast<int>(kItemCodes.size())) {
    return spFraming;
  }
  if (item == 1) {
    return vertical ? spSiding6Vert : spSiding6;
  }
  if (item == 2) {
    return vertical ? spSiding8Vert : spSiding8;
  }
  return kItemCodes[static_cast<size_t>(item)];
}

int PatternItemForCode(std::int32_t code) {
  // The vertical siding codes are not in the table, so they map back explicitly. Other codes take
  // the first matching item, and unknown codes take item 0.
  switch (code) {
    case spSiding6Vert:
      return 1;
    case spSiding8Vert:
      return 2;
    default:
      for (int item = 0; item < static_cast<int>(kItemCodes.size()); ++item) {
        if (kItemCodes[static_cast<size_t>(item)] == code) {
          return item;
        }
      }
      return 0;
  }
}

// Items 0–3 and 7 show direction buttons; tiles (4–6) do not.
bool PatternItemHasDirection(int item) {
  return item < 4 || item == 7;
}

}  // namespace plandera
