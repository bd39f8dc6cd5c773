#pragma once

#include <filesystem>
#include <string>

#include "core/exchange/DxfExportOptions.h"
#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;

// What a DXF export did: written, or the system's reason it could not write the file.
struct TDxfExportResult {
  bool Written = false;
  std::string Error;
};

// The plan as DXF text, drawn with the window's context and the options (nothing of the plan
// changes).
std::string PlanDxfText(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options);

// Writes the plan's DXF file to `path` atomically: a failure replaces nothing.
TDxfExportResult ExportPlanToDxf(TRecs& plan, const TRenderContext& window, const TDxfExportOptions& options,
                                 const std::filesystem::path& path);

}  // namespace plandera
