#pragma once

#include <string>

#include "core/render/PixelGeometry.h"
#include "core/units/DrawingUnits.h"

namespace plandera {

struct ViewState;

// What the status bar and the position panels show while a tool works. The
// engine fills it; the main window copies it to lblHoriz, lblVert, lblLength,
// lblAngle, XMatrix and Ymatrix and colours pnlOdometer and pnlLineStuff white
// while `odometerActive` is set (button face otherwise).
struct TReadouts {
  bool odometerActive = false;
  std::string horiz;   // " Horiz:" and the horizontal distance
  std::string vert;    // " Vert: " and the vertical distance
  std::string length;  // " Length: " and the length
  std::string angle;   // " Angle:  " and the degrees
  std::string x;       // " X = " and the distance from the left ruler zero
  std::string y;       // " Y = " and the distance from the top ruler zero
};

// Odometer: the distances from the anchor to p (|Δx| and |Δy| × zoom in the dimension styles),
// the length (pixel distance × zoom, rounded; metres in metric mode) and the angle.
void Odometer(TReadouts& out, const DrawingUnits& units, int zoom, PixelPoint anchor, PixelPoint p);

// ShowPosition: (pixel − ruler zero in pixels) × zoom on each axis (centimetres in metric mode).
void ShowPosition(TReadouts& out, const DrawingUnits& units, const ViewState& view, PixelPoint p);

}  // namespace plandera
