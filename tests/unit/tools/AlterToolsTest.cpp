#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "core/editing/Selector.h"
#include "core/plans/PlanSnapshot.h"
#include "core/tools/AlterTools.h"
#include "core/tools/SelectionTools.h"

namespace plandera {
namespace {

struct Shift {
  int64_t dx;
  int64_t dy;
  friend bool operator==(const Shift&, const Shift&) = default;
};

TShiftState Held() {
  TShiftState state;
  state.LeftHeld = true;
  return state;
}

// The window's side of Esc: the selection is dropped through the selector.
class SelectorHost : public TToolHost {
 public:
  explicit SelectorHost(TSelector& selector) : selector_(selector) {}
  bool HasSelection() override { return !selector_.selection().Empty(); }
  void UnselectAll() override { selector_.UnselectAll(); }

 private:
  TSelector& selector_;
};

// A warp that can be refused, as on platforms that cannot move the pointer.
class SwitchableWarp : public TPointerWarp {
 public:
  bool WarpCursor(PixelPoint p) override {
    warps.push_back(p);
    return works;
  }
  bool works = true;
  std::vector<PixelPoint> warps;
};

// Two lines at the fixture's zoom 4, selected: in pixels they span (100, 100)–(300, 200), so R
// is (200, 150) and the hold keeps R at least (100, 50) from the top-left corner. The
// alterations the tools ask for are recorded (the editing core carries them out in the program).
class AlterToolsTest : public test::ToolFixture {
 protected:
  AlterToolsTest() {
    TSelectorEnvironment senv;
    senv.plan = &plan;
    senv.selection = &selection;
    senv.snapshot = &snapshot;
    senv.surface = &surface;
    senv.render = &render;
    senv.view = [this] { return HitViewFor(render, nullptr); };
    senv.hideAlterationBar = [this] { ++barHidden; };
    selector = std::make_unique<TSelector>(senv);
    RegisterSelectionTools(*engine, *selector);
    selectorHost = std::make_unique<SelectorHost>(*selector);
    engine->environment().Host = selectorHost.get();
    engine->environment().Warp = &switchable;
    render.Selection = &selection;

    TAlterToolEnvironment env;
    env.selector = selector.get();
    env.snapshot = &snapshot;
    env.extents = [] {
      ExtentContext context;
      context.zoom = kZoom;
      return context;
    };
    env.movingRoutine = [this] { return routine; };
    env.moveView = [this] { return moveView; };
    env.moveSelection = [this](int64_t dx, int64_t dy) {
      shifts.push_back({dx, dy});
      return acceptAlterations;
    };
    env.resizeSelection = [this](const TFrameResize& r) {
      resizes.push_back(r);
      return acceptAlterations;
    };
    env.releaseSelection = [this] {
      ++released;
      selector->EndSelection();
    };
    env.hideAlterationBar = [this] { ++barHidden; };
    RegisterAlterTools(*engine, env);

    AddLineRecord(400, 400, 1200, 400);
    AddLineRecord(400, 800, 1200, 800);
    engine->SetTool(kToolSelGroup);
    selector->SelectByBox({90, 90}, {310, 210}, false);
  }

