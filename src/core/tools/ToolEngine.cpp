/*
 * Holds one drawing session's state for the plan image and gives tool handlers the shared steps
 * they build on. SetTool cleans up the band and marks, then tells the previous, leaving and new
 * handlers in that order. The band is erased by drawing its recorded DrawnBand again, so band_
 * must always match what is on the surface. Finished elements go through Store, which packs
 * points, view and pen into one add request. Each step checks the environment pointers it needs,
 * since any of them may be null.
 */
#include "core/tools/ToolEngine.h"

#include "core/elements/AddElement.h"
#include "core/model/Recs.h"
#include "core/render/DrawPlan.h"
#include "core/render/Surface.h"
#include "core/tools/Constraints.h"
#include "core/tools/RubberBandShape.h"
#include "core/tools/StandardTools.h"
#include "core/tools/ToolPrompts.h"
#include "core/view/ViewState.h"

namespace plandera {

// Setting tool_ and previousTool_ first sends SetTool's PreviousReplaced and Leaving calls to the
// default tool's handler and leaves the default as the previous tool.
TToolEngine::TToolEngine(const TToolEnvironment& env, const TToolOptions& options)
    : env_(env), options_(options) {
  RegisterStandardTools(*this);
  tool_ = defaultTool();
  previousTool_ = tool_;
  SetTool(defaultTool());
}

void TToolEngine::RegisterTool(int code, std::shared_ptr<TToolHandler> handler) {
  if (IsToolCode(code)) {
    handlers_[code] = std::move(handler);
  }
}

std::shared_ptr<TToolHandler> TToolEngine::HandlerPtr(int code) const {
  auto it = handlers_.find(code);
  return it == handlers_.end() ? nullptr : it->second;
}

TToolHandler* TToolEngine::Handler(int code) const {
  return HandlerPtr(code).get();
}

// Falls back to 1 without a view or with a zoom of 0 or less.
int TToolEngine::zoom() const {
  return env_.View != nullptr && env_.View->Zoom > 0 ? env_.View->Zoom : 1;
}

PixelPoint TToolEngine::origin() const {
  return env_.View != nullptr ? env_.View->Origin : PixelPoint{};
}

// --- tools ----------------------------------------------------------------------------------

void TToolEngine::SetTool(int code) {
  if (!IsToolCode(code)) {
    return;
  }
  if (auto previous = HandlerPtr(previousTool_)) {
    previous->PreviousReplaced(*this);
  }
  // Reposition is never recorded as previous, so leaving it returns to the tool used before it.
  if (tool_ != kToolReposition) {
    previousTool_ = tool_;
  }
  // Band and marks are erased while the old tool is still current, before its Leaving call.
  EraseBand();
  if (marks_.Count() > 0) {
    marks_.Erase(env_.Surface);
  }
  if (auto leaving = HandlerPtr(tool_)) {
    leaving->Leaving(*this);
  }
  tool_ = code;
  inProgress_ = false;
  firstPointPlaced_ = false;
  ResetReadouts();
  // Any code not listed here keeps pressedButton_ and prompt_ as they were before the switch.
  switch (code) {
    case kLineTool:
    case kNoTool:
      if (host().HasSelection()) {
        host().UnselectAll();
      }
      pressedButton_ = code == kLineTool ? std::optional(TToolButton::LineCMD) : std::nullopt;
      ShowPrompt();
      break;
    case kToolSelElement:
      pressedButton_ = TToolButton::SelElementCMD;
      ShowPrompt();
      break;
    case kToolSelGroup:
      pressedButton_ = TToolButton::SelGroupCMD;
      ShowPrompt();
      break;
    default:
      break;
  }
  if (auto selected = HandlerPtr(code)) {
    selected->Selected(*this);
  }
}

void TToolEngine::CancelTool() {
  // Redrawing first drops the band record, so SetTool's EraseBand cannot paint the band back onto
  // the fresh plan; the idle prompt then replaces the one SetTool showed.
  inProgress_ = false;
  RedrawPlan();
  ResetReadouts();
  SetTool(defaultTool());
  ShowPrompt(kIdlePrompt);
  host().ToolCancelled();
}

void TToolEngine::CancelToolMenu() {
  CancelTool();
  // Cleared so that the next press on the plan is not swallowed as the one closing the image menu.
  menuSkip_ = false;
}

void TToolEngine::Reposition(PixelPoint pointer) {
  // Pressed again while repositioning, the key returns to the previous tool; while drawing is in
  // progress the tool stays and only the points move.
  if (tool_ == kToolReposition) {
    SetTool(previousTool_);
  } else if (!inProgress_) {
    SetTool(kToolReposition);
    // Set after SetTool, which clears it.
    inProgress_ = true;
    ShowPrompt("Move cursor to new location to start drawing.");
  }
  anchor_ = pointer;
  current_ = pointer;
  previousEnd_ = pointer;
  ShowOdometer(pointer);
  ResetReadouts();
}

// --- prompt and read-outs -------------------------------------------------------------------

void TToolEngine::ShowPrompt(const std::string& text) {
  // The prompt is highlighted on every call; an empty text asks for the tool's own prompt, and if
  // there is none the old text stays.
  promptHighlighted_ = true;
  if (!text.empty()) {
    prompt_ = text;
    return;
  }
  if (auto own = DefaultToolPrompt(tool_, inProgress_, placingFigure_)) {
    prompt_ = *own;
  }
}

void TToolEngine::ShowOdometer(PixelPoint p) {
  if (env_.Units != nullptr) {
    Odometer(readouts_, *env_.Units, zoom(), anchor_, p);
  } else {
    Odometer(readouts_, DrawingUnits{}, zoom(), anchor_, p);
  }
}

void TToolEngine::ShowPositionOf(PixelPoint p) {
  if (env_.View == nullptr) {
    return;
  }
  ShowPosition(readouts_, env_.Units != nullptr ? *env_.Units : DrawingUnits{}, *env_.View, p);
}

// --- band -----------------------------------------------------------------------------------

void TToolEngine::DrawBandAt(const DrawnBand& band) {
  if (env_.Surface == nullptr) {
    return;
  }
  // Self-drawn bands go to the handler, and nothing is drawn if none is registered; other tools
  // get a stock shape coloured from the tool and the pen.
  TBandShape shape = BandShapeFor(band.tool);
  if (shape == TBandShape::ToolDrawn) {
    if (auto handler = HandlerPtr(band.tool)) {
      handler->DrawBand(*env_.Surface, band.anchor, band.current);
    }
    return;
  }
  DrawBandShape(*env_.Surface, shape, band.anchor, band.current,
                BandColor(band.tool, env_.Surface->Pen().color));
}

void TToolEngine::RubberBand() {
  EraseBand();
  if (BandShapeFor(tool_) == TBandShape::None) {
    return;
  }
  band_ = DrawnBand{tool_, anchor_, current_};
  DrawBandAt(*band_);
}

void TToolEngine::EraseBand() {
  if (band_) {
    // The record is dropped before the second drawing, which undoes the first on the surface.
    DrawnBand drawn = *band_;
    band_.reset();
    DrawBandAt(drawn);
  }
}

void TToolEngine::MoveBand(PixelPoint p) {
  // The identical band is already drawn, and erasing and redrawing it would change nothing, so
  // only current_ moves.
  if (band_ && band_->tool == tool_ && band_->anchor == anchor_ && band_->current == p) {
    current_ = p;  // the band is already there
    return;
  }
  EraseBand();
  current_ = p;
  RubberBand();
}

// --- storing and drawing --------------------------------------------------------------------

int TToolEngine::Store(const StoreRequest& store) {
  // Returns -1 without a plan or builders; only a successful add notifies the host.
  if (env_.Plan == nullptr || env_.Builders == nullptr) {
    return -1;
  }
  const std::vector<PixelPoint>& points = store.points;
  TAddRequest request;
  request.type = store.type;
  request.planEnds = store.planEnds;
  request.input.anchor = TPoint32{anchor_.x, anchor_.y};
  request.input.end = TPoint32{current_.x, current_.y};
  for (PixelPoint p : points) {
    request.input.points.push_back(TPoint32{p.x, p.y});
  }
  request.input.ctrl = store.ctrl;
  request.input.view.zoom = zoom();
  request.input.view.offset = TPoint32{origin().x, origin().y};
  if (env_.Surface != nullptr) {
    const SurfacePen& pen = env_.Surface->Pen();
    request.pen = TPenState{pen.width, static_cast<uint8_t>(pen.style), static_cast<int32_t>(pen.color)};
    request.brushColor = static_cast<int32_t>(env_.Surface->Brush().color);
  }
  int index = AddElementFromTool(*env_.Plan, *env_.Builders, request);
  if (index >= 0) {
    ElementAdded();
  }
  return index;
}

int TToolEngine::Commit(const TShiftState& state) {
  return Store({tool_, {}, state.Ctrl, std::nullopt});
}

int TToolEngine::CommitPoints(const std::vector<PixelPoint>& points, const TShiftState& state) {
  return Store({tool_, points, state.Ctrl, std::nullopt});
}

int TToolEngine::CommitPlanEnds(int type, TPoint32 begin, TPoint32 end) {
  // The type is given rather than taken from the current tool, and Ctrl is never set.
  return Store({type, {}, false, std::pair{begin, end}});
}

void TToolEngine::ElementAdded() {
  host().ElementAdded();
}

bool TToolEngine::DrawLast() {
  if (env_.Plan == nullptr || env_.Surface == nullptr || env_.Render == nullptr) {
    return false;
  }
  const bool drawn = DrawLastElement(*env_.Plan, *env_.Surface, *env_.Render);
  // A hide area paints over the grid under it: the grid is drawn again over the bitmap.
  if (tool_ == kToolHide && env_.Render->Hooks.SnapGrid) {
    env_.Render->Hooks.SnapGrid(*env_.Surface, env_.Surface->ClipRect());
  }
  return drawn;
}

void TToolEngine::RedrawPlan() {
  if (env_.Plan == nullptr || env_.Surface == nullptr || env_.Render == nullptr) {
    band_.reset();
    return;
  }
  DrawPlan(*env_.Plan, *env_.Surface, *env_.Render);
  PlanWasRedrawn();
  host().PlanRedrawn();
}

void TToolEngine::PlanWasRedrawn() {
  // A freshly drawn plan holds no band, and a kept record would make the next EraseBand paint it
  // back on.
  band_.reset();
  if (env_.Surface != nullptr) {
    marks_.DrawAll(*env_.Surface);
  }
  if (auto handler = HandlerPtr(tool_)) {
    handler->PlanRedrawn(*this);
  }
}

// --- shared steps ---------------------------------------------------------------------------

void TToolEngine::WarpCursor(PixelPoint p) {
  if (env_.Warp != nullptr) {
    env_.Warp->WarpCursor(p);
  }
}

void TToolEngine::BeginAt(PixelPoint p, const TShiftState& state) {
  // The option is flipped by Ctrl: with Connect Lines if Close on, holding Ctrl starts a free
  // line; with it off, holding Ctrl connects.
  bool connect = options_.ConnectLinesIfClose != state.Ctrl;
  if (connect && previousEnd_ && WithinConnectDistance(p, *previousEnd_)) {
    anchor_ = *previousEnd_;
    WarpCursor(anchor_);
  } else {
    anchor_ = p;
  }
  current_ = anchor_;
}

bool TToolEngine::LevelPlumbActive(const TShiftState& state) const {
  // The option is flipped by Shift, and level/plumb stays off while snapping or keyboard drawing
  // is on.
  return (options_.DrawLevelPlumbLines != state.Shift) && !snapOn() && !keyboardDrawing_;
}

PixelPoint TToolEngine::LevelPlumb(PixelPoint anchor, PixelPoint p, const TShiftState& state) const {
  return LevelPlumbActive(state) ? LevelPlumbPoint(anchor, p) : p;
}

}  // namespace plandera
