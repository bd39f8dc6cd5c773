/*
 * Connects the selection list to the plan, screen and window through the seams of
 * TSelectorEnvironment, any of which may be empty. Hit tests and box selection go through the
 * spatial index held here. Each change of the selection takes a plan snapshot first, highlights
 * what it adds and draws plain what it drops. snapshotFresh_ links a change to the SelectionMade
 * after it: the change marks that it took the snapshot, and SelectionMade then skips a second one
 * and clears the mark.
 */
#include "core/editing/Selector.h"

#include <utility>

#include "core/elements/TextElement.h"
#include "core/model/ElementTypes.h"
#include "core/plans/PlanSnapshot.h"
#include "core/render/DrawElement.h"
#include "core/render/DrawPlan.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"
#include "core/services/Prompter.h"
#include "core/units/DrawingMode.h"

namespace plandera {
namespace {

constexpr const char* kNoElementsHeading = "No elements";
constexpr const char* kNoElementsText = "No Drawing elements to select";

// The hourglass for as long as it lives, put back however the work ends.
class BusyScope {
 public:
  // The hook is held by reference, so it must outlive the scope; BusyHook hands out only members
  // of env_ or a static. The destructor turns the hourglass off even when an exception leaves the
  // scope.
  explicit BusyScope(const std::function<void(bool)>& busy) : busy_(busy) {
    if (busy_) {
      busy_(true);
    }
  }
  ~BusyScope() {
    if (busy_) {
      busy_(false);
    }
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  const std::function<void(bool)>& busy_;
};

}  // namespace

THitView HitViewFor(const TRenderContext& render, const TextBoxMeasure* measure) {
  THitView view;
  view.extent.zoom = render.Zoom < 1 ? 1 : render.Zoom;
  view.extent.unitsPerInch = ModeConstantsFor(render.Mode).UnitsPerInch;
  // Text scaling is decided from the clamped zoom, not from render.Zoom.
  view.extent.textsScaleWithPlan =
      TextsScaleWithPlan(render.ScalingText, view.extent.zoom, view.extent.unitsPerInch);
  view.extent.textMeasure = measure;
  view.origin = render.ViewOrigin;
  return view;
}

THitView TSelector::view() const {
  return env_.view ? env_.view() : THitView{};
}

const std::function<void(bool)>& TSelector::BusyHook() const {
  // The window's own hook, else the one the renderer shows the hourglass with.
  static const std::function<void(bool)> kNone;
  if (env_.busyCursor) {
    return env_.busyCursor;
  }
  return env_.render != nullptr ? env_.render->Hooks.BusyCursor : kNone;
}

int TSelector::FindElementAt(PixelPoint mouse, int first, int last) {
  // SearchPoint is recorded before the plan check, so SearchForAnother can reuse it even when this
  // search found nothing.
  SearchPoint = mouse;
  if (env_.plan == nullptr) {
    return -1;
  }
  BusyScope busy(BusyHook());
  return FindElementAtIndexed(*env_.plan, mouse, first, last, view(), index_);
}

int TSelector::FindElementAt(PixelPoint mouse) {
  // With no plan, last is -1 and the other overload returns -1 before any search.
  return FindElementAt(mouse, 0, env_.plan != nullptr ? env_.plan->Count() - 1 : -1);
}

void TSelector::TakeSnapshot() {
  if (env_.snapshot != nullptr && env_.plan != nullptr) {
    env_.snapshot->Take(*env_.plan, true, env_.metricMode ? env_.metricMode() : 0);
  }
  // The mark is set even without a snapshot seam or plan, so SelectionMade still skips its own
  // snapshot.
  snapshotFresh_ = true;
}

void TSelector::Highlight(int index, bool on) {
  if (env_.surface == nullptr || env_.render == nullptr || env_.plan == nullptr ||
      !env_.plan->ValidIndex(index)) {
    return;
  }
  // Drawn from a copy: highlighting changes nothing of the plan, so its Version() (and the
  // spatial index built for it) stays; the next full redraw stores what drawing derives.
  TPlnRec copy = std::as_const(*env_.plan).At(index).Rec;
  try {
    DrawElement(copy, *env_.surface, on, false, *env_.render, env_.plan);
  } catch (...) {  // NOLINT(bugprone-empty-catch): a faulty element is simply not highlighted
  }
}

void TSelector::MarkSelection(bool on) {
  // A copy: drawing may run hooks that change the selection.
  const std::vector<int> selected = env_.selection->items();
  for (int index : selected) {
    Highlight(index, on);
  }
}

void TSelector::SelectOnly(int index) {
  // The snapshot comes before the old selection is dropped, and its fresh mark lets the following
  // SelectionMade skip a second one. An invalid index leaves the selection empty.
  TakeSnapshot();
  MarkSelection(false);
  env_.selection->Clear();
  if (env_.plan != nullptr && env_.plan->ValidIndex(index)) {
    env_.selection->Add(index);
    Highlight(index, true);
  }
}

bool TSelector::AddToSelection(int index) {
  if (env_.plan == nullptr || !env_.plan->ValidIndex(index)) {
    return false;
  }
  // The snapshot is taken even when Add refuses a duplicate.
  TakeSnapshot();
  if (!env_.selection->Add(index)) {
    return false;
  }
  Highlight(index, true);
  return true;
}

void TSelector::RemoveFromSelection(int position) {
  const int index = env_.selection->At(position);
  // When At answers kNoElement, nothing is drawn or deleted.
  if (index == kNoElement) {
    return;
  }
  Highlight(index, false);
  env_.selection->Delete(position);
}

bool TSelector::UnselectAll() {
  bool picture = false;
  const std::vector<int> selected = env_.selection->items();
  for (int index : selected) {
    // Each index is checked for a picture before it is drawn plain; the flag decides only the full
    // redraw after Clear.
    picture = picture || (env_.plan != nullptr && env_.plan->ElementType(index) == dtImage);
    Highlight(index, false);
  }
  env_.selection->Clear();
  // A picture drawn plain does not cover its highlight outline; the whole plan is drawn again.
  if (picture && env_.surface != nullptr && env_.render != nullptr && env_.plan != nullptr) {
    DrawPlan(*env_.plan, *env_.surface, *env_.render);
    return true;
  }
  return false;
}

TAlterationBarSetup TSelector::SelectionMade() {
  if (!snapshotFresh_) {
    TakeSnapshot();
  }
  // Cleared here so that the next selection change takes its own snapshot.
  snapshotFresh_ = false;
  const TAlterationBarSetup bar =
      AlterationBarFor(env_.plan != nullptr ? CommonSelectionType(*env_.plan, *env_.selection) : dtHeader);
  if (env_.showAlterationBar) {
    env_.showAlterationBar(bar);
  }
  return bar;
}

void TSelector::EndSelection() {
  UnselectAll();
  snapshotFresh_ = false;
  if (env_.hideAlterationBar) {
    env_.hideAlterationBar();
  }
  // The screen pen goes back to the drawing colour.
  if (env_.surface != nullptr && env_.render != nullptr && env_.render->DrawingPen) {
    env_.surface->SetPen(*env_.render->DrawingPen);
  }
}

int TSelector::SelectByBox(PixelPoint a, PixelPoint b, bool shift) {
  if (env_.plan == nullptr) {
    return 0;
  }
  // Taken before the old selection is cleared. When the box takes nothing, the fresh mark is
  // dropped again below, but without shift the old selection is already gone.
  TakeSnapshot();
  if (!shift) {
    MarkSelection(false);
    env_.selection->Clear();
  }
  const int mode = env_.selectionMode ? env_.selectionMode() : 0;
  const std::vector<int> inBox = ElementsInBoxIndexed(*env_.plan, a, b, BoxModeOf(mode), view(), index_);
  int taken = 0;
  for (int index : inBox) {
    if (env_.selection->Add(index)) {
      Highlight(index, true);
      ++taken;
    }
  }
  if (taken > 0) {
    SelectedByBox = true;
    SelectionMade();
  } else {
    snapshotFresh_ = false;
  }
  return taken;
}

int TSelector::SelectAllVisible() {
  if (env_.plan == nullptr || env_.plan->Count() == 0) {
    if (env_.prompts != nullptr) {
      env_.prompts->Ask(kNoElementsHeading, kNoElementsText, Buttons::Ok);
    }
    return -1;
  }
  return SelectAll(true);
}

int TSelector::SelectEveryElement() {
  return env_.plan == nullptr ? 0 : SelectAll(false);
}

// Callers make sure env_.plan is not null. The busy scope sits in an inner block so the hourglass
// is off before SelectionMade runs. Header records are never selected, and SelectionMade runs even
// when nothing was taken.
int TSelector::SelectAll(bool visibleOnly) {
  int selected = 0;
  {
    BusyScope busy(BusyHook());
    MarkSelection(false);
    env_.selection->Clear();
    const TRecs& plan = *env_.plan;
    for (int i = 0; i < plan.Count(); ++i) {
      const TPlnRec& rec = plan.At(i).Rec;
      const bool shown = !visibleOnly || plan.Layers().IsVisible(rec.Layer.Lname.View());
      if (rec.Task != dtHeader && shown && env_.selection->Add(i)) {
        Highlight(i, true);
        ++selected;
      }
    }
  }
  SelectedByBox = true;
  SelectionMade();
  return selected;
}

int TSelector::SelectByType(const TSelectTypeRow& row) {
  if (env_.plan == nullptr || env_.plan->Count() == 0) {
    if (env_.prompts != nullptr) {
      env_.prompts->Ask(kNoElementsHeading, kNoElementsText, Buttons::Ok);
    }
    return -1;
  }
  // UnselectAll may redraw the whole plan when a picture was selected.
  UnselectAll();
  int selected = 0;
  {
    BusyScope busy(BusyHook());
    const TRecs& plan = *env_.plan;
    for (int i = 0; i < plan.Count(); ++i) {
      const TPlnRec& rec = plan.At(i).Rec;
      if (rec.Task == row.code && plan.Layers().IsVisible(rec.Layer.Lname.View()) && env_.selection->Add(i)) {
        Highlight(i, true);
        ++selected;
      }
    }
  }
  // With none selected, the selection stays empty and SelectionMade is not called, so no
  // alteration bar is shown.
  if (selected > 0) {
    if (env_.prompts != nullptr) {
      env_.prompts->Ask("Selection made", std::to_string(selected) + " " + row.text + " selected",
                        Buttons::Ok);
    }
    SelectedByBox = true;
    SelectionMade();
  } else if (env_.prompts != nullptr) {
    env_.prompts->Ask("", std::string("No ") + row.text + " to select", Buttons::Ok);
  }
  return selected;
}

void TSelector::SelectFromRightButton(int index) {
  SelectedByBox = false;
  UnselectAll();
  AddToSelection(index);
}

int TSelector::SearchForAnother() {
  if (env_.plan == nullptr || !SearchPoint) {
    return -1;
  }
  const int firstSelected = env_.selection->At(0);
  // After the first selected element; from the start when that is the last one (or none).
  const int start = env_.plan->ValidIndex(firstSelected + 1) ? firstSelected + 1 : 0;
  const PixelPoint at = *SearchPoint;
  const int found = FindElementAt(at, start, env_.plan->Count() - 1);
  // A miss leaves the selection as it was.
  if (found >= 0) {
    SelectFromRightButton(found);
  }
  return found;
}

}  // namespace plandera
