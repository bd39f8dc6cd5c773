/*
 * Exports each plan of an ExportRequest as a picture. RunExport looks up the format once;
 * ExportOne then loads each plan, builds its render context and hands it to the format's writer
 * through a QSaveFile.
 */
#include "cli/ExportCommand.h"

#include <QSaveFile>
#include <algorithm>

#include "cli/ExportFormats.h"
#include "cli/HeadlessPlan.h"

namespace plandera {
namespace {

// Draws one plan and writes its picture; false after a message on err.
bool ExportOne(const ExportRequest& request, const ExportFormat& format, const ExportItem& item,
               HeadlessFigures& figures, std::ostream& err) {
  TRecs plan;
  DrawingUnits units;
  if (!LoadPlanHeadless(item.planPath, plan, units, err)) {
    return false;
  }
  // A format that has an emptyPlanMessage refuses a plan with no records instead of writing a
  // blank picture.
  if (format.emptyPlanMessage != nullptr && plan.Count() == 0) {
    err << "plandera: " << item.planPath << ": " << format.emptyPlanMessage << '\n';
    return false;
  }
  TRenderContext context;
  context.Zoom = request.zoom.value_or(std::max(plan.DrawArea, 1));
  context.BlackAndWhite = request.blackAndWhite;
  // Symbols keep the size they have on the screen at this zoom, printed too.
  context.RequestedZoom = context.Zoom;
  context.Mode = units.mode();
  figures.PrepareContext(context, plan, err);

  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any existing picture as it was.
  QSaveFile file(QString::fromStdString(item.outputPath));
  if (!file.open(QIODevice::WriteOnly) || !format.write(plan, context, file) || !file.commit()) {
    err << "plandera: " << item.outputPath
        << ": can't write the picture: " << file.errorString().toStdString() << '\n';
    return false;
  }
  return true;
}

}  // namespace

int RunExport(const ExportRequest& request, HeadlessFigures& figures, std::ostream& err) {
  const ExportFormat* format = FindExportFormat(request.format);
  if (format == nullptr) {
    err << "plandera: unknown format '" << request.format << "'\n";
    return 1;
  }
  bool allWritten = true;
  for (const ExportItem& item : request.items) {
    // ExportOne comes first in the &&, so every plan is tried even after one has failed. The exit
    // code is 1 if any plan failed.
    allWritten = ExportOne(request, *format, item, figures, err) && allWritten;
  }
  return allWritten ? 0 : 1;
}

}  // namespace plandera
