/*
 * Carries out edits on the selected elements: changing their records, reordering them in the list
 * and deleting them. Record edits go through AlterEach, which runs an operation on copies and
 * stores them only when every one is accepted. Reorders build a permutation of positions and
 * rebuild the list with ApplyOrder, moving the selection to the new places. A change that happens
 * goes through Mark, which flags both the plan and the snapshot.
 */
#include "core/editing/Alterations.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/elements/Extents.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/plans/CopyPaste.h"

namespace plandera {
namespace {

// Only a real change sets the plan's Modified flag and the snapshot's AlteredSinceSnapshot;
// Unchanged leaves both as they were.
AlterResult Mark(Alteration alteration, bool changed) {
  if (!changed) {
    return AlterResult::Unchanged;
  }
  alteration.snapshot.AlteredSinceSnapshot = true;
  alteration.plan.Modified = true;
  return AlterResult::Changed;
}

// Records are compared byte for byte, so an op that writes back a field's old value leaves the
// copy equal and nothing is stored for it.
bool SameRecord(const TPlnRec& a, const TPlnRec& b) {
  return std::memcmp(&a, &b, sizeof(TPlnRec)) == 0;
}

// Applies op to a copy of every selected element that exists; only when op accepts all of them
// are the changed copies stored, so a refusal leaves the plan as it was.
template <class Op>
AlterResult AlterEach(Alteration alteration, Op op) {
  const TRecs& plan = alteration.plan;
  // Changed copies are gathered first and written only after the whole selection passed, which
  // makes the edit all or nothing.
  std::vector<std::pair<int, TPlnRec>> changed;
  changed.reserve(alteration.selection.items().size());
  for (int index : alteration.selection.items()) {
    const TRecObj* element = plan.Item(index);
    // A selection index with no element is skipped, not refused.
    if (element == nullptr) {
      continue;
    }
    TPlnRec rec = element->Rec;
    // The first refusal returns before anything is written, so copies already changed are dropped
    // and the plan stays as it was.
    if (!op(rec)) {
      return AlterResult::OutOfRange;
    }
    if (!SameRecord(rec, element->Rec)) {
      changed.emplace_back(index, rec);
    }
  }
  for (const auto& [index, rec] : changed) {
    alteration.plan.At(index).Rec = rec;
  }
  // A selection whose ops change no byte answers Unchanged, and Mark leaves the flags alone.
  return Mark(alteration, !changed.empty());
}

// Whether each position of the plan holds a selected element.
std::vector<char> SelectedFlags(const TRecs& plan, const TSelectedNumList& selection) {
  // Indexes outside the plan are ignored and a duplicate index only sets the same flag again.
  std::vector<char> flags(static_cast<size_t>(plan.Count()), 0);
  for (int index : selection.items()) {
    if (plan.ValidIndex(index)) {
      flags[static_cast<size_t>(index)] = 1;
    }
  }
  return flags;
}

// An empty order counts as unchanged.
bool IsIdentity(const std::vector<int>& order) {
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] != static_cast<int>(i)) {
      return false;
    }
  }
  return true;
}

// Puts the plan's elements in the new order (position i takes the element that was at
// order[i]), taking them out from the back so that no step shifts the list.
void ApplyOrder(TRecs& plan, const std::vector<int>& order) {
  // After this loop the plan is empty and elements[i] holds the element that was at i; taking from
  // the highest index keeps every lower index valid.
  std::vector<std::unique_ptr<TRecObj>> elements(static_cast<size_t>(plan.Count()));
  for (int i = plan.Count() - 1; i >= 0; --i) {
    elements[static_cast<size_t>(i)] = plan.Extract(i);
  }
  // order must hold each index from 0 to Count−1 exactly once. For example, order {2,0,1} on A,B,C
  // gives C,A,B.
  for (int index : order) {
    plan.Append(std::move(elements[static_cast<size_t>(index)]));
  }
}

