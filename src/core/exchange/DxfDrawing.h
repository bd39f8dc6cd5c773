#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/exchange/DxfExportOptions.h"
#include "core/render/RecordingSurface.h"
#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;

// One DXF layer: its name as the plan has it and what its elements drew, in list order.
struct TDxfLayer {
  std::string Name;
  std::vector<RecordedPrimitive> Primitives;
};

// The plan as the DXF export draws it: surface primitives in plan units (zoom 1), layer by
// layer, and how they map to DXF units.
struct TDxfDrawing {
  std::vector<TDxfLayer> Layers;
  // Plan units per DXF unit: 32 in USA mode (1 DXF unit = 1 inch), 1 in metric mode (1 mm).
  int UnitsPerDxfUnit = 32;
  bool Metric = false;
  // The plan extent over all elements; its bottom is DXF y 0 (DXF's y axis points up).
  int64_t Left = 0;
  int64_t Top = 0;
  int64_t Right = 0;
  int64_t Bottom = 0;
  // Plan units per screen pixel at the export's sizing zoom (UnitsPerInch): the length unit
  // of what the screen sizes in pixels, such as pen style dashes.
  int UnitsPerScreenPixel = 32;
};

// The render context the DXF export draws with, made from the window's: zoom 1 with a print
// factor of 1 (coordinates are plan units, exact), texts and other pixel-sized parts sized as
// on the screen at zoom UnitsPerInch, no grid, no selection, no hooks; hidden texts and
// dimensions drawn when the options say so; scalable filled polygons as outlines.
TRenderContext DxfRenderContext(const TRenderContext& window, const TDxfExportOptions& options);

// The recording surface's resolution for the export: the screen's 96 pixels per inch, times
// the plan units one screen pixel covers at zoom UnitsPerInch.
int DxfSurfacePixelsPerInch(const TRenderContext& window);

// Draws the plan for the DXF export, in one pass in list order, each element onto the
// recording of its DXF layer. One DXF layer (named after the plan's first layer) takes every
// layer; one DXF layer per plan layer takes the visible layers, or all with AllLayers.
// Elements are drawn as copies, and the layers' visibility is put back: the plan is left as
// it was. A failure inside one element is swallowed.
TDxfDrawing DrawPlanForDxf(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options);

}  // namespace plandera
