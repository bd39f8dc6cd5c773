#pragma once

#include <ostream>

#include "cli/CommandLineRequest.h"

namespace plandera {

// --export-dxf: loads the plan, writes its DXF file atomically; 0, or 1 after a message on
// err when the plan cannot be loaded or the file cannot be written.
int RunDxfExport(const DxfExportRequest& request, std::ostream& err);

}  // namespace plandera