// Moves the selected elements to one end of the list in their relative order.
AlterResult MoveSelectionToEnd(Alteration alteration, bool toFront) {
  TRecs& plan = alteration.plan;
  const std::vector<char> selected = SelectedFlags(plan, alteration.selection);
  std::vector<int> order;
  order.reserve(selected.size());
  // The end of the list is the front: for toFront, pass 0 takes the unselected elements and pass 1
  // the selected ones. With flags 0,1,0,1 this gives order {0,2,1,3}.
  for (int pass = 0; pass < 2; ++pass) {
    const bool takeSelected = (pass == 0) != toFront;
    for (size_t i = 0; i < selected.size(); ++i) {
      if ((selected[i] != 0) == takeSelected) {
        order.push_back(static_cast<int>(i));
      }
    }
  }
  const int count = plan.Count();
  int taken = 0;
  for (char s : selected) {
    taken += s;
  }
  // The selection is rebuilt before the identity check, so even an Unchanged result leaves it as
  // the positions at the chosen end: for 4 elements with 2 selected, toFront gives 3 and 2, the
  // back gives 0 and 1.
  alteration.selection.Clear();
  for (int k = 0; k < taken; ++k) {
    alteration.selection.Add(toFront ? count - 1 - k : k);
  }
  if (IsIdentity(order)) {
    return AlterResult::Unchanged;
  }
  ApplyOrder(plan, order);
  return Mark(alteration, true);
}

// Moves each selected element one place up (step +1) or down (step −1), swapping only with an
// unselected neighbour; the selection follows its elements.
AlterResult StepSelection(Alteration alteration, int step) {
  TRecs& plan = alteration.plan;
  const int count = plan.Count();
  std::vector<char> selected = SelectedFlags(plan, alteration.selection);
  std::vector<int> order(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    order[static_cast<size_t>(i)] = i;
  }
  bool moved = false;
  // Swapping the flags too means an element that moved is seen at its new place as selected, which
  // stops the unselected neighbour from moving it on.
  auto visit = [&](int i) {
    const auto here = static_cast<size_t>(i), next = static_cast<size_t>(i + step);
    if (selected[here] && !selected[next]) {
      std::swap(order[here], order[next]);
      std::swap(selected[here], selected[next]);
      moved = true;
    }
  };
  // Walking against the step makes a block move as a whole. With 4 elements and 1 and 2 selected,
  // step +1 swaps 2 with 3 first, then 1 with the freed 2, giving 2 and 3. Each start index keeps
  // i + step inside the list, and fewer than two elements run no visit.
  if (step > 0) {
    for (int i = count - 2; i >= 0; --i)
      visit(i);
  } else {
    for (int i = 1; i < count; ++i)
      visit(i);
  }
  if (!moved) {
    return AlterResult::Unchanged;
  }
  // This inverts order: order[i] is the old index now at i, so newPosition maps an old index to
  // its new place.
  std::vector<int> newPosition(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    newPosition[static_cast<size_t>(order[static_cast<size_t>(i)])] = i;
  }
  TSelectedNumList followed;
  // The selection keeps its own order and drops indexes that are not in the plan.
  for (int index : alteration.selection.items()) {
    if (plan.ValidIndex(index)) {
      followed.Add(newPosition[static_cast<size_t>(index)]);
    }
  }
  alteration.selection = std::move(followed);
  ApplyOrder(plan, order);
  return Mark(alteration, true);
}

// The midpoint of a pixel span plus the origin, times the zoom, in 64 bits and then clamped; a=10,
// b=30, origin 5, zoom 4 gives (20 + 5) × 4 = 100. The halving truncates toward zero.
int32_t FrameCentre(int32_t a, int32_t b, int32_t origin, int64_t zoom) {
  return ClampToInt32(((int64_t{a} + b) / 2 + origin) * zoom);
}

// The ratio of the new span to the old; old 10..30 and new 10..50 give 2.0, and an empty old span
// gives 0.
float FrameFactor(int32_t newFrom, int32_t newTo, int32_t oldFrom, int32_t oldTo) {
  const int64_t oldSize = int64_t{oldTo} - oldFrom;
  if (oldSize == 0) {
    return 0.0f;
  }
  return static_cast<float>(static_cast<double>(int64_t{newTo} - newFrom) / static_cast<double>(oldSize));
}

}  // namespace

