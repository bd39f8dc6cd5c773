/*
 * Runs the three-point arc tool: the start, end and through-point are engine marks, and the arc is
 * previewed with an inverting pen. LeftClick advances by the mark count, PlaceEnd adds the end and
 * a proposed through-point, Activate hands the pointer to one mark, and Move drags it. HideArc and
 * ShowArc bracket every change. shown_ records exactly what was drawn, so the erase matches it and
 * PlanRedrawn can repaint it after a redraw. Save commits the marks; Discard drops them.
 */
#include "core/tools/ArcTool.h"

#include <cstdlib>
#include <vector>

#include "core/elements/ArcCalculator.h"
#include "core/render/Surface.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

constexpr int kStart = 0;
constexpr int kEnd = 1;
constexpr int kThrough = 2;
constexpr int kArcMarks = 3;

const char* PromptFor(int mark) {
  switch (mark) {
    case kStart:
      return kArcFirstEndPrompt;
    case kEnd:
      return kArcSecondEndPrompt;
    default:
      return kArcDragPrompt;
  }
}

// The clear brush keeps the arc unfilled, and pen and brush are restored afterwards; with a NOTXOR
// pen a second call with the same points erases the first.
void DrawInverted(TSurface& surface, const std::array<PixelPoint, 3>& points, const SurfacePen& pen) {
  const SurfacePen saved = surface.Pen();
  const SurfaceBrush savedBrush = surface.Brush();
  surface.SetPen(pen);
  surface.SetBrushStyle(bsClear);
  TArcCalculator::Draw(surface, points[0], points[1], points[2]);
  surface.SetBrush(savedBrush);
  surface.SetPen(saved);
}

}  // namespace

// Example: a=(0,0), b=(10,100) is taller than wide, so the result is (5+20, 50) = (25,50);
// a=(0,0), b=(100,10) gives (50, 5+20) = (50,25). The 64-bit sums keep midpoints of far points
// from overflowing.
PixelPoint ArcThroughPoint(PixelPoint a, PixelPoint b) {
  const long long midX = (static_cast<long long>(a.x) + b.x) / 2;
  const long long midY = (static_cast<long long>(a.y) + b.y) / 2;
  const long long width = std::llabs(static_cast<long long>(b.x) - a.x);
  const long long height = std::llabs(static_cast<long long>(b.y) - a.y);
  if (height >= width) {
    return {ClampToInt(midX + kArcThroughOffset), ClampToInt(midY)};
  }
  return {ClampToInt(midX), ClampToInt(midY + kArcThroughOffset)};
}

void TArcTool::LeftClick(TToolEngine& engine, const TClick& click) {
  TMarks& marks = engine.marks();
  switch (marks.Count()) {
    case 0:
      marks.Add(click.Point, engine.environment().Surface);
      engine.SetAnchor(click.Point);
      engine.SetCurrent(click.Point);
      engine.SetInProgress(true);
      engine.SetFirstPointPlaced(true);
      return;
    case 1:
      PlaceEnd(engine, click);
      return;
    default:
      // With three marks placed, the active mark is first set at the click, so a save keeps this
      // last position.
      MoveActive(engine, click.Point);
      if (engine.traditionalRightButton()) {
        Activate(engine, active_ == kThrough ? kStart : active_ + 1);
      } else {
        Save(engine);
      }
  }
}

void TArcTool::PlaceEnd(TToolEngine& engine, const TClick& click) {
  TMarks& marks = engine.marks();
  const PixelPoint start = marks.points()[kStart];
  // The end is the click as LevelPlumb returns it for this start and shift state, and the
  // one-pixel test uses that value.
  const PixelPoint end = engine.LevelPlumb(start, click.Point, click.State);
  if (end == start) {
    return;  // both ends on one pixel make no arc: wait for another end
  }
  TSurface* surface = engine.environment().Surface;
  marks.Add(end, surface);
  marks.Add(ArcThroughPoint(start, end), surface);
  ShowArc(engine);
  Activate(engine, kThrough);
}

void TArcTool::Activate(TToolEngine& engine, int mark) {
  active_ = mark;
  // activeStart_ keeps where the mark stood when it was handed over; Move uses it as the
  // odometer's base.
  activeStart_ = engine.marks().points()[static_cast<size_t>(mark)];
  engine.SetAnchor(activeStart_);
  engine.SetCurrent(activeStart_);
  engine.WarpCursor(activeStart_);
  engine.ResetReadouts();
  engine.ShowPrompt(PromptFor(mark));
}

