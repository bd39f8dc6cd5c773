#pragma once

#include "core/tools/ToolHandler.h"

namespace plandera {

// The Ellipse tool (2): the first click places the centre; while the pointer moves the
// band is the ellipse centred there reaching the pointer on each axis (a circle with
// Shift held); the second click builds the ellipse, draws it and hands it to the
// window to select and move, and the tool waits for the next centre. The right button
// drops a started ellipse and otherwise ends the tool; a double click with no ellipse
// started ends it too.
class TEllipseTool final : public TToolHandler {
 public:
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  // The band: the ellipse with not-xor, width 1, dash-dot-dot, no fill.
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override;
};

}  // namespace plandera
