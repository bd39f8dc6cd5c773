#pragma once

#include <functional>
#include <vector>

namespace plandera {

class Prompter;
class TMasterFigList;
class TRecs;
class TSelectedNumList;

// What expanding figures into their separate elements works on and shows. The plan and the
// libraries are needed; every other part may be missing (no question is asked without a
// prompter, nothing is shown without the hooks).
struct TFigureExpansion {
  TRecs* Plan = nullptr;
  const TMasterFigList* Figures = nullptr;
  int RequestedZoom = 32;  // symbols expand at min(1, requested zoom ÷ UnitsPerInch), as shown
  int Zoom = 32;           // the working zoom: BegPt is taken at it, as the figure is drawn
  int UnitsPerInch = 32;
  Prompter* Prompts = nullptr;
  TSelectedNumList* Selection = nullptr;
  // The selection released (UnselectAll and EndSelection) when the new elements are not kept
  // selected.
  std::function<void()> ReleaseSelection;
  // The element-count label shows the plan's new count.
  std::function<void()> RefreshCount;
  // The hourglass on (true) and off while a whole plan is expanded.
  std::function<void(bool)> BusyCursor;
};

// The selected figures expanded: each selected element that is a figure of a loaded library is
// replaced by copies of its figure's records, placed as drawn and appended to the plan with their
// own colours, line styles and layer name (the layer is registered in the plan's table); the
// figure itself becomes Task 16 and is dropped later. With `confirm` the question "Expand Figure"
// comes first and "No" stops. Then either the new elements join the selection (`selectNew`) or
// the selection is released; the count label is refreshed. Answers whether anything expanded.
bool ExpandSelectedFigures(const TFigureExpansion& expansion, bool confirm, bool selectNew);

// One figure by plan index, without a question and without selecting (the figure tool's
// expansion on insertion). A figure whose library is not loaded, or an index that is not a
// figure, is left as it is. Answers whether it expanded.
bool ExpandFigureAt(const TFigureExpansion& expansion, int index);

// Every figure of the plan, in plan order, as ExpandFigureAt does, with the hourglass shown.
// Answers how many expanded.
int ExpandAllFigures(const TFigureExpansion& expansion);

// The figures of some plan indices, as ExpandFigureAt does, once each (the figures a tool placed).
int ExpandFiguresAt(const TFigureExpansion& expansion, const std::vector<int>& indices);

}  // namespace plandera
