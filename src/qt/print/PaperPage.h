#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

#include "core/printing/PrintJob.h"

namespace plandera {

// The printer metrics of a paper printed full-page (device pixels count from the paper's edge)
// at a resolution.
TPrinterMetrics PaperMetrics(const QPageSize& size, QPageLayout::Orientation orientation, int dpi);

// The printer metrics of a device that prints full-page (a QPrinter in full-page mode, a
// QPdfWriter with no margins): its page in device pixels and its resolution.
TPrinterMetrics DeviceMetrics(const QPaintDevice& device, int screenDpi = 96);

// A page filled with the plan, as the headless PDF export prints it: Letter, or A4 in metric
// mode; the orientation in which the plan prints larger (portrait when both are the same);
// 0.5" margins; centred.
struct TFilledPage {
  QPageSize Size;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  TPrintJob Job;
};
TFilledPage FillPaperPage(const TPrintExtent& extent, const DrawingUnits& units, int dpi);

}  // namespace plandera
