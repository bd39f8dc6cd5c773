/*
 * Runs the cubic Bezier tool: two ends and two control points are engine marks, and the curve is
 * previewed with an inverting pen that HideCurve and ShowCurve redraw around each change.
 * LeftClick places the ends, then picks a mark near a press. Move drags that mark while the button
 * is down, and Release lets go of it. A double click, or a second click on the same pixel, saves
 * the curve through StoreCurve. In contiguous mode Save then asks whether to go on and reopens a
 * curve at the last end.
 */
#include "core/tools/BezierTool.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "core/render/Surface.h"
#include "core/services/Prompter.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

constexpr int kFirstEnd = 0;
constexpr int kLastEnd = 1;
constexpr int kCurveMarks = 4;

// p moved by d in the direction of `degrees` (0° right, counter-clockwise, y down).
PixelPoint Moved(PixelPoint p, double d, double degrees) {
  // Each offset is rounded before it is added (nearbyint rounds halves to even under the default
  // rounding mode); the sine is negated because y grows downward.
  const double radians = degrees * std::numbers::pi / 180.0;
  return {ClampToInt(p.x + std::llround(std::nearbyint(d * std::cos(radians)))),
          ClampToInt(p.y + std::llround(std::nearbyint(-d * std::sin(radians))))};
}

// The test is strict, so a press exactly 5 pixels off on either axis picks nothing.
bool Near(PixelPoint a, PixelPoint b) {
  return std::llabs(static_cast<long long>(a.x) - b.x) < kBezierPickDistance &&
         std::llabs(static_cast<long long>(a.y) - b.y) < kBezierPickDistance;
}

// Drawing the same points twice with a NOTXOR pen restores the bitmap; the caller's pen is swapped
// back afterwards.
void DrawInverted(TSurface& surface, const std::array<PixelPoint, 4>& points, const SurfacePen& pen) {
  const SurfacePen saved = surface.Pen();
  surface.SetPen(pen);
  surface.PolyBezier(points);
  surface.SetPen(saved);
}

}  // namespace

// Example: a=(0,0), b=(100,0) gives length 100, theta 0 and middle (50,0); the controls are
// (50,−25) and (50,25), one on each side of the chord.
std::array<PixelPoint, 2> BezierControlPoints(PixelPoint a, PixelPoint b) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double length = std::nearbyint(std::hypot(dx, dy));
  const double theta = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
  const PixelPoint middle = Moved(a, length / 2.0, theta);
  return {Moved(middle, length / 4.0, theta + 90.0), Moved(middle, length / 4.0, theta - 90.0)};
}

std::string TBezierTool::Suffix() const {
  return contiguous_ ? kBezierContiguousSuffix : kBezierSuffix;
}

void TBezierTool::StartContiguous(TToolEngine& engine) {
  engine.SetTool(kToolBezier);
  contiguous_ = true;
  engine.PressButton(TToolButton::BezierCMD);
  engine.host().ShowInstructions(kContiguousCurvesCaption, kContiguousCurvesMessage);
  engine.ShowPrompt(kBezierFirstPrompt);
}

void TBezierTool::Selected(TToolEngine& engine) {
  Forget();
  engine.ShowPrompt(kBezierFirstPrompt);
}

void TBezierTool::Leaving(TToolEngine& engine) {
  HideCurve(engine);  // the engine has taken the marks off already
  Forget();
  contiguous_ = false;
}

void TBezierTool::Forget() {
  dragged_.reset();
  lastClick_.reset();
  justSaved_ = false;
  shown_.reset();
}

void TBezierTool::LeftClick(TToolEngine& engine, const TClick& click) {
  justSaved_ = false;
  TMarks& marks = engine.marks();
  // The comparison is with the previous click of any kind, so clicking one pixel twice after the
  // curve exists saves it.
  const bool repeated = lastClick_ == click.Point;
  lastClick_ = click.Point;
  switch (marks.Count()) {
    case 0:
      marks.Add(click.Point, engine.environment().Surface);
      engine.SetAnchor(click.Point);
      engine.SetCurrent(click.Point);
      engine.SetInProgress(true);
      engine.ShowPrompt(kBezierLastEndPrompt + Suffix());
      return;
    case 1:
      PlaceLastEnd(engine, click);
      return;
    default:
      break;
  }
  if (repeated) {
    Save(engine);
    return;
  }
  // A press near no mark leaves dragged_ empty, so Move ignores it; when marks lie close together
  // the lowest index wins.
  for (int k = 0; k < marks.Count(); ++k) {
    if (Near(click.Point, marks.points()[static_cast<size_t>(k)])) {
      dragged_ = k;
      return;
    }
  }
}

void TBezierTool::PlaceLastEnd(TToolEngine& engine, const TClick& click) {
  TMarks& marks = engine.marks();
  const PixelPoint first = marks.points()[kFirstEnd];
  const PixelPoint last = engine.LevelPlumb(first, click.Point, click.State);
  if (last == first) {
    return;  // a curve needs two ends: wait for another
  }
  TSurface* surface = engine.environment().Surface;
  marks.Add(last, surface);
  for (const PixelPoint control : BezierControlPoints(first, last)) {
    marks.Add(control, surface);
  }
  engine.WarpCursor(last);
  ShowCurve(engine);
  engine.ShowPrompt(kBezierDragPrompt + Suffix());
}

