#include "cli/CommandLine.h"

#include "cli/CommandLineParser.h"
#include "cli/DxfExportCommand.h"
#include "cli/ExportCommand.h"
#include "cli/HeadlessFigures.h"
#include "cli/HeadlessGuiApplication.h"
#include "cli/RecordInfo.h"
#include "cli/UsageText.h"

namespace plandera {
namespace {

int Answer(std::ostream& out, const std::string& text) {
  out << text;
  out.flush();
  return out ? 0 : 1;
}

// The figure libraries of one run, looked for where figureFolders says for this data root.
HeadlessFigures FiguresOf(const HeadlessFigureFolders& figureFolders,
                          const std::optional<std::string>& dataRoot) {
  if (!figureFolders) {
    return HeadlessFigures();
  }
  return HeadlessFigures([figureFolders, dataRoot] { return figureFolders(dataRoot); });
}

}  // namespace

int RunHeadlessCommand(const CommandLineRequest& request, std::ostream& out, std::ostream& err,
                       const HeadlessFigureFolders& figureFolders) {
  if (std::holds_alternative<ShowHelp>(request)) {
    return Answer(out, UsageText());
  }
  if (std::holds_alternative<ShowVersion>(request)) {
    return Answer(out, VersionText());
  }
  if (const auto* error = std::get_if<UsageError>(&request)) {
    err << "plandera: " << error->message << "\nTry 'plandera --help' for more information.\n";
    return 2;
  }
  if (const auto* info = std::get_if<RecordInfoRequest>(&request)) {
    return RecordInfo(info->planPath, out, err);
  }
  if (const auto* dxf = std::get_if<DxfExportRequest>(&request)) {
    HeadlessGuiApplication app;
    HeadlessFigures figures = FiguresOf(figureFolders, dxf->dataRoot);
    return RunDxfExport(*dxf, figures, err);
  }
  if (const auto* exportRequest = std::get_if<ExportRequest>(&request)) {
    // A picture is drawn on a bitmap by the raster engine, which needs the application for fonts
    // only; the other formats' devices need it from the start.
    HeadlessGuiApplication app(exportRequest->format == "png"
                                   ? HeadlessGuiApplication::Start::WhenFontsAreAsked
                                   : HeadlessGuiApplication::Start::Now);
    HeadlessFigures figures = FiguresOf(figureFolders, exportRequest->dataRoot);
    return RunExport(*exportRequest, figures, err);
  }
  return -1;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const HeadlessFigureFolders& figureFolders) {
  return RunHeadlessCommand(ParseCommandLine(args), out, err, figureFolders);
}

}  // namespace plandera
