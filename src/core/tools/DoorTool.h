#pragma once

#include <functional>

#include "core/elements/DoorBuilder.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

// The prompts of the Door tool (their dots, blanks and capitals are the program's own).
inline constexpr const char* kDoorChosenPrompt =
    "Click the position for the hinged edge of the door. Esc to quit.";
inline constexpr const char* kDoorCancelledPrompt =
    "Click the Left button on the HINGE position... Esc to Quit";
inline constexpr const char* kDoorLatchPrompt = "Click the position for the door latch... Esc to quit";
inline constexpr const char* kDoorDirectionPrompt = "Click a position in the direction the door will open.";
inline constexpr const char* kDoorNextPrompt =
    "Click the Left button on the HINGE position....  Esc to quit.";

// The Door tool (6), three clicks each with a vertex mark: the hinge; the latch (level or
// plumb from the hinge when that is on, the pointer put onto the accepted point), with a
// band from the hinge while it is awaited; the direction the door opens, while which a
// ghost of the swing and leaf follows the pointer. The third click builds and draws the
// door and the tool waits for the next hinge. The right button ends the tool while a hinge
// is awaited and otherwise drops the door (redrawing the plan; in the traditional usage
// only once the latch was set).
class TDoorTool final : public TToolHandler {
 public:
  enum class Stage { Hinge, Latch, Direction };

  explicit TDoorTool(std::function<TDoorSpec()> spec) : spec_(std::move(spec)) {}

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void ResetForMenu(TToolEngine& engine) override;
  void Selected(TToolEngine& engine) override;
  void Leaving(TToolEngine& engine) override;
  // The line from the hinge while the latch is awaited, then the ghost of the swing to `current`.
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override;

  Stage stage() const { return stage_; }

 private:
  // Drops the marks and the stages: back to waiting for a hinge.
  void Reset(TToolEngine& engine);
  // Where the ghost's direction point is for a pointer at p: turned to 90 degrees as the
  // door would be, unless Ctrl is held or doors open where clicked.
  PixelPoint GhostDirection(PixelPoint p, const TShiftState& state) const;

  std::function<TDoorSpec()> spec_;
  Stage stage_ = Stage::Hinge;
  PixelPoint hinge_;
  PixelPoint latch_;
};

}  // namespace plandera
