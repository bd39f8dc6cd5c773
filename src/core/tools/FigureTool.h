#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/figures/CurrentFigure.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

// What the figure tool asks of the window around it; every part may be missing.
struct TFigureToolSeams {
  // [GENERAL PREFERENCES] "Automatic Figure Expansion": 0 expands figures as they are placed.
  std::function<int()> ExpansionSetting;
  // The plan's last element (the figure just placed) joins the recently used figures.
  std::function<void()> AddToRecentFigures;
  // Expands the figures at these plan indices, without a question and without selecting.
  std::function<void(const std::vector<int>&)> ExpandFigures;
};

// The figure tool (14): the current figure follows the pointer as an inverting ghost; a left
// click places it (and, unless more copies are wanted, ends the tool), a right click turns it by
// 45° (15° with Shift), "+" and "-" grow and shrink it, Esc and a double click end the tool.
// With expansion on insertion a figure placed alone is expanded at once; figures placed as
// multiple copies are expanded when the tool is left.
class TFigureTool final : public TToolHandler {
 public:
  TFigureTool(std::shared_ptr<TCurrentFigure> current, TFigureToolSeams seams)
      : current_(std::move(current)), seams_(std::move(seams)) {}

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  void Selected(TToolEngine& engine) override;
  void Leaving(TToolEngine& engine) override;
  void DrawBand(TSurface& surface, PixelPoint anchor, PixelPoint current) override;

  // "+" or "=" (factor 1.1) and "-" or "_" (0.9): both scales change and the ghost follows.
  void Resize(TToolEngine& engine, double factor);

  const TCurrentFigure& current() const { return *current_; }
  // The figures placed since the tool was selected and not yet expanded.
  const std::vector<int>& placed() const { return placed_; }

 private:
  bool ExpandsOnInsertion() const { return seams_.ExpansionSetting && seams_.ExpansionSetting() == 0; }

  std::shared_ptr<TCurrentFigure> current_;
  TFigureToolSeams seams_;
  TToolEngine* engine_ = nullptr;  // the engine that selected the tool, for the ghost's view
  std::vector<int> placed_;
};

}  // namespace plandera
