/*
 * Moves single elements between a plan and its redo list and keeps the selection's indices
 * matching the plan. The captions read the same last element and redo-list front that Undo and
 * Redo act on.
 */
#include "core/plans/UndoRedo.h"

#include "core/model/ElementTypes.h"

namespace plandera {

namespace {

void RemoveFromSelection(TSelectedNumList& selection, int index) {
  if (!selection.Contains(index)) {
    return;
  }
  // The entries are copied before Clear because the list is rebuilt from the copy without the
  // removed index.
  const std::vector<int> kept = selection.items();
  selection.Clear();
  for (int entry : kept) {
    if (entry != index) {
      selection.Add(entry);
    }
  }
}

// After the element at index left the plan, entries above it name the element one lower.
void CloseGapInSelection(TSelectedNumList& selection, int index) {
  const std::vector<int> kept = selection.items();
  selection.Clear();
  for (int entry : kept) {
    // Example: once index 3 has left the plan, the entries 2 and 5 become 2 and 4.
    selection.Add(entry > index ? entry - 1 : entry);
  }
}

}  // namespace

UndoResult UndoElement(TRecs& plan, TRedoList& redo, TSelectedNumList& selection) {
  const int last = plan.LastElementIndex();
  if (last < 0) {
    return UndoResult::Nothing;
  }
  // The index leaves the selection before the layer check, so it is dropped even when a hidden
  // layer stops the undo.
  RemoveFromSelection(selection, last);
  if (!plan.Layers().IsVisible(plan.ElementLayerName(last))) {
    return UndoResult::HiddenLayer;
  }
  redo.Push(plan.Extract(last));
  // Records after last that Undo skips (Task 16) keep their positions only one lower, so selected
  // indices above last must shift down too.
  CloseGapInSelection(selection, last);
  plan.Modified = true;
  return UndoResult::Done;
}

UndoResult RedoElement(TRecs& plan, TRedoList& redo) {
  std::unique_ptr<TRecObj> element = redo.Pop();
  if (!element) {
    return UndoResult::Nothing;
  }
  plan.Append(std::move(element));
  plan.Modified = true;
  return UndoResult::Done;
}

MenuCaption UndoCaption(const TRecs& plan) {
  const int last = plan.LastElementIndex();
  const std::string name = last < 0 ? std::string() : TypeName(plan.ElementType(last));
  return {"&Undo   " + name, last >= 0};
}

MenuCaption RedoCaption(const TRedoList& redo) {
  const TRecObj* first = redo.First();
  const std::string name = first ? TypeName(first->Rec.Task) : std::string();
  return {"&Redo   " + name, first != nullptr};
}

}  // namespace plandera
