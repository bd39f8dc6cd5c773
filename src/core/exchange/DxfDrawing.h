#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/exchange/DxfExportOptions.h"
#include "core/render/RecordingSurface.h"
#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;

// How the plan maps onto the DXF file: its DXF layers and units.
struct TDxfLayout {
  // The DXF layers' names as the plan has them, in the order they are written.
  std::vector<std::string> LayerNames;
  // The DXF layer of each plan layer (by index in the plan's layer table; -1: not exported).
  std::vector<int> LayerOfPlanLayer;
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

// The layout of the plan's DXF file. One DXF layer (named after the plan's first layer) takes
// every layer; one DXF layer per plan layer takes the visible layers, or all with AllLayers.
TDxfLayout DxfLayoutOf(const TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options);

// What one element drew, with the DXF layer it goes to.
using TDxfElementSink = std::function<void(int dxfLayer, const std::vector<RecordedPrimitive>& primitives)>;

// Draws the plan for the DXF export in one pass in list order onto a recording surface, and
// hands each exported element's primitives (in plan units, zoom 1) to `sink`. Elements are
// drawn as copies and the layers' visibility is put back: the plan is left as it was. A
// failure inside one element is swallowed.
void DrawPlanForDxf(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options,
                    const TDxfLayout& layout, const TDxfElementSink& sink);

}  // namespace plandera
