#pragma once

#include <functional>
#include <optional>

#include "core/elements/Box.h"
#include "core/elements/ExtentContext.h"
#include "core/model/PlnRec.h"

namespace plandera {

class TMasterFigList;

// The box a figure element (Task 14) occupies in plan units: every record of its figure placed
// at BegPt (taken at the working zoom) with the element's scales and turn, no symbol or metric
// adjustment, and the boxes of the placed records joined. Nothing when the figure's library is
// not loaded, the index lies outside 0 … 23 or no record has a box.
std::optional<TBox> FigureExtent(const TPlnRec& element, const TMasterFigList& figures,
                                 const ExtentContext& context);

// The figure boxes of an extent context (its figureBox) over the loaded libraries. The context's
// other values are copied; the libraries must outlive the answer.
std::function<std::optional<TBox>(const TPlnRec&)> FigureBoxes(const TMasterFigList& figures,
                                                               const ExtentContext& context);

}  // namespace plandera
