#pragma once

#include "core/tools/ToolHandler.h"

namespace plandera {

// The tools that build a box from two corners: Rectangle (3), Hide (12) and the
// pattern rectangle (4). The first left click places one corner; the second
// click, or a release away from the first corner after a drag, places the
// opposite one and stores the element (Ctrl on that click: framing spacing 24
// for 16). The right button ends the tool before the first corner and cancels
// the box after it. The band is the tool's box shape.
class TTwoCornerTool final : public TToolHandler {
 public:
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  void Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void ResetForMenu(TToolEngine& engine) override;
};

}  // namespace plandera
