#pragma once

#include <array>
#include <optional>

#include "core/render/SurfacePen.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

// The prompts of the Arc tool.
inline constexpr const char* kArcChosenPrompt = "Click at the first end of the arc.  Esc to quit.";
inline constexpr const char* kArcBeginPrompt = "Click at the beginning of the arc...  Esc to quit.";
inline constexpr const char* kArcDragPrompt = "Drag the cursor to form the arc. Click to end.";
inline constexpr const char* kArcFirstEndPrompt =
    "Move the First end of the arc, then press the Left button...  Right button when done.";
inline constexpr const char* kArcSecondEndPrompt =
    "Move the Second end of the arc, then press the Left button...  Right button when done.";

// How far the through-point starts from the middle of the chord, in pixels.
inline constexpr int kArcThroughOffset = 20;

// The through-point the Arc tool proposes for ends a and b: 20 pixels right of the chord's
// midpoint when the chord is at least as tall as wide, else 20 pixels below it.
PixelPoint ArcThroughPoint(PixelPoint a, PixelPoint b);

// The Arc tool (7). The first click marks the start (mark 0), the second the end (mark 1);
// the tool then proposes a through-point (mark 2), draws the arc with the inverting pen,
// moves the pointer onto mark 2 and lets it follow the pointer, the arc following it. In
// conventional right-button usage the third click saves the arc and the right button
// drops it; in traditional usage further clicks hand the pointer to the next mark
// (2 → 0 → 1 → 2 …) and the right button saves. A double click saves a finished arc and
// otherwise ends the tool.
class TArcTool final : public TToolHandler {
 public:
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  void ResetForMenu(TToolEngine& engine) override;
  void Selected(TToolEngine& engine) override;
  void Leaving(TToolEngine& engine) override;
  void PlanRedrawn(TToolEngine& engine) override;

  // The mark that follows the pointer (0, 1 or 2), or -1 before the arc has three marks.
  int activeMark() const { return active_; }

 private:
  struct ShownArc {
    std::array<PixelPoint, 3> points;
    SurfacePen pen;
  };

  void PlaceEnd(TToolEngine& engine, const TClick& click);
  void Activate(TToolEngine& engine, int mark);
  void MoveActive(TToolEngine& engine, PixelPoint p);
  void Save(TToolEngine& engine);
  // Drops the started arc and redraws the plan.
  void Discard(TToolEngine& engine);
  void ShowArc(TToolEngine& engine);
  void HideArc(TToolEngine& engine);
  void Forget();

  int active_ = -1;
  PixelPoint activeStart_;
  std::optional<ShownArc> shown_;
};

}  // namespace plandera
