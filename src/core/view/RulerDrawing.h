#pragma once

#include "core/render/Surface.h"
#include "core/view/ViewState.h"

namespace plandera {

// Label colours of the rulers.
inline constexpr ColorRef kRulerFeetColour = RGBColor(0, 0, 128);      // navy
inline constexpr ColorRef kRulerInchColour = RGBColor(128, 128, 128);  // gray

// Where a ruler is drawn: which one, its thickness (height of the top ruler, width of the left
// one) and, for the top ruler, the width of the left ruler it is shifted by when that is shown.
struct RulerCanvas {
  bool Top = true;
  int Thickness = 20;
  int Offset = 0;
  int Length = kBitmapSize;  // ruler length in bitmap pixels
};

// Draws a ruler of the view: sets the canvas window origin to the scroll position along the
// ruler, fills it white, writes 2-pixel tick marks and the labels centred on their ticks (the
// left ruler's rotated by 90°) in Arial, and leaves the hair pen on the canvas. The "0" sits at
// the zero mark, or starts 5 pixels in when both zero offsets are 0. The caller then tells the hairs
// (THairObj::RulerRedrawn) that this ruler's hair is gone.
void DrawRuler(TSurface& surface, const DrawingUnits& units, const ViewState& view,
               const RulerCanvas& canvas);

}  // namespace plandera
