#pragma once

#include <string>

#include "core/exchange/DxfDrawing.h"

namespace plandera {

// The DXF file of a drawing, in the version asked for, as bytes (texts in Windows-1252,
// $DWGCODEPAGE ANSI_1252). The only place that speaks to the DXF library.
//
// Entities: lines as LINE; polylines and polygons as LWPOLYLINE (R12: POLYLINE); circles,
// circular arcs and ellipses as CIRCLE, ARC and ELLIPSE (R12: ellipses as POLYLINE); Bezier
// curves as polylines through 16 points a segment; solid fills as SOLID HATCH (R12: their
// outline), other fills as their outline; texts as TEXT anchored top-left, rotated, one
// STYLE per face; pictures as their frame. Colours: the nearest index colour and the true
// colour; pen styles as the line types DASH, DOT, DASHDOT and DASHDOTDOT.
std::string DxfFileText(const TDxfDrawing& drawing, TDxfVersion version);

}  // namespace plandera
