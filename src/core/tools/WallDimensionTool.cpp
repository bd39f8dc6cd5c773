/*
 * Checks that the selection is exactly two parallel walls and, on a left click, adds a dimension
 * element between them. WallDimensionSelectionProblem adds the shared instruction line to the
 * check's text. LeftClick runs that check again before asking the window, through its hooks, which
 * kind of dimension to draw. The click is converted from screen pixels to plan units with the
 * engine's zoom and origin before the end points are found. On every path the click ends the tool
 * and returns to element selection.
 */
#include "core/tools/WallDimensionTool.h"

#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/model/ViewParams.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

constexpr const char* kSelectTwoWalls = "Select two parallel walls and click this item again.";

// The count is tested first, so items()[0] and items()[1] are read only when exactly two elements
// are selected; the wall-type test comes before the parallel test.
std::optional<std::string> Problem(const TRecs& plan, const TSelectedNumList& selection) {
  switch (selection.Count()) {
    case 0:
      return "No walls selected.";
    case 1:
      return "Only one element selected";
    case 2:
      break;
    default:
      return "More than two elements selected.";
  }
  const int first = selection.items()[0];
  const int second = selection.items()[1];
  if (plan.ElementType(first) != dtWall || plan.ElementType(second) != dtWall) {
    return "one or more selected elements are not walls.";
  }
  if (!WallsParallel(plan.At(first).Rec, plan.At(second).Rec)) {
    return " the selected walls are not parallel.";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WallDimensionSelectionProblem(const TRecs& plan,
                                                         const TSelectedNumList& selection) {
  std::optional<std::string> problem = Problem(plan, selection);
  // For one selected element the result is "Only one element selected", a line break, then the
  // instruction.
  if (problem) {
    *problem += "\r\n";
    *problem += kSelectTwoWalls;
  }
  return problem;
}

void TWallDimensionTool::LeftClick(TToolEngine& engine, const TClick& click) {
  TRecs* plan = engine.environment().Plan;
  const TSelectedNumList* selection = hooks_.Selection ? hooks_.Selection() : nullptr;
  // A missing plan, a missing selection hook or a bad selection skips the dimension but still
  // falls through to ending the tool.
  if (plan != nullptr && selection != nullptr && !WallDimensionSelectionProblem(*plan, *selection)) {
    // A missing ChooseKind hook counts the same as a cancelled choice.
    const std::optional<TWallDimKind> kind = hooks_.ChooseKind ? hooks_.ChooseKind() : std::nullopt;
    if (kind) {
      TViewParams view;
      view.zoom = engine.zoom();
      view.offset = TPoint32{engine.origin().x, engine.origin().y};
      const TPoint32 at = ScreenToPlan(TPoint32{click.Point.x, click.Point.y}, view);
      const TWallLine ends = WallDimensionEnds(plan->At(selection->items()[0]).Rec,
                                               plan->At(selection->items()[1]).Rec, *kind, at);
      engine.CommitPlanEnds(dtDimension, ends.A, ends.B);
    }
  }
  engine.CancelTool();
  engine.SetTool(kToolSelElement);
  engine.RedrawPlan();
}

}  // namespace plandera
