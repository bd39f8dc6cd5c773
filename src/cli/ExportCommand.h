#pragma once

#include <ostream>

#include "cli/CommandLineRequest.h"
#include "cli/HeadlessFigures.h"

namespace plandera {

// --export and --export-png: loads, draws and writes each plan in turn, as LoadPlanHeadless
// loads it (no questions, the drawing-area values checked), at the zoom asked for or its
// drawing-area value. Pictures go through a temporary file, so a failed write leaves no half
// picture and an older file intact. A plan that can't be loaded or written is reported on err
// with its name and the rest are still written. Figures draw with the libraries figures loads. Needs a
// QGuiApplication (HeadlessGuiApplication). 0 when every picture was written, else 1.
int RunExport(const ExportRequest& request, HeadlessFigures& figures, std::ostream& err);

}  // namespace plandera
