/*
 * Repeats the plan's last element at each left click, placed at the click pixel plus the view
 * origin; a click on the same pixel as the previous one returns to the default tool.
 */
#include "core/tools/CloneTool.h"

#include "core/model/PlanEdits.h"
#include "core/tools/ToolEngine.h"

namespace plandera {

void TCloneTool::LeftClick(TToolEngine& engine, const TClick& click) {
  if (engine.lastRepeatPoint() == click.Point) {
    engine.SetTool(engine.defaultTool());
    return;
  }
  TRecs* plan = engine.environment().Plan;
  // The sum is formed in long long so that a large origin cannot overflow int before ClampToInt.
  long long x = static_cast<long long>(click.Point.x) + engine.origin().x;
  long long y = static_cast<long long>(click.Point.y) + engine.origin().y;
  if (plan != nullptr &&
      RepeatLastElement(*plan, TPoint32{ClampToInt(x), ClampToInt(y)}, engine.zoom()) >= 0) {
    engine.ElementAdded();
    engine.DrawLast();
  }
  engine.SetLastRepeatPoint(click.Point);
}

bool TCloneTool::Move(TToolEngine& /*engine*/, PixelPoint /*p*/, const TShiftState& /*state*/) {
  return false;
}

}  // namespace plandera
