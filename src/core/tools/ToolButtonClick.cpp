// The drawing-tool buttons of the tool bar (ToolButtonClick).
#include "core/elements/PatternDialogChoice.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/model/Recs.h"
#include "core/services/Prompter.h"
#include "core/tools/ToolEngine.h"

namespace plandera {

// Selects the tool, presses the row's button and picks the pointer (the arrow for the selecting
// buttons, else the drawing cursor); a null prompt shows an empty string.
void TToolEngine::SelectToolFromButton(const TToolButtonInfo& info, int tool) {
  SetTool(tool);
  pressedButton_ = info.button;
  cursor_ = info.arrowCursor ? TToolCursor::Arrow : TToolCursor::Drawing;
  ShowPrompt(info.prompt != nullptr ? info.prompt : "");
}

void TToolEngine::ToolButtonClick(TToolButton button) {
  const TToolButtonInfo& info = ToolButtonInfo(button);
  // On a loaded plan, any button other than the two selecting ones drops the selection; the plan
  // is redrawn only when the new-move tool was current.
  if (planLoaded() && button != TToolButton::SelElementCMD && button != TToolButton::SelGroupCMD &&
      host().HasSelection()) {
    host().UnselectAll();
    if (tool_ == kToolNewMove) {
      RedrawPlan();
    }
  }
  // The button is pressed first; each branch that ends without a new tool presses the current
  // tool's button again.
  pressedButton_ = button;
  cursor_ = TToolCursor::Drawing;
  switch (info.action) {
    case TButtonAction::SelectTool:
      SelectToolFromButton(info, info.tool);
      return;
    case TButtonAction::ToolDialog: {
      // At or above the pattern zoom limit the framing dialog is not run, and the user is told the
      // scale is too great when a prompter exists.
      if (button == TToolButton::FramingCMD && zoom() >= kPatternZoomLimit) {
        if (env_.Prompts != nullptr) {
          env_.Prompts->Tell(kScaleTooGreatHeading, kScaleTooGreatText);
        }
        pressedButton_ = ButtonOfTool(tool_);
        return;
      }
      std::optional<int> chosen = host().RunToolDialog(button);
      // A cancelled dialog, or an answer that is not a tool code, selects the default tool.
      if (!chosen || !IsToolCode(*chosen)) {
        SetTool(defaultTool());
        pressedButton_ = ButtonOfTool(tool_);
        return;
      }
      SelectToolFromButton(info, *chosen);
      return;
    }
    case TButtonAction::InsertPicture:
      host().InsertPicture();
      pressedButton_ = ButtonOfTool(tool_);
      return;
    case TButtonAction::Clone:
      CloneButton();
      return;
  }
}

void TToolEngine::CloneButton() {
  // The last element is the one cloned; with no plan or no element the default tool is selected
  // instead.
  int last = env_.Plan != nullptr ? env_.Plan->LastElementIndex() : -1;
  if (last < 0) {
    if (env_.Prompts != nullptr) {
      env_.Prompts->Tell("Can't clone", "no element to clone");
    }
    SetTool(defaultTool());
    pressedButton_ = ButtonOfTool(tool_);
    return;
  }
  const TPlnRec& rec = env_.Plan->At(last).Rec;
  SetTool(kToolClone);
  pressedButton_ = TToolButton::CloneCMD;
  lastRepeat_.reset();
  // The anchor is the last element's start point in bitmap pixels: plan coordinates divided by the
  // zoom, less the origin, then clamped. The pointer is moved there and the odometer shows it.
  anchor_ = PixelPoint{ClampToInt(static_cast<long long>(DivZoom(rec.BegPt.X, zoom())) - origin().x),
                       ClampToInt(static_cast<long long>(DivZoom(rec.BegPt.Y, zoom())) - origin().y)};
  current_ = anchor_;
  WarpCursor(anchor_);
  ShowPrompt("Click on a position to clone the last " + TypeName(rec.Task) + ". Esc to quit.");
  ShowOdometer(anchor_);
}

}  // namespace plandera
