/*
 * Checks the captions and visibility of the selection popup menu items, and the image menu's
 * captions and enabled flags, against what is selected. The fixture builds a plan of one bare
 * record per element type and selects the given indices. It then gathers every item's caption by
 * name and the names of the hidden items, so each case compares whole sets. A single selection
 * puts the element's type word into captions and shows only that type's specific items. A group
 * drops the type word and takes its type items from the first selected element.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "core/editing/SelectionMenus.h"
#include "core/model/ElementTypes.h"

namespace plandera {
namespace {

class SelectionMenusTest : public ::testing::Test {
 protected:
  void Add(uint8_t task) {
    // Only Task is set, so the records differ in their type alone.
    TPlnRec rec = BlankRecord();
    rec.Task = task;
    plan.Append(std::make_unique<TRecObj>(rec));
  }
  // The items' captions by name, and the names of the hidden ones.
  void Build(std::initializer_list<int> selected) {
    // Clearing first makes each Build describe only the listed indices.
    selection.Clear();
    for (int index : selected) {
      selection.Add(index);
    }
    // Both collections are reset, so an item missing from a later build reads back through
    // operator[] as an empty caption rather than an old one.
    captions.clear();
    hidden.clear();
    for (const TSelectionMenuItem& item : SelectionMenuItems(plan, selection)) {
      captions[item.Name] = item.Caption;
      if (!item.Visible) {
        hidden.insert(item.Name);
      }
    }
  }
  TRecs plan;
  TSelectedNumList selection;
  std::map<std::string, std::string> captions;
  std::set<std::string> hidden;
};

// Every type-specific item hidden but those listed.
std::set<std::string> HiddenBut(std::set<std::string> shown) {
  // These eight are the type-specific items; each case hides all of them except the one or two its
  // type shows.
  std::set<std::string> all = {"EditTextandFont1",    "ResizeImagebyDimension1",
                               "ChangeFillPattern1",  "ChangeScaledPattern1",
                               "ChangeWallSpecs1",    "ExpandPredrawnFigure1",
                               "ConvertLinetoaWall1", "ConvertThisRectangletoWalledRectangle1"};
  for (const std::string& name : shown) {
    all.erase(name);
  }
  return all;
}

TEST_F(SelectionMenusTest, CaptionsAndVisibilityFollowTheSelection) {
  // Plan indices 0 to 7 follow this order, so the cases select by position: 2 is the wall, 6 the
  // undefined type, 5 the framing and 7 the oval.
  for (uint8_t task : {dtImage, dtText, dtWall, dtLine, dtRectangle, dtFraming, dtUndefined, dtOval}) {
    Add(task);
  }
  struct Case {
    std::initializer_list<int> selected;
    const char* deleteCaption;
    const char* copyCaption;
    const char* flipCaption;
    std::set<std::string> hidden;
  };
  // Union of two name sets, for cases that hide general items as well as type items.
  auto with = [](std::set<std::string> a, std::set<std::string> b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  // Image hides the colour and line style items. Text hides both flips and line style. The
  // undefined type is captioned Figure and hides line style. The group 5, 7 shows the scaled
  // pattern item because framing comes first.
  const Case cases[] = {
      {{0},
       "&Delete Image",
       "Copy Image to the Copy Buffer",
       "Flip Image &Horizontally",
       with(HiddenBut({"ResizeImagebyDimension1"}),
            {"ChangeSelectionColor2", "SetDrawingColortoSelectedElementLineColor1",
             "ChangeSelectionLineStyle2"})},
      {{1},
       "&Delete Text",
       "Copy Text to the Copy Buffer",
       "Flip Text &Horizontally",
       with(HiddenBut({"EditTextandFont1"}),
            {"FlipSelectionHorizontally2", "FlipSelectionVertically2", "ChangeSelectionLineStyle2"})},
      {{2},
       "&Delete Wall",
       "Copy Wall to the Copy Buffer",
       "Flip Wall &Horizontally",
       HiddenBut({"ChangeWallSpecs1"})},
      {{3},
       "&Delete Line",
       "Copy Line to the Copy Buffer",
       "Flip Line &Horizontally",
       HiddenBut({"ConvertLinetoaWall1"})},
      {{4},
       "&Delete Rectangle",
       "Copy Rectangle to the Copy Buffer",
       "Flip Rectangle &Horizontally",
       HiddenBut({"ConvertThisRectangletoWalledRectangle1", "ChangeFillPattern1"})},
      {{6},
       "&Delete Figure",
       "Copy Figure to the Copy Buffer",
       "Flip Figure &Horizontally",
       with(HiddenBut({"ExpandPredrawnFigure1"}), {"ChangeSelectionLineStyle2"})},
      // A group: no type in the captions; the type items follow the first element.
      {{0, 1, 2},
       "&Delete",
       "Copy to the Copy Buffer",
       "Flip &Horizontally",
       HiddenBut({"ResizeImagebyDimension1"})},
      {{5, 7},
       "&Delete",
       "Copy to the Copy Buffer",
       "Flip &Horizontally",
       HiddenBut({"ChangeScaledPattern1"})},
  };
  // Only the delete, copy and flip captions are compared per case, but hidden must match exactly,
  // not merely contain the listed names.
  for (const Case& c : cases) {
    Build(c.selected);
    EXPECT_EQ(captions["DeleteSelection1"], c.deleteCaption);
    EXPECT_EQ(captions["CopySelectiontoBuffer1"], c.copyCaption);
    EXPECT_EQ(captions["FlipSelectionHorizontally2"], c.flipCaption);
    EXPECT_EQ(hidden, c.hidden) << c.deleteCaption;
  }
  Build({2});
  EXPECT_EQ(captions["MoveSelection1"], "&Move Wall");
  EXPECT_EQ(captions["RotateSelection1"], "&Rotate Wall");
  EXPECT_EQ(captions["ResizeSelection1"], "Re-&Size Wall");
  EXPECT_EQ(captions["MakeaCopyofSelection1"], "Make a Copy of the Wall");
  EXPECT_EQ(captions["FlipSelectionVertically2"], "Flip Wall &Vertically");
  EXPECT_EQ(captions["ChangeSelectionColor2"], "Change Wall &Color");
  EXPECT_EQ(captions["ChangeSelectionLineStyle2"], "Change &Line Style for Wall");
  EXPECT_EQ(captions["UnselectSelection1"], "&Unselect");
  EXPECT_EQ(captions["SearchForAnotherElement1"], "Search For Another Element at This Location");
  Build({0, 1});
  // For a group the type word is dropped from this caption too, leaving nothing after "the".
  EXPECT_EQ(captions["MakeaCopyofSelection1"], "Make a Copy of the");
}

TEST_F(SelectionMenusTest, ImageMenuNamesOneElementOrTheGroup) {
  Add(dtWall);
  Add(dtText);
  // With nothing selected, the captions name the group, and properties, alter and unselect are all
  // disabled.
  TImageMenuSelection menu = ImageMenuSelection(plan, selection);
  EXPECT_EQ(menu.PropertiesCaption, "&Properties of selected group");
  EXPECT_FALSE(menu.PropertiesEnabled);
  EXPECT_FALSE(menu.AlterEnabled);
  EXPECT_FALSE(menu.UnselectEnabled);
  selection.Add(0);
  // One selected element puts its type into the captions and enables properties and alter.
  menu = ImageMenuSelection(plan, selection);
  EXPECT_EQ(menu.PropertiesCaption, "&Properties of selected Wall");
  EXPECT_EQ(menu.AlterCaption, "&Alter selected Wall");
  EXPECT_TRUE(menu.PropertiesEnabled);
  EXPECT_TRUE(menu.AlterEnabled);
  selection.Add(1);
  // A second element turns the alter caption back to group. Alter and unselect stay enabled, but
  // properties is disabled.
  menu = ImageMenuSelection(plan, selection);
  EXPECT_EQ(menu.AlterCaption, "&Alter selected group");
  EXPECT_FALSE(menu.PropertiesEnabled);
  EXPECT_TRUE(menu.AlterEnabled);
  EXPECT_TRUE(menu.UnselectEnabled);
}

}  // namespace
}  // namespace plandera
