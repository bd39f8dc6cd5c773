#pragma once

#include <functional>

#include "core/tools/ToolHandler.h"

namespace plandera {

inline constexpr int kToolMetesBounds = 39;
inline constexpr const char* kPlotFromCursorCaption = "Plot From Cursor";
inline constexpr const char* kPlotFromCursorText =
    " Click where you want the plot to start.\r\n\r\n Esc to quit.";

// Tool 39, "&Plot by Metes && Bounds From Cursor Position": the floating window "Plot From
// Cursor" and the same text as prompt; a left click (snapped) fixes the start of the plot
// and opens the metes-and-bounds dialog there. When it closes the Undo captions and the
// count follow, the floating window closes, the plan is redrawn and the tool ends. A right
// click (or Esc) ends the tool.
class TMetesBoundsTool final : public TToolHandler {
 public:
  // openDialog: the dialog, modal, with the start point in bitmap pixels.
  explicit TMetesBoundsTool(std::function<void(PixelPoint start)> openDialog)
      : openDialog_(std::move(openDialog)) {}

  void Selected(TToolEngine& engine) override;
  void LeftClick(TToolEngine& engine, const TClick& click) override;

 private:
  std::function<void(PixelPoint)> openDialog_;
};

// Chooses tool 39 (false when the engine has none or no plan is loaded).
bool StartMetesBounds(TToolEngine& engine);

}  // namespace plandera
