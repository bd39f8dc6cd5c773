/*
 * Turns clicks into the vertices of a multi-point element held in the engine's marks and decides
 * when the shape ends. LeftClick adds vertices and closes the shape; RightClick, DoubleClick and
 * ResetForMenu route to one of three endings: Finish stores the element and stays in the tool,
 * Discard drops the marks and stays, and Cancel drops them and falls back to the default tool. The
 * engine's firstPointPlaced flag turns the level/plumb constraint on for every point after the
 * first, and Move clears it while Shift is held.
 */
#include "core/tools/MultiPointTool.h"

#include "core/tools/ToolEngine.h"
#include "core/tools/ToolPrompts.h"

namespace plandera {
namespace {

constexpr int kClosingCount = 3;  // clicking the last vertex again finishes from three vertices on

}  // namespace

void TMultiPointTool::LeftClick(TToolEngine& engine, const TClick& click) {
  TMarks& marks = engine.marks();
  PixelPoint p = click.Point;
  // The constraint is taken against the last vertex, and the pointer is moved onto the constrained
  // point so that the cursor shows where the vertex really lands.
  if (marks.Count() > 0) {
    if (engine.firstPointPlaced()) {
      p = engine.LevelPlumb(marks.Last(), p, click.State);
    }
    engine.WarpCursor(p);
  }
  // A closing click adds no vertex. Re-clicking the last vertex closes the shape only from three
  // vertices on; with one or two vertices the same click is added as a further vertex.
  if ((marks.Count() >= kClosingCount && p == marks.Last()) || marks.Full()) {
    Finish(engine, click.State.Ctrl);
    return;
  }
  engine.EraseBand();
  marks.Add(p, engine.environment().Surface);
  engine.SetAnchor(p);
  engine.SetCurrent(p);
  engine.SetInProgress(true);
  engine.SetFirstPointPlaced(true);
  // The vertex just added may have filled the marks, so the shape is finished at once rather than
  // waiting for a click that could not be stored.
  if (marks.Full()) {
    Finish(engine, click.State.Ctrl);
    return;
  }
  engine.ShowPrompt();
}

void TMultiPointTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  int count = engine.marks().Count();
  // With the traditional right button, two vertices or fewer are dropped with the tool, and three
  // or more are stored. With zero marks the plan is not redrawn, since nothing was drawn on it.
  if (engine.traditionalRightButton()) {
    if (count == 0) {
      Cancel(engine);
    } else if (count < kClosingCount) {
      Cancel(engine);
      engine.RedrawPlan();
    } else {
      Finish(engine);
    }
    return;
  }
  if (count == 0) {
    Cancel(engine);
  } else {
    Discard(engine);
  }
  engine.RedrawPlan();
}

bool TMultiPointTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) {
  if (state.Shift) {
    engine.SetFirstPointPlaced(false);
  }
  if (engine.marks().Count() == 0) {
    return false;
  }
  // The band runs from the anchor, which is the last vertex, to the constrained pointer. Once
  // Shift has cleared the flag, the band follows the raw pointer until the next click sets the
  // flag again.
  engine.MoveBand(engine.firstPointPlaced() ? engine.LevelPlumb(engine.anchor(), p, state) : p);
  return true;
}

void TMultiPointTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  // The first press of the double click placed the last vertex; the double click closes the
  // shape as a click on that vertex would.
  engine.host().UnselectAll();
  if (engine.marks().Count() >= kClosingCount) {
    Finish(engine);
  }
}

void TMultiPointTool::ResetForMenu(TToolEngine& engine) {
  if (engine.marks().Count() > 0) {
    Discard(engine);
  }
}

void TMultiPointTool::Finish(TToolEngine& engine, bool ctrl) {
  std::vector<PixelPoint> points = engine.marks().points();
  engine.EraseBand();
  engine.marks().Erase(engine.environment().Surface);
  // CommitPoints returns a negative index when nothing was stored; DrawLast is then skipped.
  int index = engine.CommitPoints(points, TShiftState{.Ctrl = ctrl});
  if (redrawAfterFinish_) {
    engine.RedrawPlan();
  } else if (index >= 0) {
    engine.DrawLast();
  }
  engine.SetInProgress(false);
  engine.SetFirstPointPlaced(false);
  engine.ResetReadouts();
  engine.ShowPrompt(beginPrompt_);
}

void TMultiPointTool::Cancel(TToolEngine& engine) {
  engine.EraseBand();
  engine.marks().Erase(engine.environment().Surface);
  engine.SetInProgress(false);
  // Passing no button releases any pressed tool button before the default tool takes over.
  engine.PressButton(std::nullopt);
  engine.ShowPrompt(kIdlePrompt);
  engine.SetTool(engine.defaultTool());
}

void TMultiPointTool::Discard(TToolEngine& engine) {
  engine.EraseBand();
  engine.marks().Erase(engine.environment().Surface);
  engine.SetInProgress(false);
  engine.SetFirstPointPlaced(false);
  engine.ResetReadouts();
  engine.ShowPrompt(beginPrompt_);
}

}  // namespace plandera
