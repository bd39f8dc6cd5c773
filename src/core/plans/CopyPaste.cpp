/*
 * Implements copying, cutting, pasting and duplicating a selection through a TCopyList buffer,
 * plus the centring and menu captions these commands share. Copying fills the buffer in plan
 * order, and cutting copies and then deletes. Pasting takes a snapshot, appends the buffer's
 * records after the last element, selects them and moves them to the middle of the visible area.
 * MakeACopy is a copy followed by a paste, so it replaces the buffer's contents.
 */
#include "core/plans/CopyPaste.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include "core/elements/Extents.h"
#include "core/model/AppendRecords.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

// Keeps shifted coordinates within the 32-bit range instead of letting them wrap.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The centre of a span: the minimum plus half the difference, the half truncated toward zero.
int64_t Middle(int64_t min, int64_t max) {
  // For example, Middle(-3, 0) is -3 + (3 / 2) = -2, and Middle(1000, 3000) is 2000.
  return min + (max - min) / 2;
}

void MoveBy(TPlnRec& rec, int64_t dx, int64_t dy) {
  rec.BegPt.X = Clamp32(rec.BegPt.X.value() + dx);
  rec.BegPt.Y = Clamp32(rec.BegPt.Y.value() + dy);
  rec.EndPt.X = Clamp32(rec.EndPt.X.value() + dx);
  rec.EndPt.Y = Clamp32(rec.EndPt.Y.value() + dy);
}

// Counts the entries that name a real element and leaves the last such index in lastValid;
// lastValid keeps its passed value when no entry is valid.
int ValidEntries(const TRecs& plan, const TSelectedNumList& selection, int* lastValid) {
  int count = 0;
  for (int index : selection.items()) {
    if (plan.ValidIndex(index)) {
      ++count;
      *lastValid = index;
    }
  }
  return count;
}

}  // namespace

bool CopyToBuffer(const TRecs& plan, const TSelectedNumList& selection, TCopyList& buffer, uint8_t metricMode,
                  Prompter& prompter) {
  if (selection.Count() == 0) {
    prompter.Tell("No Elements Selected", "no drawing elements selected");
    return false;
  }
  // The buffer is emptied only after the empty-selection check, so an empty selection keeps the
  // previous buffer contents.
  buffer.FreeAll();
  buffer.SetMetricMode(metricMode);
  // A flag per plan index puts the selection into plan order and drops repeats and invalid
  // entries. For example, selection [5, 2] fills the buffer with element 2 and then element 5.
  std::vector<bool> selected(static_cast<size_t>(plan.Count()), false);
  for (int index : selection.items()) {
    if (plan.ValidIndex(index)) {
      selected[static_cast<size_t>(index)] = true;
    }
  }
  buffer.Reserve(static_cast<int>(std::count(selected.begin(), selected.end(), true)));
  for (int i = 0; i < plan.Count(); ++i) {
    if (selected[static_cast<size_t>(i)]) {
      buffer.AddCopy(plan.At(i).Rec);
    }
  }
  return true;
}

bool CutToBuffer(TRecs& plan, TSelectedNumList& selection, TCopyList& buffer, uint8_t metricMode,
                 TPlanSnapshot& snapshot, Prompter& prompter) {
  if (selection.Count() == 0 || !CopyToBuffer(plan, selection, buffer, metricMode, prompter)) {
    return false;
  }
  // DeleteElements receives its own copy of the indices, so the selection can be cleared
  // afterwards.
  plan.DeleteElements(selection.items());
  selection.Clear();
  snapshot.AlteredSinceSnapshot = true;
  plan.Modified = true;
  return true;
}

void CentreOnVisibleArea(TRecs& plan, const TSelectedNumList& selection, const VisibleArea& area,
                         const ExtentContext& extents) {
  const TExtent extent = SelectionExtent(plan, selection, extents);
  if (extent.untouched()) {
    return;
  }
  // Example with zoom 2, extent X 1000 … 3000, originX 100, scrollX 0 and clientWidth 800. The
  // middle, 2000, is pixel 1000 − 100 = 900, and the target is 0 + 400. So dx = (400 − 900) × 2 =
  // −1000 plan units. A zoom below 1 is treated as 1.
  const int64_t zoom = std::max<int32_t>(area.zoom, 1);
  const int64_t screenX = Middle(extent.minX, extent.maxX) / zoom - area.originX;
  const int64_t screenY = Middle(extent.minY, extent.maxY) / zoom - area.originY;
  const int64_t targetX = int64_t{area.scrollX} + area.clientWidth / 2;
  const int64_t targetY = int64_t{area.scrollY} + area.clientHeight / 2;
  const int64_t dx = (targetX - screenX) * zoom;
  const int64_t dy = (targetY - screenY) * zoom;
  for (int index : selection.items()) {
    if (TRecObj* element = plan.Item(index)) {
      MoveBy(element->Rec, dx, dy);
    }
  }
}

