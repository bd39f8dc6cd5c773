#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/elements/PlainBuilders.h"
#include "core/model/Recs.h"
#include "core/render/RecordingSurface.h"
#include "core/render/RenderContext.h"
#include "core/tools/ToolEngine.h"
#include "core/tools/ToolPrompts.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"
#include "support/ScriptedPrompter.h"

namespace plandera::test {

// Records where the engine moved the pointer.
class RecordingWarp : public TPointerWarp {
 public:
  bool WarpCursor(PixelPoint p) override {
    warps.push_back(p);
    return true;
  }
  std::vector<PixelPoint> warps;
};

// A snap grid of a fixed spacing, rounding halves away from zero.
class GridSnap : public TSnapHook {
 public:
  bool SnapOn() const override { return on; }
  PixelPoint SnapPoint(PixelPoint p) const override {
    auto snap = [this](int v) { return (v + (v >= 0 ? spacing / 2 : -spacing / 2)) / spacing * spacing; };
    return {snap(p.x), snap(p.y)};
  }
  bool on = false;
  int spacing = 12;
};

// The window around the engine: a hit test answering a fixed element, and a log of the
// selection and hairs calls.
class RecordingHost : public TToolHost {
 public:
  int HitTest(PixelPoint /*p*/) override { return hitElement; }
  void SelectOnly(int index) override { selected = {index}; }
  bool HasSelection() override { return !selected.empty(); }
  void UnselectAll() override {
    selected.clear();
    ++unselectCalls;
  }
  void EraseCrossHairs(PixelPoint /*p*/) override { ++hairsErased; }
  void DrawCrossHairs(PixelPoint /*p*/) override { ++hairsDrawn; }
  void ElementAdded() override { ++elementsAdded; }
  std::optional<int> RunToolDialog(TToolButton /*button*/) override { return dialogAnswer; }
  void MagnifyAreaChosen(PixelPoint first, PixelPoint second) override { magnified.push_back({first, second}); }

  int hitElement = -1;
  std::vector<int> selected;
  int unselectCalls = 0;
  int hairsErased = 0;
  int hairsDrawn = 0;
  int elementsAdded = 0;
  std::optional<int> dialogAnswer;
  std::vector<std::pair<PixelPoint, PixelPoint>> magnified;
};

// An engine over a fresh plan, a recording surface at zoom 4, the plain element builders and
// conventional right-button usage, with level/plumb off unless a test turns it on.
class ToolFixture : public ::testing::Test {
 protected:
  static constexpr int kZoom = 4;

  ToolFixture() {
    view.Zoom = kZoom;
    view.RequestedZoom = kZoom;
    render.Zoom = kZoom;
    RegisterPlainBuilders(builders);
    TToolEnvironment env;
    env.Plan = &plan;
    env.Surface = &surface;
    env.Render = &render;
    env.View = &view;
    env.Units = &units;
    env.Prompts = &prompter;
    env.Builders = &builders;
    env.Host = &host;
    env.Warp = &warp;
    env.Snap = &snap;
    TToolOptions options;
    options.DrawLevelPlumbLines = false;
    engine = std::make_unique<TToolEngine>(env, options);
  }

  static TPointerEvent Event(int x, int y, TMouseButton button = TMouseButton::Left, TShiftState state = {}) {
    TPointerEvent event;
    event.Button = button;
    event.State = state;
    event.Pixel = {x, y};
    return event;
  }
  TPressResult Press(int x, int y, TMouseButton button = TMouseButton::Left, TShiftState state = {}) {
    return engine->Press(Event(x, y, button, state));
  }
  void Release(int x, int y, TMouseButton button = TMouseButton::Left, TShiftState state = {}) {
    engine->Release(Event(x, y, button, state));
  }
  void MoveTo(int x, int y, TShiftState state = {}) { engine->Move(Event(x, y, TMouseButton::Left, state)); }
  // A mouse click as the plan image sees it: the pointer gets there, then press and release.
  TPressResult Click(int x, int y, TMouseButton button = TMouseButton::Left, TShiftState state = {}) {
    MoveTo(x, y, state);
    TPressResult result = Press(x, y, button, state);
    Release(x, y, button, state);
    return result;
  }
  void AddLineRecord(int x1, int y1, int x2, int y2) {
    TPlnRec rec = BlankRecord();
    rec.Task = dtLine;
    rec.Kind = 1;
    rec.BegPt = {x1, y1};
    rec.EndPt = {x2, y2};
    rec.ln.width = 1;
    rec.ln.Mode = 4;
    rec.Layer.Lname.SetBytes("Base Layer");
    plan.Append(std::make_unique<TRecObj>(rec));
  }
  // The not-xor primitives drawn so far (rubber bands and marks).
  std::vector<RecordedPrimitive> InvertingDraws() const {
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : surface.primitives()) {
      if (p.pen.mode == pmNotXor) {
        out.push_back(p);
      }
    }
    return out;
  }

  TRecs plan;
  RecordingSurface surface;
  TRenderContext render;
  ViewState view;
  DrawingUnits units;
  ScriptedPrompter prompter;
  TElementBuilders builders;
  RecordingHost host;
  RecordingWarp warp;
  GridSnap snap;
  std::unique_ptr<TToolEngine> engine;
};

inline TPoint32 P(int x, int y) {
  return TPoint32{x, y};
}

}  // namespace plandera::test
