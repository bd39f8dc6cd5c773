/*
 * Prints a plan, or its selected elements, onto one page. PrintSubject measures what is printed,
 * and PrintContext derives a render context of its own from the window's. PrintPage then sets the
 * page origins and hands the drawing to PrintPlan or PrintSelection. PrintFillingPage takes the
 * same path with a print state computed for the surface's own page.
 */
#include "core/printing/PrintJob.h"

#include <algorithm>

#include "core/elements/Extents.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/render/PrintPlan.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

int32_t Clamped32(std::int64_t value) {
  // Clamps before narrowing, so an extent beyond the 32-bit range becomes the nearest limit rather
  // than wrapping.
  return static_cast<int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The page in logical pixels once the viewport origin is set: what the snap grid covers.
PixelRect LogicalPage(const TSurface& page, PixelPoint origin) {
  // Example: with the viewport origin at (150, 150) on a 2550 by 3300 page, the grid covers (−150,
  // −150) to (2400, 3150).
  return {-origin.x, -origin.y, page.PageWidth() - origin.x, page.PageHeight() - origin.y};
}

}  // namespace

std::optional<TPrintSubject> PrintSubject(const TRecs& plan, const TSelectedNumList* selection,
                                          const ExtentContext& context) {
  // An empty plan, or a selection that is given but empty, has nothing to print, so no extent is
  // measured.
  if (plan.Count() == 0 || (selection != nullptr && selection->Count() == 0)) {
    return std::nullopt;
  }
  const TExtent extent =
      selection != nullptr ? SelectionExtent(plan, *selection, context) : PlanElementsExtent(plan, context);
  // An extent that no element touched, or one with a maximum below its minimum, yields nothing, so
  // callers never get an inverted rectangle.
  if (extent.untouched() || extent.maxX < extent.minX || extent.maxY < extent.minY) {
    return std::nullopt;
  }
  return TPrintSubject{selection, {extent.minX, extent.minY, extent.maxX, extent.maxY}};
}

TRenderContext PrintContext(const TRenderContext& base, const TPrintJob& job,
                            const TSelectedNumList* selection) {
  TRenderContext ctx = base;
  ctx.Zoom = 1;
  ctx.ViewOrigin = {};
  ctx.Printing = false;  // the print loop switches it on while it runs
  ctx.PrintFactorX = static_cast<float>(job.State.FactorX);
  ctx.PrintFactorY = static_cast<float>(job.State.FactorY);
  ctx.PrintScaleText = job.State.ScaleText;
  ctx.PrintScaleFontFactor = job.State.Scale / 100.0;
  ctx.InvalidArcCount = 0;
  ctx.Selection = selection;
  ctx.Redrawing = false;
  ctx.RedrawPending = false;
  return ctx;
}

void PrintPage(TRecs& plan, TSurface& page, const TPrintSubject& subject, const TPrintJob& job,
               const TRenderContext& base, Prompter& prompter) {
  TRenderContext ctx = PrintContext(base, job, subject.Selection);
  const PixelPoint origin = PrintOrigin(job.State, job.Margins, job.Centre);
  page.SetWindowOrigin(0, 0);
  page.SetViewportOrigin(origin.x, origin.y);
  // Printing is switched on only around the grid hook and back off afterwards, so the context
  // passed on below is as PrintContext made it.
  if (job.SnapGrid && ctx.Hooks.SnapGrid) {
    ctx.Printing = true;
    ctx.Hooks.SnapGrid(page, LogicalPage(page, origin));
    ctx.Printing = false;
  }
  // The extent's top-left becomes the drawing offset, so it lands on the viewport origin set
  // above.
  const int32_t dx = Clamped32(subject.Extent.Left);
  const int32_t dy = Clamped32(subject.Extent.Top);
  if (subject.Selection != nullptr) {
    PrintSelection(plan, page, dx, dy, ctx, prompter);
  } else {
    PrintPlan(plan, page, dx, dy, ctx, prompter);
  }
}

void PrintFillingPage(TRecs& plan, TSurface& page, const DrawingUnits& units, const TRenderContext& base,
                      Prompter& prompter) {
  ExtentContext extents;
  extents.unitsPerInch = units.unitsPerInch();
  extents.printing = true;
  const std::optional<TPrintSubject> subject = PrintSubject(plan, nullptr, extents);
  if (!subject) {
    return;
  }
  TPrinterMetrics printer;
  printer.DpiX = page.PixelsPerInchX();
  printer.DpiY = page.PixelsPerInchY();
  // Both the printable page and the physical paper are the surface's page, so the surface counts
  // as paper from edge to edge.
  printer.PageWidth = printer.PhysWidth = page.PageWidth();
  printer.PageHeight = printer.PhysHeight = page.PageHeight();
  TPrintJob job;
  // The job keeps its default margins of 0.5 inch on each side and its default Centre, which gives
  // the filling, centred layout.
  job.State = ComputePrintState(printer, job.Margins, subject->Extent, units, 0);
  PrintPage(plan, page, *subject, job, base, prompter);
}

}  // namespace plandera
