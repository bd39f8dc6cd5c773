#pragma once

#include "core/tools/ToolHandler.h"

namespace plandera {

// The magnify tool (code 22): the first left click fixes a corner and an outline follows the
// pointer; the second hands both corners to the window, which enlarges that area, and the
// default tool comes back. The right button ends the tool.
class TMagnifyTool final : public TToolHandler {
 public:
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void Selected(TToolEngine& engine) override;
};

}  // namespace plandera
