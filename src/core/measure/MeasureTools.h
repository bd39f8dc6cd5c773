#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/measure/CalcMarks.h"
#include "core/render/ColorRef.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

inline constexpr const char* kAreaPrompt = "Click on the corners of the area to calculate";
inline constexpr const char* kAreaNextPrompt = "Click at point at which to begin.  Esc to quit.";
inline constexpr const char* kDistancePrompt = "Click on the corners of the points to calculate";
inline constexpr const char* kAreaMessageCaption = "Area Calculation";

// The running area total: square feet in USA mode, square metres in metric mode, kept for
// the whole run (a mode switch does not convert it). The text dialog's "Last Area
// Calculation" and LASTAREA show it.
struct TAreaTotal {
  double Total = 0.0;
};

// What the measuring tools share: the marks with their connecting legs, shown with the
// inverting pen so that they come off the image again, and the steps that end a tool.
class TMeasureTool : public TToolHandler {
 public:
  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void RightClick(TToolEngine& engine, const TClick& click) override;
  void DoubleClick(TToolEngine& engine, PixelPoint p) override;
  void ResetForMenu(TToolEngine& engine) override;
  void Leaving(TToolEngine& engine) override;
  void PlanRedrawn(TToolEngine& engine) override;

  const TCalcMarks& marks() const { return marks_; }

 protected:
  // Marks needed before a click on the last mark finishes (3 for an area, 2 for a path).
  virtual int ClosingCount() const = 0;
  virtual void Finish(TToolEngine& engine) = 0;
  // Whether a traditional right click finishes the shape (else it ends the tool).
  virtual bool FinishesOnTraditionalRight(int count) const { return count >= ClosingCount(); }

  // The marks as bitmap pixels at the engine's zoom.
  std::vector<PixelPoint> Corners(const TToolEngine& engine) const;
  // Takes the marks and legs off the image (when drawn) and forgets them; the band goes too.
  void ClearMarks(TToolEngine& engine, bool erase);
  // Ends the tool: marks cleared, the default tool, the message window closed, the plan redrawn.
  void EndTool(TToolEngine& engine);

 private:
  void AddMark(TToolEngine& engine, PixelPoint p);
  void DrawLeg(TSurface& surface, PixelPoint from, PixelPoint to) const;
  void DrawLegs(TSurface& surface, const TToolEngine& engine) const;

  TCalcMarks marks_;
  ColorRef legColor_ = 0;
};

// Tool 20, "Calculate &Area": corners clicked in turn; a click on the last corner (with three
// or more) measures the polygon, hatches it, writes the area and the running total on the
// image and in the message window "Area Calculation", and waits for the next polygon.
class TAreaTool final : public TMeasureTool {
 public:
  explicit TAreaTool(std::shared_ptr<TAreaTotal> total) : total_(std::move(total)) {}
  void Selected(TToolEngine& engine) override;
  TAreaTotal& total() { return *total_; }

 protected:
  int ClosingCount() const override { return 3; }
  void Finish(TToolEngine& engine) override;

 private:
  std::shared_ptr<TAreaTotal> total_;
};

// Tool 21, "Calculate &Linear Distances": points clicked in turn; a click on the last point
// (with two or more) tells the length of the path, "Total length", and ends the tool.
class TDistanceTool final : public TMeasureTool {
 public:
  void Selected(TToolEngine& engine) override;

 protected:
  int ClosingCount() const override { return 2; }
  void Finish(TToolEngine& engine) override;
};

// "Calculate &Area": with a running total above 0.001 the task dialog "Current Total Area"
// asks whether to add to it, start anew or cancel; then tool 20. False when cancelled or
// when the engine has no area tool.
bool StartAreaCalculation(TToolEngine& engine);
// "Calculate &Linear Distances": tool 21.
bool StartLinearDistances(TToolEngine& engine);

// Registers tools 20 and 21 over a shared total.
void RegisterMeasureTools(TToolEngine& engine, std::shared_ptr<TAreaTotal> total);

}  // namespace plandera
