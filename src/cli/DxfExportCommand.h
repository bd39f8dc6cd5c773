#pragma once

#include <ostream>

#include "cli/CommandLineRequest.h"
#include "cli/HeadlessFigures.h"

namespace plandera {

// --export-dxf: loads the plan, writes its DXF file atomically; 0, or 1 after a message on
// err when the plan cannot be loaded or the file cannot be written. Figures draw with the
// libraries figures loads.
int RunDxfExport(const DxfExportRequest& request, HeadlessFigures& figures, std::ostream& err);

}  // namespace plandera
