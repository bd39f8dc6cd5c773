#pragma once

#include "core/tools/ToolHandler.h"

namespace plandera {

// The Clone tool ("Repeat last element"): each left click adds a copy of the
// plan's last element with its first point at the click; a second click on the
// same pixel, or the right button, ends the tool.
class TCloneTool final : public TToolHandler {
 public:
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
};

}  // namespace plandera
