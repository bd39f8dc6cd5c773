#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/exchange/DxfDrawing.h"

namespace plandera {

// Builds a DXF file, in the version asked for, from what the plan's elements drew; the only
// place that speaks to the DXF library. Texts are written in Windows-1252 ($DWGCODEPAGE
// ANSI_1252).
//
// Entities: lines as LINE; polylines and polygons as LWPOLYLINE (R12: POLYLINE); circles,
// circular arcs and ellipses as CIRCLE, ARC and ELLIPSE (R12: ellipses as POLYLINE); Bezier
// curves as polylines through 16 points a segment; solid fills as SOLID HATCH (R12: their
// outline), other fills as their outline; texts as TEXT anchored top-left, rotated, one
// STYLE per face; pictures as their frame. Colours: the nearest index colour and the true
// colour; pen styles as the line types DASH, DOT, DASHDOT and DASHDOTDOT.
class TDxfFileBuilder {
 public:
  TDxfFileBuilder(const TDxfLayout& layout, TDxfVersion version);
  ~TDxfFileBuilder();
  TDxfFileBuilder(const TDxfFileBuilder&) = delete;
  TDxfFileBuilder& operator=(const TDxfFileBuilder&) = delete;

  // The entities of one drawn primitive on a DXF layer (an index into the layout's names).
  void Add(int dxfLayer, const RecordedPrimitive& primitive);

  // Completes the file (header, tables, blocks, the entities, objects) and hands it to `write`
  // in order, piece by piece; false as soon as `write` answers false. Call it once.
  bool Finish(const std::function<bool(std::string_view)>& write);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plandera