bool TBezierTool::Move(TToolEngine& engine, PixelPoint p, const TShiftState& /*state*/) {
  TMarks& marks = engine.marks();
  // Move drags only when a mark is picked, the button is down, all four marks exist and the
  // pointer has left that mark's pixel. It answers false in every case.
  if (!dragged_ || !engine.buttonDown() || marks.Count() < kCurveMarks ||
      marks.points()[static_cast<size_t>(*dragged_)] == p) {
    return false;
  }
  HideCurve(engine);
  marks.Move(*dragged_, p, engine.environment().Surface);
  ShowCurve(engine);
  return false;
}

void TBezierTool::Release(TToolEngine& /*engine*/, PixelPoint /*p*/, const TShiftState& /*state*/) {
  dragged_.reset();
}

void TBezierTool::DoubleClick(TToolEngine& engine, PixelPoint /*p*/) {
  // The press after the double click would otherwise start a curve at that pixel (or, in
  // contiguous mode, end one there).
  if (engine.marks().Count() >= kCurveMarks) {
    Save(engine);
    engine.SkipNextPress();
  } else if (justSaved_) {
    engine.SkipNextPress();
  }
}

void TBezierTool::RightClick(TToolEngine& engine, const TClick& /*click*/) {
  // Forget clears shown_ before CancelTool, so a PlanRedrawn during the cancel's redraw finds no
  // preview to paint back.
  engine.marks().Clear();
  Forget();
  engine.CancelTool();  // redraws the plan without the curve and its marks
}

void TBezierTool::PreviousReplaced(TToolEngine& engine) {
  // Only a finished curve is committed while Bezier is the current tool; with fewer marks nothing
  // is stored.
  if (engine.tool() == kToolBezier && engine.marks().Count() >= kCurveMarks) {
    StoreCurve(engine);
  }
}

void TBezierTool::PlanRedrawn(TToolEngine& engine) {
  if (shown_ && engine.environment().Surface != nullptr) {
    DrawInverted(*engine.environment().Surface, shown_->points, shown_->pen);
  }
}

void TBezierTool::StoreCurve(TToolEngine& engine) {
  // The points are copied before Erase, because the marks are gone by the time CommitPoints runs.
  const std::vector<PixelPoint> points = engine.marks().points();
  HideCurve(engine);
  engine.marks().Erase(engine.environment().Surface);
  dragged_.reset();
  lastClick_.reset();
  engine.SetAnchor(points[kFirstEnd]);
  engine.SetCurrent(points[kLastEnd]);
  if (engine.CommitPoints(points) >= 0) {
    engine.DrawLast();
  }
  engine.SetInProgress(false);
  engine.ResetReadouts();
}

void TBezierTool::Save(TToolEngine& engine) {
  // The last end is read before StoreCurve erases the marks; a contiguous next curve starts from
  // it as its first mark.
  const PixelPoint lastEnd = engine.marks().points()[kLastEnd];
  StoreCurve(engine);
  justSaved_ = true;
  if (!contiguous_) {
    engine.ShowPrompt(kBezierFirstPrompt);
    return;
  }
  Prompter* prompts = engine.environment().Prompts;
  // Without a prompter, or with any answer but Yes, the tool ends instead of starting another
  // curve.
  if (prompts == nullptr ||
      prompts->Ask(kBezierAnotherHeading, kBezierAnotherText, Buttons::YesNo) != Answer::Yes) {
    engine.CancelTool();
    return;
  }
  engine.marks().Add(lastEnd, engine.environment().Surface);
  engine.SetAnchor(lastEnd);
  engine.SetCurrent(lastEnd);
  engine.SetInProgress(true);
  engine.ShowPrompt(kBezierNextPrompt);
}

void TBezierTool::ShowCurve(TToolEngine& engine) {
  TSurface* surface = engine.environment().Surface;
  const std::vector<PixelPoint>& marks = engine.marks().points();
  if (surface == nullptr || marks.size() < kCurveMarks) {
    return;
  }
  SurfacePen pen = surface->Pen();
  pen.mode = pmNotXor;
  // The marks are held as first end, last end, control, control; the preview reorders them to
  // first end, controls, last end for PolyBezier.
  shown_ = ShownCurve{{marks[0], marks[2], marks[3], marks[1]}, pen};
  DrawInverted(*surface, shown_->points, shown_->pen);
}

void TBezierTool::HideCurve(TToolEngine& engine) {
  if (shown_ && engine.environment().Surface != nullptr) {
    DrawInverted(*engine.environment().Surface, shown_->points, shown_->pen);
  }
  // shown_ is reset even without a surface, so the preview is never inverted twice.
  shown_.reset();
}

}  // namespace plandera
