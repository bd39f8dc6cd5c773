#include "core/tools/SelectionTools.h"

#include <memory>

#include "core/editing/Selector.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

constexpr const char* kActionPrompt = "Choose an action to perform on the selection. Esc to quit.";
constexpr const char* kOppositeCornerPrompt = "Click the opposite corner. Esc to quit.";
constexpr const char* kStartBoxPrompt =
    "Click a corner to start a box around the elements you want to select.";

// Both selecting tools end the same way on a right click (and on Esc, which the engine turns
// into a right click).
class TSelectingTool : public TToolHandler {
 public:
  explicit TSelectingTool(TSelector& selector) : selector_(selector) {}
  void RightClick(TToolEngine& engine, const TClick& /*click*/) override { EndSelection(engine, selector_); }
  void DoubleClick(TToolEngine& /*engine*/, PixelPoint /*p*/) override {}

 protected:
  TSelector& selector_;
};

// The element tool: one click selects, Shift adds or removes; nothing snaps.
class TElementTool final : public TSelectingTool {
 public:
  using TSelectingTool::TSelectingTool;

  void LeftClick(TToolEngine& engine, const TClick& click) override {
    const int hit = selector_.FindElementAt(click.Point);
    const bool shift = click.State.Shift;
    if (hit >= 0) {
      if (!shift) {
        selector_.SelectOnly(hit);
      } else if (const int position = selector_.selection().IndexOf(hit); position >= 0) {
        selector_.RemoveFromSelection(position);
      } else {
        selector_.AddToSelection(hit);
      }
      selector_.SelectedByBox = false;
      if (selector_.selection().Count() > 0) {
        selector_.SelectionMade();
      } else if (selector_.environment().hideAlterationBar) {
        selector_.environment().hideAlterationBar();
      }
      engine.ShowPrompt(kActionPrompt);
    } else if (!shift) {
      selector_.EndSelection();  // UnselectAll and the alteration bar hidden
    }
    engine.RedrawPlan();
  }
  bool Snaps() const override { return false; }
};

// The group tool: two corners of a rubber rectangle select by box.
class TGroupTool final : public TSelectingTool {
 public:
  using TSelectingTool::TSelectingTool;

  void LeftClick(TToolEngine& engine, const TClick& click) override {
    if (!engine.inProgress()) {
      engine.SetAnchor(click.Point);
      engine.SetCurrent(click.Point);
      engine.SetInProgress(true);
      engine.ShowPrompt(kOppositeCornerPrompt);
      return;
    }
    engine.EraseBand();
    engine.SetInProgress(false);
    engine.ResetReadouts();
    const int taken = selector_.SelectByBox(engine.anchor(), click.Point, click.State.Shift);
    engine.ShowPrompt(taken > 0 ? kActionPrompt : kStartBoxPrompt);
    engine.RedrawPlan();
  }
};

}  // namespace

void RegisterSelectionTools(TToolEngine& engine, TSelector& selector) {
  engine.RegisterTool(kToolSelElement, std::make_shared<TElementTool>(selector));
  engine.RegisterTool(kToolSelGroup, std::make_shared<TGroupTool>(selector));
}

void EndSelection(TToolEngine& engine, TSelector& selector) {
  engine.EraseBand();
  engine.SetInProgress(false);
  engine.PressButton(std::nullopt);
  int back = engine.previousTool();
  // The alterations that return to the selecting tools (move, resize) are no tool to go back to.
  if (back == kToolSelElement || back == kToolSelGroup || back == kToolMove || back == kToolNewMove ||
      back == kToolResize) {
    back = engine.defaultTool();
  }
  selector.EndSelection();
  engine.SetTool(back);
  engine.PressButton(ButtonOfTool(engine.tool()));
  engine.SetCursor(TToolCursor::Drawing);
  engine.RedrawPlan();
}

}  // namespace plandera
