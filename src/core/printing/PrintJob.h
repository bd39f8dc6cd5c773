#pragma once

#include <optional>

#include "core/elements/ExtentContext.h"
#include "core/printing/PrintState.h"
#include "core/render/RenderContext.h"

namespace plandera {

class Prompter;
class TRecs;
class TSelectedNumList;
class TSurface;

// What is printed: the whole plan, or the selected elements of it, and the extent that places
// it on the page (its top-left corner lands at the print origin).
struct TPrintSubject {
  const TSelectedNumList* Selection = nullptr;  // nullptr: the whole plan
  TPrintExtent Extent;
};

// The extent of the whole plan or of the selection; nothing when there is nothing to print
// (no element, no selected element, or none with a size the extent can take).
std::optional<TPrintSubject> PrintSubject(const TRecs& plan, const TSelectedNumList* selection,
                                          const ExtentContext& context);

// How a page is printed: the state of the dialog, its margins and switches.
struct TPrintJob {
  TPrintState State;
  TPrintMargins Margins;
  bool Centre = true;     // "Center Printed Plan"
  bool SnapGrid = false;  // "Print Snap Grid": the grid hook over the page first
};

// Prints one page onto a surface whose device pixels count from the paper's edge (a printer in
// full-page mode, a PDF page, an image standing for one): window origin (0, 0), the viewport
// origin at the print origin, the snap grid hook when asked for, then PrintPlan or
// PrintSelection with the extent's top-left as offset, so the records never move. It draws
// with a render context of its own, made from `base` at zoom 1 with the job's print factors,
// scale text and dimension-text factor (scale / 100): the window's context never changes.
void PrintPage(TRecs& plan, TSurface& page, const TPrintSubject& subject, const TPrintJob& job,
               const TRenderContext& base, Prompter& prompter);

// The whole plan printed on the surface's page (its size and resolution) filling the paper inside
// 0.5" margins, centred; nothing for a plan with nothing to print. What the fuzz target and
// quick checks use.
void PrintFillingPage(TRecs& plan, TSurface& page, const DrawingUnits& units, const TRenderContext& base,
                      Prompter& prompter);

// The render context PrintPage draws with.
TRenderContext PrintContext(const TRenderContext& base, const TPrintJob& job,
                            const TSelectedNumList* selection);

}  // namespace plandera