std::optional<TPoint32> RotationCentre(const TRecs& plan, const TSelectedNumList& selection,
                                       const ExtentContext& extents) {
  // An untouched extent means nothing measurable is selected, and the callers then answer
  // Unchanged.
  const TExtent e = SelectionExtent(plan, selection, extents);
  if (e.untouched()) {
    return std::nullopt;
  }
  auto middle = [](int32_t from, int32_t to) {
    // Half the span is rounded with nearbyint in the current rounding mode; with ties to even,
    // 0..5 gives 2.
    return ClampToInt32(from + static_cast<int64_t>(std::nearbyint((static_cast<double>(to) - from) * 0.5)));
  };
  return TPoint32{middle(e.minX, e.maxX), middle(e.minY, e.maxY)};
}

AlterResult RotateSelection(Alteration alteration, int degrees, const ExtentContext& extents) {
  // The centre is found once for the whole selection, so every element turns about the same point.
  const std::optional<TPoint32> centre = RotationCentre(alteration.plan, alteration.selection, extents);
  if (!centre) {
    return AlterResult::Unchanged;
  }
  return AlterEach(alteration, [&](TPlnRec& rec) { return TurnRecord(rec, degrees, *centre); });
}

AlterResult TurnSelectedPicture(Alteration alteration, int angle) {
  // Only a selection of exactly one picture can be turned; anything else is Unchanged.
  if (alteration.selection.Count() != 1 ||
      alteration.plan.ElementType(alteration.selection.At(0)) != dtImage) {
    return AlterResult::Unchanged;
  }
  return AlterEach(alteration, [angle](TPlnRec& rec) { return SetPictureTurn(rec, angle); });
}

AlterResult FlipSelection(Alteration alteration, MirrorAxis axis, const ExtentContext& extents,
                          const RecordMirrorContext& mirror) {
  ExtentContext atOneInchPerPixel = extents;
  atOneInchPerPixel.zoom = mirror.unitsPerInch;
  const TExtent e = SelectionExtent(alteration.plan, alteration.selection, atOneInchPerPixel);
  if (e.untouched()) {
    return AlterResult::Unchanged;
  }
  // The sum of the two edges, in 64 bits so two large int32 values cannot overflow; 100 and 300
  // give 400, twice the middle line at 200.
  const int64_t axisSum =
      axis == MirrorAxis::Horizontal ? int64_t{e.minX} + e.maxX : int64_t{e.minY} + e.maxY;
  return AlterEach(alteration, [&](TPlnRec& rec) { return MirrorRecord(rec, axis, axisSum, mirror); });
}

RecordScale ScaleForFrames(const FrameChange& change) {
  // A zoom below one is raised to one before any centre is scaled by it.
  const int64_t zoom = ZoomAtLeastOne(change.zoom);
  const PixelFrame& o = change.before;
  const PixelFrame& n = change.after;
  RecordScale scale;
  scale.sx = FrameFactor(n.left, n.right, o.left, o.right);
  scale.sy = FrameFactor(n.top, n.bottom, o.top, o.bottom);
  scale.c0 = {FrameCentre(o.left, o.right, change.originX, zoom),
              FrameCentre(o.top, o.bottom, change.originY, zoom)};
  scale.c1 = {FrameCentre(n.left, n.right, change.originX, zoom),
              FrameCentre(n.top, n.bottom, change.originY, zoom)};
  return scale;
}

AlterResult ResizeSelection(Alteration alteration, const RecordScale& scale, int32_t unitsPerInch) {
  return AlterEach(alteration, [&](TPlnRec& rec) { return ScaleRecord(rec, scale, unitsPerInch); });
}

AlterResult MoveSelection(Alteration alteration, int64_t dx, int64_t dy) {
  return AlterEach(alteration, [&](TPlnRec& rec) { return ShiftRecord(rec, dx, dy); });
}

AlterResult MoveSelectionToTarget(Alteration alteration, int32_t fromX, int32_t fromY, int32_t targetX,
                                  int32_t targetY, int32_t zoom) {
  // The pixel offset is scaled to plan units: from (10,10) to (15,8) at zoom 4 moves by 20 and −8.
  const int64_t z = ZoomAtLeastOne(zoom);
  return MoveSelection(alteration, (int64_t{targetX} - fromX) * z, (int64_t{targetY} - fromY) * z);
}

