/*
 * Writes the plan as a one-page PDF. It measures the plan's printable extent, sizes the paper with
 * FillPaperPage, and prints through a QPainterSurface onto a QPdfWriter. The writer's page layout
 * has no margins, matching the full-page metrics FillPaperPage used.
 */
#include "qt/print/PdfExport.h"

#include <QPdfWriter>

#include "core/figures/FigureExtent.h"
#include "core/printing/PrintJob.h"
#include "qt/print/FastPdfCompression.h"
#include "qt/print/PaperPage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {

bool WritePlanPdf(TRecs& plan, const TRenderContext& context, const DrawingUnits& units, QIODevice& device,
                  Prompter& prompter) {
  ExtentContext extents;
  extents.unitsPerInch = units.unitsPerInch();
  extents.printing = true;
  if (context.Figures != nullptr) {
    extents.figureBox = FigureBoxes(*context.Figures, extents);
  }
  const std::optional<TPrintSubject> subject = PrintSubject(plan, nullptr, extents);
  const TPrintExtent extent = subject ? subject->Extent : TPrintExtent{};
  const TFilledPage page = FillPaperPage(extent, units, kPdfResolution);

  // The page is compressed when painting ends and the writer goes.
  const FastPdfCompression fastCompression;
  // The writer is made after fastCompression, so it is destroyed first, and the compression done
  // as it goes still sees the fast level.
  QPdfWriter writer(&device);
  writer.setCreator(QStringLiteral("Plandera"));
  writer.setResolution(kPdfResolution);
  if (!writer.setPageLayout(QPageLayout(page.Size, page.Orientation, QMarginsF(0, 0, 0, 0)))) {
    return false;
  }
  {
    QPainterSurface surface(writer);
    if (subject) {
      // This is a copy, so the caller's context keeps its own units and mode.
      TRenderContext printContext = context;
      printContext.Units = units;
      printContext.Mode = units.mode();
      PrintPage(plan, surface, *subject, page.Job, printContext, prompter);
    }
  }
  return device.isOpen();
}

}  // namespace plandera
