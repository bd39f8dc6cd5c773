/*
 * Builds the names, captions and visibility of the selection's popup items, and the selection part
 * of the drawing's context menu, from the selection's count and the type of its first element.
 */
#include "core/editing/SelectionMenus.h"

#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

int FirstType(const TRecs& plan, const TSelectedNumList& selection) {
  // With nothing selected, -1 is passed as the index, so the type is whatever ElementType answers
  // for a missing element.
  return plan.ElementType(selection.Count() > 0 ? selection.items().front() : -1);  // 16 for none
}

bool Fillable(int t) {
  return t == dtOval || t == dtRectangle || t == dtPolygon || t == dtFillPoly;
}

}  // namespace

std::vector<TSelectionMenuItem> SelectionMenuItems(const TRecs& plan, const TSelectedNumList& selection) {
  const int t = FirstType(plan, selection);
  const bool one = selection.Count() == 1;
  // s is empty unless exactly one element is selected, so with several the captions read
  // "&Delete", "Make a Copy of the" and so on.
  const std::string s = one ? " " + TypeName(t) : std::string();
  // The colour and line-style items follow the element only when there is exactly one.
  const bool colour = !one || t != dtImage;
  const bool lineStyle = !one || (t != dtText && t != dtUndefined && t != dtImage);
  // The type-specific items test t even with several selected, so a mixed group whose first
  // element is a wall still shows Change Wall Specs.
  return {
      {"DeleteSelection1", "&Delete" + s},
      {"MoveSelection1", "&Move" + s},
      {"RotateSelection1", "&Rotate" + s},
      {"ResizeSelection1", "Re-&Size" + s},
      {"CopySelectiontoBuffer1", "Copy" + s + " to the Copy Buffer"},
      {"MakeaCopyofSelection1", "Make a Copy of the" + s},
      {"EditTextandFont1", "Edit Text and Font", t == dtText},
      {"ResizeImagebyDimension1", "Resize Image by Dimension", t == dtImage},
      {"ChangeFillPattern1", "Change Fill Pattern", Fillable(t)},
      {"ChangeScaledPattern1", "Change Scaled Pattern", t == dtFraming || t == dtScaledFillPoly},
      {"ChangeWallSpecs1", "Change Wall Specs", t == dtWall},
      {"ExpandPredrawnFigure1", "Expand Predrawn Figure", t == dtUndefined},
      {"ConvertLinetoaWall1", "Convert This Line to a Wall", t == dtLine},
      {"ConvertThisRectangletoWalledRectangle1", "Convert This Rectangle to a Rectangle of Walls",
       t == dtRectangle},
      {"FlipSelectionHorizontally2", "Flip" + s + " &Horizontally", t != dtText},
      {"FlipSelectionVertically2", "Flip" + s + " &Vertically", t != dtText},
      {"ChangeSelectionColor2", "Change" + s + " &Color", colour},
      {"SetDrawingColortoSelectedElementLineColor1", "Set Drawing Color to Selected Element Line Color",
       colour},
      {"ChangeSelectionLineStyle2", "Change &Line Style for" + s, lineStyle},
      {"UnselectSelection1", "&Unselect"},
      {"PropertiesofSelectedElement1", "Properties of Selected Element"},
      {"SearchForAnotherElement1", "Search For Another Element at This Location"},
      {"CloseThisMenu1", "Close This Menu"},
  };
}

TImageMenuSelection ImageMenuSelection(const TRecs& plan, const TSelectedNumList& selection) {
  const int count = selection.Count();
  // With no selection the suffix still reads " selected group", but Alter and Unselect are both
  // disabled then.
  const std::string suffix =
      count == 1 ? " selected " + TypeName(FirstType(plan, selection)) : " selected group";
  TImageMenuSelection menu;
  menu.PropertiesCaption = "&Properties of" + suffix;
  menu.PropertiesEnabled = count == 1;
  menu.AlterCaption = "&Alter" + suffix;
  menu.AlterEnabled = count > 0;
  menu.UnselectEnabled = count > 0;
  return menu;
}

}  // namespace plandera
