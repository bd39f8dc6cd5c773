#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/elements/Wall.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

class TRecs;
class TSelectedNumList;

// The floating window of the command "&Draw a Dimension between two parallel Walls".
inline constexpr const char* kWallDimensionCaption = "Dimension Between Walls";
inline constexpr const char* kWallDimensionMessage =
    " Click a wall where you want the Dimension to start.\r\n\r\n Esc to quit.";

// Why the selection cannot take a dimension between two parallel walls: the text
// of the "Warning" box ("No walls selected.", "Only one element selected", …, then
// "\r\n" and "Select two parallel walls and click this item again."), or nothing
// when exactly two parallel walls are selected.
std::optional<std::string> WallDimensionSelectionProblem(const TRecs& plan,
                                                         const TSelectedNumList& selection);

// What the wall-dimension tool asks of the window.
struct TWallDimensionHooks {
  // The selection of the current plan (nullptr: none).
  std::function<const TSelectedNumList*()> Selection;
  // Closes the floating window and shows the choice "Dimensions Between Walls"; nothing for
  // "Cancel &Dimension".
  std::function<std::optional<TWallDimKind>()> ChooseKind;
};

// Tool 38, chosen by the command after its checks: a left click checks the selection
// again and, for two parallel walls, asks which dimension to draw, then adds the
// dimension from the foot of the click on the first wall's line to the second's. In
// every case the tool then ends, the element-selection tool is chosen and the plan is
// redrawn. A right click (and Esc) ends the tool.
class TWallDimensionTool final : public TToolHandler {
 public:
  explicit TWallDimensionTool(TWallDimensionHooks hooks) : hooks_(std::move(hooks)) {}

  void LeftClick(TToolEngine& engine, const TClick& click) override;

 private:
  TWallDimensionHooks hooks_;
};

}  // namespace plandera
