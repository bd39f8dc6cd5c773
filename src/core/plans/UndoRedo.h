#pragma once

#include <string>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/plans/RedoLists.h"

namespace plandera {

// How an Undo or Redo of one element ended.
enum class UndoResult {
  Done,         // the element moved between the plan and its redo list; the plan is modified
  Nothing,      // nothing to undo or redo
  HiddenLayer,  // the last element lies on a hidden layer: nothing moved until it is shown
};

// Undo of one element. The last element is the last one whose Task is not 16 (records the
// save drops are never undone, so they cannot block Undo). Its index leaves the selection;
// when it lies on a layer that is not visible nothing more happens. Otherwise it is taken out
// of the plan and put at the front of the redo list and the plan is marked modified.
UndoResult UndoElement(TRecs& plan, TRedoList& redo, TSelectedNumList& selection);

// Redo of one element: the first element of the redo list is appended to the plan (after any
// element drawn since it was undone) and the plan is marked modified.
UndoResult RedoElement(TRecs& plan, TRedoList& redo);

// A menu item's caption and whether it is enabled.
struct MenuCaption {
  std::string text;
  bool enabled = false;
  friend bool operator==(const MenuCaption&, const MenuCaption&) = default;
};

// The three Undo controls: "&Undo   " followed by the display name of the element Undo would
// take; disabled when there is none.
MenuCaption UndoCaption(const TRecs& plan);
// The three Redo controls: "&Redo   " followed by the display name of the first element of the
// redo list; disabled when the list is empty.
MenuCaption RedoCaption(const TRedoList& redo);

}  // namespace plandera