void TArcTool::MoveActive(TToolEngine& engine, PixelPoint p) {
  TMarks& marks = engine.marks();
  // Nothing moves before all three marks exist, or while the pointer is still on the mark's pixel,
  // which avoids erasing and redrawing the same arc.
  if (active_ < 0 || marks.Count() < kArcMarks || marks.points()[static_cast<size_t>(active_)] == p) {
    return;
  }
  HideArc(engine);
  marks.Move(active_, p, engine.environment().Surface);
  ShowArc(engine);
}

bool TArcTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  if (active_ < 0) {
    return false;
  }
  MoveActive(engine, p);
  // The odometer reads from where the active mark started.
  engine.SetAnchor(activeStart_);
  engine.SetCurrent(p);
  return true;
}

void TArcTool::Save(TToolEngine& engine) {
  // The points are copied before the marks are erased, because CommitPoints and the readouts need
  // them afterwards.
  const std::vector<PixelPoint> points = engine.marks().points();
  HideArc(engine);
  engine.marks().Erase(engine.environment().Surface);
  Forget();
  engine.SetAnchor(points[kStart]);
  engine.SetCurrent(points[kEnd]);
  if (engine.CommitPoints(points) >= 0) {
    engine.DrawLast();
  }
  engine.SetInProgress(false);
  engine.SetFirstPointPlaced(false);
  engine.ResetReadouts();
  engine.ShowPrompt(kArcBeginPrompt);
}

void TArcTool::Discard(TToolEngine& engine) {
  engine.marks().Clear();
  Forget();
  engine.SetInProgress(false);
  engine.SetFirstPointPlaced(false);
  engine.ResetReadouts();
  engine.ShowPrompt(kArcBeginPrompt);
  engine.RedrawPlan();
}

void TArcTool::RightClick(TToolEngine& engine, const TClick& click) {
  const int count = engine.marks().Count();
  if (count == 0) {
    engine.CancelTool();
  } else if (count >= kArcMarks && engine.traditionalRightButton() && !click.Repeat) {
    Save(engine);  // Esc (the repeat flag) drops the arc in both usages
  } else {
    Discard(engine);
  }
}

void TArcTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  if (engine.marks().Count() >= kArcMarks) {
    Save(engine);
  } else {
    engine.CancelTool();
  }
}

void TArcTool::ResetForMenu(TToolEngine& engine) {
  // shown_ is checked as well, so a preview still on the bitmap is erased even when no marks
  // remain.
  if (engine.marks().Count() > 0 || shown_) {
    HideArc(engine);
    engine.marks().Erase(engine.environment().Surface);
    Forget();
    engine.SetInProgress(false);
    engine.ShowPrompt(kArcBeginPrompt);
  }
}

void TArcTool::Selected(TToolEngine& /*engine*/) {
  Forget();
}

void TArcTool::Leaving(TToolEngine& engine) {
  HideArc(engine);  // the engine has taken the marks off already
  Forget();
}

void TArcTool::PlanRedrawn(TToolEngine& engine) {
  // The redraw wiped the inverted arc off the bitmap: draw it again so it can be erased later.
  if (shown_ && engine.environment().Surface != nullptr) {
    DrawInverted(*engine.environment().Surface, shown_->points, shown_->pen);
  }
}

void TArcTool::ShowArc(TToolEngine& engine) {
  TSurface* surface = engine.environment().Surface;
  const std::vector<PixelPoint>& marks = engine.marks().points();
  if (surface == nullptr || marks.size() < kArcMarks) {
    return;
  }
  SurfacePen pen = surface->Pen();
  // The pen is stored in shown_ with the points, so HideArc erases with the same inverting pen
  // even if the surface pen changes meanwhile.
  pen.mode = pmNotXor;
  shown_ = ShownArc{{marks[kStart], marks[kEnd], marks[kThrough]}, pen};
  DrawInverted(*surface, shown_->points, shown_->pen);
}

void TArcTool::HideArc(TToolEngine& engine) {
  if (shown_ && engine.environment().Surface != nullptr) {
    DrawInverted(*engine.environment().Surface, shown_->points, shown_->pen);
  }
  // shown_ is reset even without a surface, so a later HideArc never inverts a second time.
  shown_.reset();
}

// Forget leaves the bitmap untouched; Leaving and ResetForMenu hide the arc before calling it.
void TArcTool::Forget() {
  active_ = -1;
  shown_.reset();
}

}  // namespace plandera
