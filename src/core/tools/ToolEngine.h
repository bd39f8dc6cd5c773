#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/PlnRec.h"
#include "core/render/PixelGeometry.h"
#include "core/tools/Marks.h"
#include "core/tools/Readouts.h"
#include "core/tools/ToolButtons.h"
#include "core/tools/ToolCodes.h"
#include "core/tools/ToolEvents.h"
#include "core/tools/ToolHandler.h"
#include "core/tools/ToolSeams.h"

namespace plandera {

class Prompter;
class TElementBuilders;
class TRecs;
class TSurface;
struct TRenderContext;
struct ViewState;
struct DrawingUnits;

// The [DRAWING OPTIONS] the engine follows.
struct TToolOptions {
  bool ConnectLinesIfClose = true;      // "Connect Lines if Close"
  bool DrawLevelPlumbLines = true;      // "Draw Level Plumb Lines"
  bool TraditionalRightButton = false;  // "Right Mouse Button Usage" 1; 0 is conventional
  int DefaultTool = kNoTool;            // "Default Drawing Tool" (0, 15, 16 or 17)
};

// What the engine works on, all owned by the main window; any of them may be
// missing (no plan loaded, no warping, no snap module yet, a test without a screen).
struct TToolEnvironment {
  TRecs* Plan = nullptr;                // the current plan; nullptr: no plan, no mouse handling
  TSurface* Surface = nullptr;          // the plan bitmap's surface
  TRenderContext* Render = nullptr;     // for DrawLast and redraws
  ViewState* View = nullptr;            // zoom, view origin, ruler zero
  const DrawingUnits* Units = nullptr;  // read-out formats
  Prompter* Prompts = nullptr;          // messages and flashes
  const TElementBuilders* Builders = nullptr;
  TToolHost* Host = nullptr;
  TPointerWarp* Warp = nullptr;
  const TSnapHook* Snap = nullptr;
};

// The drawing-tool engine of the plan image: the current tool and its
// in-progress state, the anchor, current and previous end points, the rubber
// band, marks, prompt and read-outs. Pointer events come in as plain events
// (Press, Move, Release, DoubleClick); ClickEngine dispatches each click to the
// current tool's registered handler, and finished elements go to the plan
// through the common add path. The window reads the state it shows (prompt,
// read-outs, pressed button, pointer shape) after each call.
class TToolEngine {
 public:
  explicit TToolEngine(const TToolEnvironment& env = {}, const TToolOptions& options = {});
  TToolEngine(const TToolEngine&) = delete;
  TToolEngine& operator=(const TToolEngine&) = delete;

  TToolEnvironment& environment() { return env_; }
  TToolOptions& options() { return options_; }
  const TToolOptions& options() const { return options_; }
  void SetPlan(TRecs* plan) { env_.Plan = plan; }

  // --- the plug-in contract ---------------------------------------------------------------
  // Registers (or replaces) the stage machine of a tool code. The Line, Dimension,
  // Polygon, Filled Polygon, Scalable Filled Poly and Clone tools are registered from the start.
  void RegisterTool(int code, std::shared_ptr<TToolHandler> handler);
  TToolHandler* Handler(int code) const;

  // --- tools --------------------------------------------------------------------------------
  void SetTool(int code);
  void CancelTool();
  // Menu "Cancel": CancelTool and the menu skip flag cleared.
  void CancelToolMenu();
  // A command of the image menu was chosen: the menu skip flag is cleared.
  void ImageMenuCommand() { menuSkip_ = false; }
  // ToolButtonClick: a drawing-tool button was pressed (by mouse or key).
  void ToolButtonClick(TToolButton button);
  // The reposition key (` or ~): walk the pointer to a new start without drawing.
  void Reposition(PixelPoint pointer);

  // --- pointer events (bitmap pixels without the view origin) --------------------------------
  TPressResult Press(const TPointerEvent& event);
  void Move(const TPointerEvent& event);
  void Release(const TPointerEvent& event);
  void DoubleClick(const TPointerEvent& event);
  // One click at an already snapped pixel; repeat marks the keyboard's Esc and arrow clicks.
  void ClickEngine(TMouseButton button, const TShiftState& state, bool repeat, PixelPoint p);
  // Esc on the plan: unselect all and a right click with the repeat flag at the pointer.
  void Escape(PixelPoint pointer, const TShiftState& state = {});
  // Set by keypad and shifted key moves; level/plumb is off while it is set. A mouse press clears it.
  void SetKeyboardDrawing(bool on) { keyboardDrawing_ = on; }

  // --- steps the tools use --------------------------------------------------------------------
  void ShowPrompt(const std::string& text = {});
  // Empties the prompt line (the measuring tools once their first mark is down).
  void ClearPrompt() {
    prompt_.clear();
    promptHighlighted_ = false;
  }
  void RubberBand();
  void EraseBand();
  void MoveBand(PixelPoint p);
  // Adds one element of the current tool from anchor and current point; its index or -1.
  // The state held on the storing click goes to the builder (Ctrl: framing spacing 24).
  int Commit(const TShiftState& state = {});
  // Adds one element of the current tool from points (multi-point tools, the door's three
  // marks); its index or -1. The state held on the storing click goes to the builder.
  int CommitPoints(const std::vector<PixelPoint>& points, const TShiftState& state = {});
  // Adds one element of a type whose ends are already plan units (the dimension between two
  // walls); its index or -1.
  int CommitPlanEnds(int type, TPoint32 begin, TPoint32 end);
  bool DrawLast();
  void WarpCursor(PixelPoint p);
  void BeginAt(PixelPoint p, const TShiftState& state);
  // The point under the level/plumb constraint when it is active, else p.
  PixelPoint LevelPlumb(PixelPoint anchor, PixelPoint p, const TShiftState& state) const;
  bool LevelPlumbActive(const TShiftState& state) const;
  void ShowOdometer(PixelPoint p);
  void ResetReadouts() { readouts_.odometerActive = false; }
  void ShowPositionOf(PixelPoint p);
  // Redraws the whole plan and everything the engine keeps on it.
  void RedrawPlan();
  // The plan was drawn anew (by anyone): the band is gone and the marks are drawn again.
  void PlanWasRedrawn();
  // The element at index was added (Undo captions and count follow).
  void ElementAdded();
  // Raises every tool button, or presses one.
  void PressButton(std::optional<TToolButton> button) { pressedButton_ = button; }