  TSelectedNumList selection;
  TPlanSnapshot snapshot;
  std::unique_ptr<TSelector> selector;
  std::unique_ptr<SelectorHost> selectorHost;
  SwitchableWarp switchable;
  int routine = 0;
  int moveView = 0;
  bool acceptAlterations = true;
  std::vector<Shift> shifts;
  std::vector<TFrameResize> resizes;
  int released = 0;
  int barHidden = 0;
};

TEST_F(AlterToolsTest, LockCursorMoveHoldsThePointerOffTheLeftAndTopEdges) {
  ASSERT_EQ(selection.Count(), 2);
  ASSERT_TRUE(selector->SelectedByBox);
  ASSERT_TRUE(StartMove(*engine));
  EXPECT_EQ(engine->tool(), kToolMove);
  EXPECT_EQ(engine->prompt(), "Move selection. Double click to anchor.");
  EXPECT_TRUE(snapshot.AlteredSinceSnapshot);
  EXPECT_EQ(switchable.warps.back(), (PixelPoint{200, 150}));  // the pointer goes to R
  EXPECT_EQ(engine->current(), (PixelPoint{200, 150}));        // and the ghost is there

  struct Step {
    PixelPoint pointer;
    PixelPoint ghost;
    bool warped;
  };
  const Step steps[] = {
      {{250, 260}, {250, 260}, false}, {{40, 260}, {100, 260}, true},  // left edge: x stays at half the width
      {{150, 10}, {150, 50}, true},                                    // top edge: y stays at half the height
      {{0, 0}, {100, 50}, true},       {{100, 50}, {100, 50}, false},  // exactly at the limit
  };
  for (bool canWarp : {true, false}) {
    switchable.works = canWarp;
    for (const Step& s : steps) {
      switchable.warps.clear();
      MoveTo(s.pointer.x, s.pointer.y);
      // Where the pointer cannot be put back the ghost is held all the same.
      EXPECT_EQ(engine->current(), s.ghost) << s.pointer.x << "," << s.pointer.y;
      EXPECT_EQ(!switchable.warps.empty(), s.warped);
      if (s.warped) {
        EXPECT_EQ(switchable.warps.back(), s.ghost);
      }
    }
  }

  Click(300, 300);  // the centre lands on the click: (100, 150) pixels × zoom 4
  Click(20, 300);   // held: the centre lands at x 100
  EXPECT_EQ(shifts, (std::vector<Shift>{{400, 600}, {-800, 0}}));
  EXPECT_EQ(engine->tool(), kToolMove);

  Click(20, 300);                            // the same point again ends the move
  EXPECT_EQ(engine->tool(), kToolSelGroup);  // made by the group tool
  EXPECT_EQ(engine->prompt(), "");
  EXPECT_EQ(selection.Count(), 2);
  EXPECT_EQ(released, 0);
  EXPECT_EQ(shifts.size(), 2u);
}

TEST_F(AlterToolsTest, RefusedMoveKeepsTheReferencePoint) {
  acceptAlterations = false;
  ASSERT_TRUE(StartMove(*engine));
  Click(300, 300);
  Click(250, 250);  // still measured from the old R
  EXPECT_EQ(shifts, (std::vector<Shift>{{400, 600}, {200, 400}}));
}

TEST_F(AlterToolsTest, MoveAfterPasteReleasesTheSelectionWhenItEnds) {
  ASSERT_TRUE(StartMove(*engine, true));
  Click(300, 300);
  Click(300, 300, TMouseButton::Right);  // a right click ends too
  EXPECT_EQ(engine->tool(), kToolSelGroup);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(selection.Empty());

  // The flag belongs to that move only.
  selector->SelectByBox({90, 90}, {310, 210}, false);
  ASSERT_TRUE(StartMove(*engine));
  Click(250, 250);
  Click(250, 250);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(selection.Count(), 2);
}

TEST_F(AlterToolsTest, NothingSelectedStartsNothing) {
  selector->EndSelection();
  EXPECT_FALSE(StartMove(*engine));
  EXPECT_FALSE(StartResize(*engine));
  EXPECT_EQ(engine->tool(), kToolSelGroup);
}

TEST_F(AlterToolsTest, DragMoveKeepsTheGrabOffset) {
  routine = 1;
  moveView = 1;
  ASSERT_TRUE(StartMove(*engine));
  EXPECT_EQ(engine->tool(), kToolNewMove);
  EXPECT_EQ(switchable.warps.back(), (PixelPoint{120, 120}));  // 20 pixels inside the top-left corner
  EXPECT_EQ(engine->cursor(), TToolCursor::Move);
  const size_t outlines = InvertingDraws().size();
  EXPECT_EQ(outlines, 1u);  // the outline at rest

  MoveTo(500, 500);
  EXPECT_EQ(engine->cursor(), TToolCursor::Drawing);
  MoveTo(150, 120);
  EXPECT_EQ(engine->cursor(), TToolCursor::Move);

  Press(150, 120);  // G = (−50, −30)
  MoveTo(250, 220);
  EXPECT_EQ(engine->current(), (PixelPoint{300, 250}));
  switchable.warps.clear();
  MoveTo(0, 0);  // held: R at (100, 50), the pointer put back at R + G
  EXPECT_EQ(engine->current(), (PixelPoint{100, 50}));
  EXPECT_EQ(switchable.warps, (std::vector<PixelPoint>{{50, 20}}));
  MoveTo(250, 220);
  Release(250, 220);
  EXPECT_EQ(shifts, (std::vector<Shift>{{400, 400}}));
  EXPECT_EQ(engine->tool(), kToolNewMove);

  // A press away from the selection drags nothing; the same point again ends the move.
  Click(20, 20);
  EXPECT_EQ(engine->tool(), kToolNewMove);
  Click(20, 20);
  EXPECT_EQ(engine->tool(), kToolSelGroup);
  EXPECT_EQ(shifts.size(), 1u);
}

TEST_F(AlterToolsTest, EscEndsTheDragMoveAndReleasesTheSelection) {
  routine = 1;
  ASSERT_TRUE(StartMove(*engine));
  engine->Escape({500, 500});
  EXPECT_EQ(engine->tool(), kToolSelGroup);
  EXPECT_TRUE(selection.Empty());
  EXPECT_EQ(barHidden, 1);
}

TEST_F(AlterToolsTest, CornerResizeFollowsTheDiagonal) {
  ASSERT_TRUE(StartResize(*engine));
  EXPECT_EQ(engine->tool(), kToolResize);
  Press(303, 203);  // on the bottom-right handle: the pointer goes to its centre
  EXPECT_EQ(switchable.warps.back(), (PixelPoint{303, 203}));
  MoveTo(353, 223, Held());  // +50, +20 → +35, +35 on the diagonal
  Release(353, 223);
  ASSERT_EQ(resizes.size(), 1u);
  const TFrameResize& r = resizes[0];
  EXPECT_EQ(r.before, (PixelRect{100, 100, 300, 200}));
  EXPECT_EQ(r.after, (PixelRect{100, 100, 335, 235}));
  EXPECT_EQ(r.zoom, kZoom);
  EXPECT_EQ(r.origin, (PixelPoint{}));
  EXPECT_TRUE(snapshot.AlteredSinceSnapshot);
  EXPECT_EQ(engine->tool(), kToolResize);  // the frame stays for another resize

  // The next drag starts from the new frame: its middle-left handle now sits at (97, 167).
  Press(97, 167);
  MoveTo(147, 167, Held());
  Release(147, 167);
  ASSERT_EQ(resizes.size(), 2u);
  EXPECT_EQ(resizes[1].before, (PixelRect{100, 100, 335, 235}));
  EXPECT_EQ(resizes[1].after, (PixelRect{150, 100, 335, 235}));

  Click(400, 400);  // away from the handles: nothing
  EXPECT_EQ(engine->tool(), kToolResize);
  Click(400, 400);  // the same point again ends
  EXPECT_EQ(engine->tool(), kToolSelGroup);
  EXPECT_EQ(resizes.size(), 2u);
}

TEST_F(AlterToolsTest, ResizeEndsByRightClickOrOnAMissedHandle) {
  selector->SelectedByBox = false;
  ASSERT_TRUE(StartResize(*engine));
  Click(200, 150);  // inside the frame: no handle
  MoveTo(260, 190, Held());
  Release(260, 190);
  EXPECT_TRUE(resizes.empty());
  Click(200, 150, TMouseButton::Right);
  EXPECT_EQ(engine->tool(), kToolSelElement);
}

TEST_F(AlterToolsTest, RefusedResizePutsTheFrameBack) {
  acceptAlterations = false;
  ASSERT_TRUE(StartResize(*engine));
  Press(303, 153);  // middle-right
  MoveTo(403, 153, Held());
  Release(403, 153);
  ASSERT_EQ(resizes.size(), 1u);
  // The frame is where it was: its middle-right handle still answers at the old place.
  Press(304, 152);
  MoveTo(353, 153, Held());
  Release(353, 153);
  ASSERT_EQ(resizes.size(), 2u);
  EXPECT_EQ(resizes[1].before, (PixelRect{100, 100, 300, 200}));
  EXPECT_EQ(resizes[1].after, (PixelRect{100, 100, 350, 200}));
}

}  // namespace
}  // namespace plandera
