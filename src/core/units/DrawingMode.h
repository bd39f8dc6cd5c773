#pragma once

#include <cstdint>

namespace plandera {

// The two drawing modes. The stored byte `MetricMode` is 0 for USA and 1 for metric.
enum class DrawingMode : std::uint8_t { Usa = 0, Metric = 1 };

// The constants a drawing mode fixes; they are applied together whenever the mode is set.
struct ModeConstants {
  DrawingMode Mode;
  int UnitsPerInch;        // plan units counted as one inch (32, or 25 in metric mode)
  int RulerZero;           // base offset of both rulers, bitmap pixels at the drawing-area zoom
  int InitialZoom;         // plan units per screen pixel after the mode is set
  int InitialDrawingArea;  // drawing-area value of a new view
  int InitialZoomOut;      // the zoom-out value that goes with it
  int PreferredSpeed;      // preferred cursor step set on a mode switch
  const char* ModeLabel;   // status bar text of lblMode
};

// The constants of a mode.
const ModeConstants& ModeConstantsFor(DrawingMode mode);

// The mode a stored `MetricMode` byte names; anything but 1 is the default, USA.
DrawingMode DrawingModeFromByte(int storedMetricMode);

}  // namespace plandera
