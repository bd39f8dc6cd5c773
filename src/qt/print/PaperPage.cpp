/*
 * Turns paper sizes and paint devices into printer metrics, and picks the orientation in which a
 * plan prints largest. FillPaperPage calls PaperMetrics for both orientations and keeps the print
 * state with the larger FactorX.
 */
#include "qt/print/PaperPage.h"

#include <cmath>

namespace plandera {

TPrinterMetrics PaperMetrics(const QPageSize& size, QPageLayout::Orientation orientation, int dpi) {
  // Example: Letter at 600 dpi is 5100 x 6600 pixels, and 6600 x 5100 once turned.
  QSize pixels = size.sizePixels(dpi);
  if (orientation == QPageLayout::Landscape) {
    pixels.transpose();
  }
  TPrinterMetrics m;
  m.DpiX = m.DpiY = dpi;
  // Page and physical sizes are equal because the whole paper counts as printable, with no offset.
  m.PageWidth = m.PhysWidth = pixels.width();
  m.PageHeight = m.PhysHeight = pixels.height();
  return m;
}

TPrinterMetrics DeviceMetrics(const QPaintDevice& device, int screenDpi) {
  TPrinterMetrics m;
  m.DpiX = device.logicalDpiX();
  m.DpiY = device.logicalDpiY();
  m.PageWidth = m.PhysWidth = device.width();
  m.PageHeight = m.PhysHeight = device.height();
  m.ScreenDpi = screenDpi;
  return m;
}

TFilledPage FillPaperPage(const TPrintExtent& extent, const DrawingUnits& units, int dpi) {
  TFilledPage page;
  page.Size = QPageSize(units.metric() ? QPageSize::A4 : QPageSize::Letter);
  page.Job.Centre = true;
  const TPrintState portrait = ComputePrintState(PaperMetrics(page.Size, QPageLayout::Portrait, dpi),
                                                 page.Job.Margins, extent, units, 0);
  const TPrintState landscape = ComputePrintState(PaperMetrics(page.Size, QPageLayout::Landscape, dpi),
                                                  page.Job.Margins, extent, units, 0);
  // The comparison is strict, so a tie keeps portrait.
  const bool turn = landscape.FactorX > portrait.FactorX;
  page.Orientation = turn ? QPageLayout::Landscape : QPageLayout::Portrait;
  page.Job.State = turn ? landscape : portrait;
  return page;
}

}  // namespace plandera
