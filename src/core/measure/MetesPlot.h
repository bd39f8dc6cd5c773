#pragma once

#include <span>

#include "core/elements/AddElement.h"
#include "core/measure/MeasureMath.h"
#include "core/measure/MetesEntry.h"
#include "core/settings/FontSetting.h"

namespace plandera {

class TextMeasure;
class TRecs;
struct DrawingUnits;

// How a metes-and-bounds list goes into the plan.
struct TMetesPlot {
  TPointD Start;                         // plan units: the clicked start point
  bool ShowText = true;                  // a label along every leg
  FontSetting Font;                      // the labels' font ([METES_BOUNDS] "Drawing Font")
  TPenState Pen;                         // the drawing pen the lines take
  TViewParams View;                      // the view the plot is made in
  const TextMeasure* Metrics = nullptr;  // how the labels are measured (nullptr: approximately)
};

// Adds the legs to the plan: each a line between the rounded corners of the traverse and,
// when shown, the label " " + the entry's text from the leg's start, turned by the leg's
// direction (Trunc(angle x 10) tenths of a degree). Elements are added as the plotter adds
// them (no in-bounds refusal). A leg whose line is refused leaves the start of the next leg
// where it was. Marks the plan modified when anything was added; answers how many elements
// were added.
int PlotMetesBounds(TRecs& plan, const TElementBuilders& builders, const DrawingUnits& units,
                    std::span<const TMetesEntry> entries, const TMetesPlot& plot);

}  // namespace plandera
