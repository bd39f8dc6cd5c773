#pragma once

#include <filesystem>
#include <string>

#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;
class TextMeasure;

// What an EMF or SVG export did: written, or why not.
struct TPictureExportResult {
  bool Written = false;
  std::string Error;
};

// The plan as an enhanced metafile: drawn as the window shows it at its zoom (layers as they
// are, no grid, no highlight), over the plan's extent and a 10-pixel margin. Written
// atomically: a failure replaces nothing.
TPictureExportResult ExportPlanToEmf(TRecs& plan, const TRenderContext& window, const TextMeasure& measure,
                                     const std::filesystem::path& path);

// The same picture as an SVG file (Qt's SVG generator).
TPictureExportResult ExportPlanToSvg(TRecs& plan, const TRenderContext& window,
                                     const std::filesystem::path& path);

}  // namespace plandera
