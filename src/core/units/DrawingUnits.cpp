/*
 * Switches the unit settings to a drawing mode.
 */
#include "core/units/DrawingUnits.h"

namespace plandera {

const ModeConstants& ApplyDrawingMode(DrawingUnits& units, DrawingMode mode) {
  const ModeConstants& constants = ModeConstantsFor(mode);
  // Stores the enum value, 0 for USA and 1 for metric, so mode() reads the same mode back.
  units.MetricMode = static_cast<std::uint8_t>(mode);
  units.UnitsPerInch = constants.UnitsPerInch;
  return constants;
}

}  // namespace plandera
