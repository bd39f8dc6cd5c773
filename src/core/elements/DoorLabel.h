#pragma once

#include <cstdint>
#include <string>

#include "core/render/DoorWindowDisplay.h"
#include "core/units/DrawingMode.h"

namespace plandera {

// The width label of a door `width` plan units wide. USA mode: the rounded inch count n
// as feet (n div 12) and inches (n mod 12), as inches, or as decimal inches or feet by the
// dimension style (an unknown style counts as feet and inches); converted, centimetres.
// Metric mode: millimetres, centimetres or metres, designated when designations are shown;
// converted, inches. The foot sign is the apostrophe, the inch sign the double quote.
std::string DoorLabelText(DrawingMode mode, int64_t width, const TDoorWindowDisplay& display);

}  // namespace plandera
