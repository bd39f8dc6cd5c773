#pragma once

#include <vector>

#include "core/elements/ExtentContext.h"
#include "core/model/Recs.h"
#include "core/services/Prompter.h"

namespace plandera {

// What the two purges need from the main window.
class PurgeHost {
 public:
  virtual ~PurgeHost() = default;
  // Saves the plan after "Yes" to the save question; answers whether it was saved.
  virtual bool SavePlan() = 0;
  // The "Searching..." notice in the warning panel.
  virtual void ShowSearching(bool /*shown*/) {}
  // Holds user input back while the search runs, so no command changes the plan under it.
  virtual void HoldInput(bool /*held*/) {}
  // Draws one found element highlighted.
  virtual void Highlight(int /*index*/) {}
  // After deleting: redraw the plan and refresh the element count.
  virtual void PlanChanged() {}
};

// Elements lying completely inside (borders included) a hide element drawn
// after them, in ascending order, each once. Boxes are computed once, at zoom 1;
// dropped records and elements on invisible layers take no part.
std::vector<int> FindHiddenElements(const TRecs& plan, const ExtentContext& context);

// Hide elements whose box no element that is not a hide element, at the same
// index or below, touches or overlaps; ascending order.
std::vector<int> FindEmptyHideElements(const TRecs& plan, const ExtentContext& context);

// "Delete Hidden Drawing Elements": offers to save a modified plan first (and
// goes on only when the save succeeded), searches, highlights what it found,
// asks when ask is set, and deletes. Answers whether elements were deleted.
bool DeleteHiddenElements(TRecs& plan, Prompter& prompter, PurgeHost& host, const ExtentContext& context,
                          bool ask = true);

// "Delete Empty Hide Elements": the same for empty hide elements.
bool DeleteEmptyHideElements(TRecs& plan, Prompter& prompter, PurgeHost& host, const ExtentContext& context,
                             bool ask = true);

}  // namespace plandera
