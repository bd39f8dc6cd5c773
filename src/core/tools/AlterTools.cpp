/*
 * Registers the move and resize tools with the engine and lets callers start or end them. One
 * TSelectionMove is built per registration and shared by the Move and New Move handlers. Each
 * handler is wrapped in a TOwningMoveTool, which holds the move by shared_ptr so it lives as long
 * as either wrapper, and which forwards every event to its inner tool. StartMove, EndAlterTool and
 * StartResize find the handlers again by downcasting what the engine has registered. When a cast
 * fails they answer false and do nothing.
 */
#include "core/tools/AlterTools.h"

#include "core/tools/MoveTools.h"
#include "core/tools/ResizeTool.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

// The move shared by tools 18 and 37 lives as long as either handler.
struct TMoveHandlers {
  std::shared_ptr<TSelectionMove> move;
  std::shared_ptr<TMoveTool> lockCursor;
  std::shared_ptr<TNewMoveTool> drag;
};

// Keeps the shared move alive with the handler that owns it.
class TOwningMoveTool final : public TToolHandler {
 public:
  TOwningMoveTool(std::shared_ptr<TSelectionMove> move, std::shared_ptr<TToolHandler> inner)
      : move_(std::move(move)), inner_(std::move(inner)) {}
  TSelectionMove& move() { return *move_; }
  void LeftClick(TToolEngine& e, const TClick& c) override { inner_->LeftClick(e, c); }
  void RightClick(TToolEngine& e, const TClick& c) override { inner_->RightClick(e, c); }
  bool Move(TToolEngine& e, PixelPoint p, const TShiftState& s) override { return inner_->Move(e, p, s); }
  void Release(TToolEngine& e, PixelPoint p, const TShiftState& s) override { inner_->Release(e, p, s); }
  void DoubleClick(TToolEngine& e, PixelPoint p) override { inner_->DoubleClick(e, p); }
  void Pressed(TToolEngine& e, PixelPoint p) override { inner_->Pressed(e, p); }
  void Leaving(TToolEngine& e) override { inner_->Leaving(e); }
  void PlanRedrawn(TToolEngine& e) override { inner_->PlanRedrawn(e); }
  void DrawBand(TSurface& s, PixelPoint a, PixelPoint c) override { inner_->DrawBand(s, a, c); }
  bool KeepsCrossHairs() const override { return inner_->KeepsCrossHairs(); }
  TToolHandler& inner() { return *inner_; }

 private:
  std::shared_ptr<TSelectionMove> move_;
  std::shared_ptr<TToolHandler> inner_;
};

}  // namespace

void RegisterAlterTools(TToolEngine& engine, const TAlterToolEnvironment& env) {
  auto move = std::make_shared<TSelectionMove>(env);
  // Both wrappers receive the same move, so the state a move builds up is seen by tool 18 and tool
  // 37 alike.
  engine.RegisterTool(kToolMove, std::make_shared<TOwningMoveTool>(move, std::make_shared<TMoveTool>(*move)));
  engine.RegisterTool(kToolNewMove,
                      std::make_shared<TOwningMoveTool>(move, std::make_shared<TNewMoveTool>(*move)));
  engine.RegisterTool(kToolResize, std::make_shared<TResizeTool>(env));
}

bool StartMove(TToolEngine& engine, bool releaseAfterMove) {
  // The move is reached through tool 18's handler whichever tool it then runs, since both wrappers
  // share one TSelectionMove.
  auto* handler = dynamic_cast<TOwningMoveTool*>(engine.Handler(kToolMove));
  return handler != nullptr && handler->move().Start(engine, releaseAfterMove);
}

bool EndAlterTool(TToolEngine& engine) {
  const int tool = engine.tool();
  // Only the current tool is looked at, and only a move or resize still active is ended, so the
  // caller can tell from false that nothing was under way.
  if (tool == kToolMove || tool == kToolNewMove) {
    auto* handler = dynamic_cast<TOwningMoveTool*>(engine.Handler(tool));
    if (handler != nullptr && handler->move().active()) {
      handler->move().EndKeepingSelection(engine);
      return true;
    }
  } else if (tool == kToolResize) {
    auto* handler = dynamic_cast<TResizeTool*>(engine.Handler(tool));
    if (handler != nullptr && handler->active()) {
      handler->End(engine);
      return true;
    }
  }
  return false;
}

bool StartResize(TToolEngine& engine) {
  // The downcast fails when something other than a TResizeTool is registered for tool 19, and
  // StartResize then answers false.
  auto* handler = dynamic_cast<TResizeTool*>(engine.Handler(kToolResize));
  return handler != nullptr && handler->Start(engine);
}

}  // namespace plandera