  // --- state ----------------------------------------------------------------------------------
  int tool() const { return tool_; }
  int previousTool() const { return previousTool_; }
  int defaultTool() const { return ValidDefaultTool(options_.DefaultTool); }
  bool inProgress() const { return inProgress_; }
  void SetInProgress(bool on) { inProgress_ = on; }
  PixelPoint anchor() const { return anchor_; }
  void SetAnchor(PixelPoint p) { anchor_ = p; }
  PixelPoint current() const { return current_; }
  void SetCurrent(PixelPoint p) { current_ = p; }
  std::optional<PixelPoint> previousEnd() const { return previousEnd_; }
  void SetPreviousEnd(std::optional<PixelPoint> p) { previousEnd_ = p; }
  PixelPoint pressPoint() const { return pressPoint_; }
  // The (snapped) pointer point of the last move over the image.
  std::optional<PixelPoint> lastMovePoint() const { return lastMove_; }
  std::optional<PixelPoint> lastRepeatPoint() const { return lastRepeat_; }
  void SetLastRepeatPoint(std::optional<PixelPoint> p) { lastRepeat_ = p; }
  bool firstPointPlaced() const { return firstPointPlaced_; }
  void SetFirstPointPlaced(bool on) { firstPointPlaced_ = on; }
  bool placingFigure() const { return placingFigure_; }
  void SetPlacingFigure(bool on) { placingFigure_ = on; }
  bool skipNextPress() const { return skipNextPress_; }
  // The next press is ignored (a tool whose double click finished something).
  void SkipNextPress() { skipNextPress_ = true; }
  bool menuSkip() const { return menuSkip_; }
  bool buttonDown() const { return buttonDown_; }
  bool keyboardDrawing() const { return keyboardDrawing_; }
  bool bandShown() const { return band_.has_value(); }
  TMarks& marks() { return marks_; }
  const TMarks& marks() const { return marks_; }

  bool planLoaded() const { return env_.Plan != nullptr; }
  bool traditionalRightButton() const { return options_.TraditionalRightButton; }
  bool snapOn() const { return env_.Snap != nullptr && env_.Snap->SnapOn(); }
  int zoom() const;
  PixelPoint origin() const;
  TToolHost& host() { return env_.Host != nullptr ? *env_.Host : defaultHost_; }

  // What the window shows.
  const std::string& prompt() const { return prompt_; }
  bool promptHighlighted() const { return promptHighlighted_; }
  const TReadouts& readouts() const { return readouts_; }
  TToolCursor cursor() const { return cursor_; }
  void SetCursor(TToolCursor cursor) { cursor_ = cursor; }
  std::optional<TToolButton> pressedButton() const { return pressedButton_; }

 private:
  struct DrawnBand {
    int tool;
    PixelPoint anchor;
    PixelPoint current;
  };

  PixelPoint Snapped(PixelPoint p) const;
  bool SnapsNow() const;
  std::shared_ptr<TToolHandler> HandlerPtr(int code) const;
  void DrawBandAt(const DrawnBand& band);
  struct StoreRequest {
    int type;
    std::vector<PixelPoint> points;
    bool ctrl = false;
    std::optional<std::pair<TPoint32, TPoint32>> planEnds;
  };
  int Store(const StoreRequest& store);
  // A conventional right press: the hidden items, the end of a drag, or the selection menu of
  // an element hit; nothing when the press goes on to the tool.
  std::optional<TPressResult> RightPressConventional(const TPointerEvent& event);
  void SelectToolFromButton(const TToolButtonInfo& info, int tool);
  void CloneButton();

  TToolEnvironment env_;
  TToolOptions options_;
  TToolHost defaultHost_;
  std::map<int, std::shared_ptr<TToolHandler>> handlers_;

  int tool_ = kNoTool;
  int previousTool_ = kNoTool;
  bool inProgress_ = false;
  PixelPoint anchor_;
  PixelPoint current_;
  std::optional<PixelPoint> previousEnd_;
  PixelPoint pressPoint_;
  std::optional<PixelPoint> lastMove_;
  std::optional<PixelPoint> lastRepeat_;
  bool firstPointPlaced_ = false;
  bool placingFigure_ = false;
  bool skipNextPress_ = false;
  bool menuSkip_ = false;
  bool buttonDown_ = false;
  bool keyboardDrawing_ = false;
  std::optional<DrawnBand> band_;
  TMarks marks_;

  std::string prompt_;
  bool promptHighlighted_ = false;
  TReadouts readouts_;
  TToolCursor cursor_ = TToolCursor::Drawing;
  std::optional<TToolButton> pressedButton_;
};

}  // namespace plandera
