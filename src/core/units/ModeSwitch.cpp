/*
 * Changes the drawing mode only after a Yes answer to a Yes/No prompt, and flips ConvertDimensions
 * on its own. The current mode is checked before asking, so no question is shown when nothing
 * would change.
 */
#include "core/units/ModeSwitch.h"

namespace plandera {

const char* const kModeSwitchText =
    "Switching between Metric drawing mode and USA drawing mode changes the screen resolution and "
    "the apparent sizes of drawing elements. This is necessary to provide conventional cursor "
    "movement in inches or mm.\r\nYour plan will not be the same size if you change the drawing "
    "mode.\r\n\r\nYou can press the F9 key if you simply want US dimensions to be shown in metric "
    "or the reverse.\r\n\r\n\r\n\r\nDo you want to switch modes?";

ModeSwitchResult SwitchDrawingMode(DrawingUnits& units, DrawingMode requested, Prompter& prompter) {
  if (units.mode() == requested) {
    return ModeSwitchResult::AlreadyCurrent;
  }
  if (prompter.Ask(kModeSwitchHeading, kModeSwitchText, Buttons::YesNo) != Answer::Yes) {
    return ModeSwitchResult::Declined;
  }
  ApplyDrawingMode(units, requested);
  // The new mode starts by showing its own units, not the converted ones.
  units.ConvertDimensions = false;
  return ModeSwitchResult::Switched;
}

bool ToggleConvertDimensions(DrawingUnits& units) {
  units.ConvertDimensions = !units.ConvertDimensions;
  return units.ConvertDimensions;
}

}  // namespace plandera
