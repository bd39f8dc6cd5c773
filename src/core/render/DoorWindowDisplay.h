#pragma once

#include <cstdint>

namespace plandera {

// The settings door and window drawing reads at drawing time: window records store
// neither colour, pattern nor clearing, and door labels follow the dimension styles of
// the moment, so a change of any of them shows on every door and window at once.
struct TDoorWindowDisplay {
  // [DRAWING OPTIONS] "Display Door Dimensions" and "Door Dim Font Size" (points).
  bool DoorLabels = true;
  int DoorLabelPoints = 6;
  // How door labels write the width: the dimension styles ([DIMENSIONS] "USA Dim Type",
  // "Metric Dim Type"), "Convert Dimensions" and the metric designations.
  std::uint8_t UsaStyle = 0;
  std::uint8_t MetricStyle = 0;
  bool ConvertDimensions = false;
  bool ShowMMDesignations = true;
  // [WINDOW SETTINGS] "Window Color", "Window Fill Patern" (0 solid, 1 forward diagonal,
  // 2 backward diagonal, 3 diagonal cross) and "Clear Background".
  std::int32_t WindowColor = 0xFFFF00;
  int WindowFillPattern = 0;
  bool WindowClearBackground = false;
};

}  // namespace plandera