AlterResult DeleteSelection(Alteration alteration) {
  std::vector<int> existing;
  existing.reserve(alteration.selection.items().size());
  for (int index : alteration.selection.items()) {
    if (alteration.plan.ValidIndex(index)) {
      existing.push_back(index);
    }
  }
  // The selection is cleared even when none of its indexes named an element.
  alteration.selection.Clear();
  if (existing.empty()) {
    return AlterResult::Unchanged;
  }
  alteration.plan.DeleteElements(std::move(existing));  // from the highest index down
  return Mark(alteration, true);
}

DeleteChoice ChooseDeletion(int deleteOptions, const std::function<DeleteChoice()>& ask) {
  // Option 0 deletes and 1 cuts; 2 asks, with Nothing when no ask function was given, and any
  // other value does nothing.
  switch (deleteOptions) {
    case 0:
      return DeleteChoice::Delete;
    case 1:
      return DeleteChoice::Cut;
    case 2:
      return ask ? ask() : DeleteChoice::Nothing;
    default:
      return DeleteChoice::Nothing;
  }
}

std::string DeleteQuestionSuffix(const TRecs& plan, const TSelectedNumList& selection) {
  // One element gives " TYPE?"; any other count, none included, gives " selected group?".
  if (selection.Count() == 1) {
    return " " + TypeName(plan.ElementType(selection.At(0))) + "?";
  }
  return " selected group?";
}

AlterResult CarryOutDeletion(DeleteChoice choice, Alteration alteration, TCopyList& buffer,
                             uint8_t metricMode, Prompter& prompter) {
  switch (choice) {
    case DeleteChoice::Delete:
      return DeleteSelection(alteration);
    case DeleteChoice::Cut:
      // Cut's result comes from CutToBuffer alone; Mark is not called here.
      return CutToBuffer(alteration.plan, alteration.selection, buffer, metricMode, alteration.snapshot,
                         prompter)
                 ? AlterResult::Changed
                 : AlterResult::Unchanged;
    case DeleteChoice::Nothing:
      break;
  }
  return AlterResult::Unchanged;
}

AlterResult RecolourSelection(Alteration alteration, int32_t colour) {
  return AlterEach(alteration, [colour](TPlnRec& rec) {
    // Texts take the colour in their font, walls in their fill and every other type in its line;
    // the op never refuses.
    if (rec.Task == dtText) {
      rec.Text.Recfont.FontColor = colour;
    } else if (rec.Task == dtWall) {
      rec.Fill.color = colour;
    } else {
      rec.ln.color = colour;
    }
    return true;
  });
}

AlterResult RestyleSelection(Alteration alteration, uint8_t style, int32_t width) {
  return AlterEach(alteration, [style, width](TPlnRec& rec) {
    // Texts keep their style and width; every other type takes both.
    if (rec.Task != dtText) {
      rec.ln.Style = style;
      rec.ln.width = width;
    }
    return true;
  });
}

// The front is the end of the list, so the selection moves to the highest positions.
AlterResult BringSelectionToFront(Alteration alteration) {
  return MoveSelectionToEnd(alteration, true);
}

AlterResult SendSelectionToBack(Alteration alteration) {
  return MoveSelectionToEnd(alteration, false);
}

// Forward is a step of +1, toward the end of the list.
AlterResult BringSelectionForward(Alteration alteration) {
  return StepSelection(alteration, +1);
}

AlterResult SendSelectionBackward(Alteration alteration) {
  return StepSelection(alteration, -1);
}

std::optional<int32_t> LineColourOfSelection(const TRecs& plan, const TSelectedNumList& selection) {
  // A colour is answered only when exactly one index is selected and it names an element.
  if (selection.Count() != 1) {
    return std::nullopt;
  }
  const TRecObj* element = plan.Item(selection.At(0));
  if (element == nullptr) {
    return std::nullopt;
  }
  return element->Rec.ln.color.value();
}

}  // namespace plandera
