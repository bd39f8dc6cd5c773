#pragma once

#include "core/editing/ResizeRect.h"
#include "core/tools/AlterTools.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

// "Resize" (19): the frame around the selection with its eight handles. A click on a handle
// grabs it, the frame follows the pointer while the button is held (drawn not-xor), and the
// release scales the selection by the frame's change; the frame stays for the next resize. A
// second click at the same point, a right click or a double click ends.
class TResizeTool final : public TToolHandler {
 public:
  explicit TResizeTool(TAlterToolEnvironment env) : env_(std::move(env)) {}

  // The frame around the selection, drawn in black; false when nothing can be measured.
  bool Start(TToolEngine& engine);
  void End(TToolEngine& engine);

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  void Leaving(TToolEngine& engine) override;
  void PlanRedrawn(TToolEngine& engine) override;

  const TResizeRect& frame() const { return rect_; }
  int grabbed() const { return grabbed_; }
  bool active() const { return active_; }

 private:
  void DrawFrame(TToolEngine& engine, bool rubber);
  void Apply(TToolEngine& engine);

  TAlterToolEnvironment env_;
  TResizeRect rect_;
  int grabbed_ = hcNone;
  PixelPoint pressAt_;
  bool active_ = false;
  bool rubberShown_ = false;
};

}  // namespace plandera
