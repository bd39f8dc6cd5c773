#pragma once

#include <cstdint>

#include "core/units/DimRec.h"
#include "core/units/DrawingMode.h"

namespace plandera {

// The unit settings of the running program: drawing mode, its constants and the switches that
// decide how lengths and angles are written and read. The main window owns one and passes it
// to whatever formats or reads lengths; plan records themselves carry no unit.
struct DrawingUnits {
  std::uint8_t MetricMode = 0;  // 0 USA, 1 metric
  int UnitsPerInch = 32;
  TDimRec DimRec;
  bool ShowMMDesignations = true;  // metric numbers carry "mm", "cm" or "m"
  bool ConvertDimensions = false;   // write every length in the other system (F9)
  bool ZeroDegreesAtTop = false;
  bool ClockwiseRotation = false;

  DrawingMode mode() const { return DrawingModeFromByte(MetricMode); }
  bool metric() const { return mode() == DrawingMode::Metric; }
  // UnitsPerInch, never below 1 (a state that was never applied still divides safely).
  int unitsPerInch() const { return UnitsPerInch > 0 ? UnitsPerInch : 1; }
};

// Sets the mode and its unit constant; answers all constants of the mode so the caller can
// apply the view's part of them (zoom, drawing area, ruler zero, preferred speed).
const ModeConstants& ApplyDrawingMode(DrawingUnits& units, DrawingMode mode);

}  // namespace plandera
