#pragma once

#include <QImage>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;

// What --export-png was asked for.
struct ExportPngRequest {
  std::string outputPath;
  std::string planPath;
  std::optional<int> zoom;     // --zoom N; otherwise the plan's drawing-area value
  bool blackAndWhite = false;  // --bw
};

// Reads the arguments (without the program's name) of
//   --export-png OUT.png FILE.pln [--zoom N] [--bw]
// std::nullopt, with a usage line on err, when they are not in that form.
std::optional<ExportPngRequest> ParseExportPngArguments(const std::vector<std::string>& args,
                                                        std::ostream& err);

// The plan drawn with DrawPlan on a white 1200 x 1200 screen bitmap.
QImage RenderPlanBitmap(TRecs& plan, TRenderContext& ctx);

// Loads the plan as --record-info does (no questions; missing picture files are
// kept as they are; the drawing-area values checked), draws it at the zoom
// asked for or at its drawing-area value, and writes the bitmap as PNG
// (through a temporary file, so a failed write leaves an older file intact).
// 0 on success; 1 with the message on err when the plan cannot be loaded or the
// picture cannot be written.
int ExportPlanPng(const ExportPngRequest& request, std::ostream& err);

// The command-line entry: -1 when the arguments do not name --export-png (the
// program goes on as usual), 2 for a malformed command, else ExportPlanPng's
// answer. Needs no display: without a GUI application it makes an offscreen one.
int RunExportPngCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunExportPngCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace plandera