std::string LayerForNewElements(TRecs& plan) {
  std::string name = plan.Layers().ActiveName();
  // With no active layer, the base layer is used and registered so the table names it; either way,
  // the name is cut to the field capacity.
  if (name.empty()) {
    name = kBaseLayerName;
    plan.Layers().RegisterName(name);
  }
  return CutToCapacity(name, kLayerNameCapacity);
}

void TellWhenModesDiffer(uint8_t fromMode, uint8_t toMode, Prompter& prompter) {
  // Only mode 1 counts as metric, and every other value counts as the other kind, so 0 against 2
  // tells nothing.
  if ((fromMode == 1) != (toMode == 1)) {
    prompter.Tell(fromMode == 1 ? kFromMetricPlan : kFromUsaPlan, "");
  }
}

bool PasteFromBuffer(TRecs& plan, TSelectedNumList& selection, const TCopyList& buffer,
                     TPlanSnapshot& snapshot, Prompter& prompter, const PasteOptions& options) {
  if (buffer.Empty()) {
    return false;
  }
  const int first = plan.Count();
  try {
    // The snapshot is taken before anything is appended, and it is dropped again if appending runs
    // out of memory.
    snapshot.Take(plan, true, options.metricMode);
    // When layers are kept, no layer is passed, so records keep their own layer names;
    // RegisterLayersFrom then adds those names to the table, from first onward.
    const std::string layer = options.keepLayersOnPaste ? std::string() : LayerForNewElements(plan);
    AppendRecords(plan, buffer.records(),
                  options.keepLayersOnPaste ? std::nullopt : std::optional<std::string_view>(layer));
  } catch (const std::bad_alloc&) {
    // The plan is as it was (AppendRecords takes back what it appended).
    snapshot.Drop();
    prompter.Tell("Can't paste",
                  "Not enough memory to paste " + std::to_string(buffer.Count()) + " elements");
    return false;
  }
  if (options.keepLayersOnPaste) {
    RegisterLayersFrom(plan, first);
  }
  selection.Clear();
  for (int i = first; i < plan.Count(); ++i) {
    selection.Add(i);
  }
  CentreOnVisibleArea(plan, selection, options.area, options.extents);
  TellWhenModesDiffer(buffer.metricMode(), options.metricMode, prompter);
  snapshot.AlteredSinceSnapshot = true;
  if (plan.Layers().ActiveIndex() < 0) {
    plan.Layers().MakeFirstActive();
  }
  plan.Modified = true;
  return true;
}

bool MakeACopy(TRecs& plan, TSelectedNumList& selection, TCopyList& buffer, TPlanSnapshot& snapshot,
               Prompter& prompter, const PasteOptions& options) {
  return CopyToBuffer(plan, selection, buffer, options.metricMode, prompter) &&
         PasteFromBuffer(plan, selection, buffer, snapshot, prompter, options);
}

MenuCaption PasteCaption(const TCopyList& buffer, bool planOpen) {
  if (buffer.Empty()) {
    return {"&Paste From Buffer", false};
  }
  // A buffer of more than one element gives the group caption; a single element names its type.
  if (buffer.Count() > 1) {
    return {" Paste Group from Buffer", planOpen};
  }
  return {"&Paste " + TypeName(buffer.At(0).Task) + " from Buffer", planOpen};
}

SelectionCaptions SelectionCaptionsFor(const TRecs& plan, const TSelectedNumList& selection) {
  int only = -1;
  // The type is named only when exactly one entry is valid, and zero or several give "selected
  // group". Enabling depends on the raw selection count.
  const std::string s =
      ValidEntries(plan, selection, &only) == 1 ? " " + TypeName(plan.ElementType(only)) : " selected group";
  const bool any = selection.Count() > 0;
  return {{"Cu&t  " + s + "  to Buffer", any},
          {"&Copy  " + s + "  to Buffer", any},
          {"&Make a Copy of the " + s, any}};
}

}  // namespace plandera
