#pragma once

#include <string>
#include <vector>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"

namespace plandera {

// One item of a menu on the selection: its control name, caption and whether it shows.
struct TSelectionMenuItem {
  std::string Name;
  std::string Caption;
  bool Visible = true;
};

// The items of popupSelected, the menu a right-button selection opens, in menu order. With
// exactly one element selected the captions name its type ("&Delete Wall", "Copy Wall to the
// Copy Buffer"); with several the name is left out. The type-specific items show for the type
// of the first selected element only.
std::vector<TSelectionMenuItem> SelectionMenuItems(const TRecs& plan, const TSelectedNumList& selection);

// The selection's items of the drawing's context menu imagePopup: Properties1 "&Properties of
// selected Wall" (one element, enabled only then) or "… selected group", AlterSelectedElements1
// "&Alter" with the same ending, enabled with a selection, and UnselectAll2.
struct TImageMenuSelection {
  std::string PropertiesCaption;
  bool PropertiesEnabled = false;
  std::string AlterCaption;
  bool AlterEnabled = false;
  bool UnselectEnabled = false;
};
TImageMenuSelection ImageMenuSelection(const TRecs& plan, const TSelectedNumList& selection);

}  // namespace plandera
