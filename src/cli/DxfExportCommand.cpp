/*
 * Loads a plan without a window, sets up a render context for it the way the window would, and
 * writes the plan as DXF through ExportPlanToDxf.
 */
#include "cli/DxfExportCommand.h"

#include <algorithm>

#include "cli/HeadlessPlan.h"
#include "core/exchange/DxfExport.h"
#include "qt/surface/QtTextMeasure.h"

namespace plandera {

int RunDxfExport(const DxfExportRequest& request, HeadlessFigures& figures, std::ostream& err) {
  TRecs plan;
  DrawingUnits units;
  if (!LoadPlanHeadless(request.planPath, plan, units, err)) {
    return 1;
  }
  // The context keeps only the address of metrics, so metrics must outlive the export call below.
  const QtTextMeasure metrics;
  TRenderContext window;
  window.Mode = units.mode();
  window.Units = units;
  // The window that opens a plan shows it at its drawing-area zoom; symbols keep that size.
  window.RequestedZoom = std::max(plan.DrawArea, 1);
  figures.PrepareContext(window, plan, err);
  window.TextMetrics = &metrics;
  TDxfExportOptions options;
  options.EachLayer = request.eachLayer;
  const TDxfExportResult result = ExportPlanToDxf(plan, window, options, request.outputPath);
  if (!result.Written) {
    err << "plandera: " << request.outputPath << ": can't write the DXF file: " << result.Error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace plandera
