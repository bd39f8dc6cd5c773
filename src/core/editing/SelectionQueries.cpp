/*
 * Works out the one element type a selection shares, and the alteration bar setup that type calls
 * for.
 */
#include "core/editing/SelectionQueries.h"

#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

bool Fillable(int task) {
  return task == dtOval || task == dtRectangle || task == dtPolygon || task == dtFillPoly;
}

}  // namespace

int CommonSelectionType(const TRecs& plan, const TSelectedNumList& selection) {
  int first = -1;
  bool same = true;
  bool allFillable = true;
  for (int index : selection.items()) {
    // A stale index neither sets first nor spoils the match.
    if (!plan.ValidIndex(index)) {
      continue;
    }
    const int task = plan.At(index).Rec.Task;
    if (first < 0) {
      first = task;
      continue;
    }
    // allFillable checks only the elements after the first; the first is checked at the return. A
    // rectangle then an oval gives the rectangle's type, and a rectangle then a wall gives
    // dtHeader.
    same = same && task == first;
    allFillable = allFillable && Fillable(task);
  }
  if (first < 0) {
    return dtHeader;
  }
  return same || (Fillable(first) && allFillable) ? first : dtHeader;
}

TAlterationBarSetup AlterationBarFor(int commonType) {
  TAlterationBarSetup bar;
  bar.commonType = commonType;
  // Types not listed leave special empty; only dtImage turns off the colour and line-style
  // buttons.
  switch (commonType) {
    case dtOval:
    case dtRectangle:
    case dtPolygon:
    case dtFillPoly:
      bar.special = TSpecialButton{"FILLSPEC", "Change Fill Pattern"};
      break;
    case dtFraming:
    case dtScaledFillPoly:
      bar.special = TSpecialButton{"FRAMESPEC", "Change Scaled Pattern"};
      break;
    case dtText:
      bar.special = TSpecialButton{"TEXTSPEC", "Edit Text and Font"};
      break;
    case dtWall:
      bar.special = TSpecialButton{"WALLSPEC", "Change Wall Specs"};
      break;
    case dtUndefined:
      bar.special = TSpecialButton{"FIGSPEC", "Expand Figure"};
      break;
    default:
      break;
  }
  bar.colorAndLineStyle = commonType != dtImage;
  return bar;
}

}  // namespace plandera
