/*
 * Places figures: the shared current figure is drawn as a rubber ghost at the pointer and
 * committed at each left click. With multiple copies wanted, indices collect in placed_ and are
 * expanded together in Leaving; a single placement is expanded at once. Selected stores the engine
 * so that DrawBand can reach its origin and render context; until then no ghost is drawn.
 */
#include "core/tools/FigureTool.h"

#include "core/figures/DrawFigure.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"
#include "core/tools/ToolEngine.h"
#include "core/tools/ToolPrompts.h"

namespace plandera {
namespace {

// Degrees added to the turn at each right click; the fine step applies with Shift held.
constexpr int kTurnStep = 45;
constexpr int kFineTurnStep = 15;

}  // namespace

void TFigureTool::Selected(TToolEngine& engine) {
  engine_ = &engine;
  placed_.clear();
  engine.ShowPrompt();
}

void TFigureTool::LeftClick(TToolEngine& engine, const TClick& click) {
  engine.EraseBand();
  engine.SetAnchor(click.Point);
  engine.SetCurrent(click.Point);
  // Anchor and current are both the click, so the figure is stored at one point.
  const int index = engine.Commit(click.State);
  if (index < 0) {
    return;
  }
  if (seams_.AddToRecentFigures) {
    seams_.AddToRecentFigures();
  }
  if (ExpandsOnInsertion()) {
    if (current_->MultipleCopies) {
      placed_.push_back(index);  // expanded when the tool is left
    } else if (seams_.ExpandFigures) {
      seams_.ExpandFigures({index});
      engine.RedrawPlan();
    }
  }
  engine.DrawLast();
  if (current_->MultipleCopies) {
    // The pointer moves by a pixel so that the ghost of the next copy is drawn again.
    const PixelPoint next{click.Point.x + 1, click.Point.y + 1};
    engine.WarpCursor(next);
    engine.MoveBand(next);
    return;
  }
  // For a single placement, no button stays pressed and the default tool takes over.
  engine.PressButton(std::nullopt);
  engine.SetTool(engine.defaultTool());
  current_->MultipleCopies = false;
}

void TFigureTool::RightClick(TToolEngine& engine, const TClick& click) {
  engine.EraseBand();
  // A repeated right click ends the tool instead of turning the figure.
  if (click.Repeat) {
    engine.SetTool(engine.defaultTool());
    engine.PressButton(ButtonOfTool(engine.tool()));
    return;
  }
  // No wrap at 360: the turn grows and is taken modulo 360 where it is used.
  current_->Turn += click.State.Shift ? kFineTurnStep : kTurnStep;
  engine.MoveBand(engine.current());
}

bool TFigureTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  engine.MoveBand(p);
  return true;
}

void TFigureTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  engine.EraseBand();
  engine.SetTool(engine.defaultTool());
  engine.PressButton(ButtonOfTool(engine.tool()));
}

void TFigureTool::Resize(TToolEngine& engine, double factor) {
  engine.EraseBand();
  // Both scales are multiplied by the same factor, so the aspect is kept; 1.1 applied twice gives
  // 1.21.
  current_->ScaleX = static_cast<float>(current_->ScaleX * factor);
  current_->ScaleY = static_cast<float>(current_->ScaleY * factor);
  engine.MoveBand(engine.current());
}

void TFigureTool::Leaving(TToolEngine& engine) {
  std::vector<int> placed;
  // Swapped out first, so placed_ is empty afterwards whether or not expansion runs.
  placed.swap(placed_);
  if (!placed.empty() && ExpandsOnInsertion() && seams_.ExpandFigures) {
    seams_.ExpandFigures(placed);
    engine.RedrawPlan();
  }
}

void TFigureTool::DrawBand(TSurface& surface, PixelPoint /*anchor*/, PixelPoint current) {
  // No ghost is drawn without an engine from Selected or without a render context.
  if (engine_ == nullptr || engine_->environment().Render == nullptr) {
    return;
  }
  const PixelPoint origin = engine_->origin();
  TFigureDrawing figure;
  figure.Key = current_->Key;
  figure.Index = current_->Index;
  // The view origin is added to the pointer pixel to give the figure's position.
  figure.Point = PixelPoint{current.x + origin.x, current.y + origin.y};
  // Only the pen colour's low 24 bits are kept.
  figure.Colour = static_cast<int32_t>(surface.Pen().color & 0xFFFFFF);
  figure.ScaleX = current_->ScaleX;
  figure.ScaleY = current_->ScaleY;
  figure.Turn = current_->Turn;
  figure.Rubber = true;
  DrawFigure(surface, *engine_->environment().Render, figure);
}

}  // namespace plandera
