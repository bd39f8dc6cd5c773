/*
 * Maps between the pattern dialog's controls and the stored pattern settings. The list item, the
 * vertical box and the automatic state are read from Style and Direction, and SelectItem and
 * SelectVertical write them back. Siding styles carry their orientation in the code itself, so for
 * them vertical() reads the code and Direction is not consulted.
 */
#include "core/elements/PatternDialogChoice.h"

#include "core/elements/PatternStyles.h"
#include "core/elements/ScaledPattern.h"

namespace plandera {
namespace {

bool IsSiding(std::int32_t code) {
  return code == spSiding6 || code == spSiding8 || code == spSiding6Vert || code == spSiding8Vert;
}

}  // namespace

int TPatternDialogChoice::item() const {
  return PatternItemForCode(settings_.Style);
}

bool TPatternDialogChoice::vertical() const {
  if (IsSiding(settings_.Style)) {
    return settings_.Style == spSiding6Vert || settings_.Style == spSiding8Vert;
  }
  return settings_.Direction == kPatternVertical;
}

bool TPatternDialogChoice::automatic() const {
  // Automatic only when Direction is neither horizontal nor vertical, and never for siding.
  return !IsSiding(settings_.Style) && settings_.Direction != kPatternHorizontal &&
         settings_.Direction != kPatternVertical;
}

void TPatternDialogChoice::SelectItem(int item) {
  // Read before Style changes, because vertical() depends on the old style.
  const bool wasVertical = vertical();
  // Siding passes an automatic direction on untouched: its own orientation is in its code.
  const bool keepDirection =
      settings_.Direction != kPatternHorizontal && settings_.Direction != kPatternVertical;
  settings_.Style = PatternCodeForItem(item, wasVertical);
  // Direction is written only for items that have one, and only when it was horizontal or
  // vertical. For example, old vertical siding with Direction horizontal, moving to an item with a
  // direction, sets Direction to vertical.
  if (PatternItemHasDirection(item) && !keepDirection) {
    settings_.Direction = wasVertical ? kPatternVertical : kPatternHorizontal;
  }
}

void TPatternDialogChoice::SelectVertical(bool vertical) {
  settings_.Direction = vertical ? kPatternVertical : kPatternHorizontal;
  // Direction is set first, and item() reads the current Style, so the same item is kept with the
  // new orientation.
  settings_.Style = PatternCodeForItem(item(), vertical);
}

}  // namespace plandera
