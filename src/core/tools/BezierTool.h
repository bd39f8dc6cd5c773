#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/render/SurfacePen.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

// The prompts, questions and instruction window of the Bezier tool.
inline constexpr const char* kBezierFirstPrompt = "Click on the first end of the curve";
inline constexpr const char* kBezierLastEndPrompt = "Click on the last end of the curve. ";
inline constexpr const char* kBezierDragPrompt =
    "Drag any of the four points with the left button.  DoubleClick to save.  ";
inline constexpr const char* kBezierNextPrompt = "Click on the last end of the next curve...   Esc Quits";
inline constexpr const char* kBezierContiguousSuffix = "Esc to stop";
inline constexpr const char* kBezierSuffix = "Esc Quits";
inline constexpr const char* kBezierAnotherHeading = "Another bezier curve?";
inline constexpr const char* kBezierAnotherText =
    "Do you want to start a new bezier curve contiguous with the last one?";
inline constexpr const char* kContiguousCurvesCaption = "Contiguous curves";
inline constexpr const char* kContiguousCurvesMessage =
    " Click where you want the first curve to start.\r\nthen follow instructions in the prompt bar\r\n Esc "
    "to "
    "quit.";

// A press picks a mark when it lies less than this many pixels from it on both axes.
inline constexpr int kBezierPickDistance = 5;

// The two control points the Bezier tool proposes for ends a and b: from the middle of
// the chord (a moved by L/2 towards b, L the rounded chord length), L/4 to the left and
// to the right of the chord, which makes an S-shaped curve.
std::array<PixelPoint, 2> BezierControlPoints(PixelPoint a, PixelPoint b);

// The Bezier tool (35). The first click marks the first end (mark 0), the second the last
// end (mark 1); the tool adds two control points (marks 2 and 3) and shows the curve with
// the inverting pen. Each mark can then be dragged with the left button. A double click,
// or a click on the pixel of the previous click, saves the curve; in contiguous mode
// (menu "Contiguous &Bezier Curves") the user may go on with a curve starting at the last
// end. The right button ends the tool.
class TBezierTool final : public TToolHandler {
 public:
  // The menu's entry: the tool in contiguous mode, with the floating instruction window.
  void StartContiguous(TToolEngine& engine);
  bool contiguous() const { return contiguous_; }
  // The mark being dragged, or -1.
  int draggedMark() const { return dragged_.value_or(-1); }

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  bool Move(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void Release(TToolEngine& engine, PixelPoint p, const TShiftState& state) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  bool SkipPressAfterDoubleClick() const override { return false; }
  void Selected(TToolEngine& engine) override;
  void Leaving(TToolEngine& engine) override;
  void PreviousReplaced(TToolEngine& engine) override;
  void PlanRedrawn(TToolEngine& engine) override;

 private:
  struct ShownCurve {
    std::array<PixelPoint, 4> points;  // in drawing order: first end, controls, last end
    SurfacePen pen;
  };

  std::string Suffix() const;
  void PlaceLastEnd(TToolEngine& engine, const TClick& click);
  // Saves the four marks as a curve, then asks about the next one in contiguous mode.
  void Save(TToolEngine& engine);
  void StoreCurve(TToolEngine& engine);
  void ShowCurve(TToolEngine& engine);
  void HideCurve(TToolEngine& engine);
  void Forget();

  bool contiguous_ = false;
  std::optional<int> dragged_;
  std::optional<PixelPoint> lastClick_;
  bool justSaved_ = false;  // the last press saved a curve
  std::optional<ShownCurve> shown_;
};

}  // namespace plandera
