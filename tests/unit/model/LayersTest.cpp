/*
 * Tests the layer table TLayerObj and the layer commands that act on a TRecs plan through a
 * ScriptedPrompter and a RecordingHost. The table tests check that names match without case, are
 * cut to 10 characters and stay sorted, and that each layer's Active and Visible switches move
 * with it when the table is resorted. Each command test queues inputs and answers on the prompter
 * before a call. It then checks the returned flag, the last message shown, the plan's elements and
 * layers, and the host's counters. Describe turns a whole table into one string so two tables can
 * be compared field by field.
 */
#include <gtest/gtest.h>

#include "core/model/ElementTypes.h"
#include "core/model/LayerCommands.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::ScriptedPrompter;

// Records what the commands asked of the windows.
struct RecordingHost : LayerHost {
  // Each counter rises by one per call of its LayerHost method, so a test can check how often a
  // command redrew, refreshed or showed the layer dialog, chose the group tool or set up the
  // alteration bar.
  int redraws = 0, refreshes = 0, shows = 0, groupTool = 0, alterationBar = 0;
  // Element indices in the order Highlight received them, so a test can check both which elements
  // were highlighted and in what order.
  std::vector<int> highlighted;
  void Redraw() override { ++redraws; }
  void RefreshLayerDialog() override { ++refreshes; }
  void ShowLayerDialog() override { ++shows; }
  void SelectGroupTool() override { ++groupTool; }
  void Highlight(int index) override { highlighted.push_back(index); }
  void SetUpAlterationBar() override { ++alterationBar; }
};

// Appends a 10-unit horizontal line from (x, 0) to (x + 10, 0) naming the given layer; x lands in
// BegPt.X, which later tests read back to tell elements apart after deletions.
void AddElement(TRecs& plan, const char* layer, int x = 0) {
  auto obj = std::make_unique<TRecObj>();
  obj->Rec.Task = dtLine;
  obj->Rec.BegPt = {x, 0};
  obj->Rec.EndPt = {x + 10, 0};
  obj->Rec.Layer.Lname.SetText(layer);
  plan.Append(std::move(obj));
}

// Every field of every layer, in table order.
std::string Describe(const TLayerObj& layers) {
  std::string text;
  for (int i = 0; i < layers.Count(); ++i) {
    const TDataObj& layer = layers.At(i);
    // Each layer becomes "Name/Number", then A or - for Active and V or - for Visible, then a
    // space, for example "Walls/3-V ".
    text += layer.Name + "/" + std::to_string(layer.Number) + (layer.Active ? "A" : "-") +
            (layer.Visible ? "V" : "-") + " ";
  }
  return text;
}

// RegisterNames must leave the same table and return the same flag as calling RegisterName for
// each name and or-ing the results. Both tables start from the same existing names, with the first
// one hidden and the first layer active, so the way the switches move is compared too.
TEST(LayerObj, RegisteringNamesTogetherEqualsRegisteringThemInTurn) {
  struct Case {
    const char* what;
    std::vector<std::string> existing;
    std::vector<std::string> names;
  } cases[] = {
      {"empty table", {}, {"Walls", "walls", "Base Layer", "WALLS", "Doors", "Base Layer"}},
      {"names cut to 10", {}, {"Electrical1", "electrical2", "Electrical", "Roof"}},
      {"accented letters fold", {}, {"\xC9tage", "\xE9TAGE", "\xC9tag", "\x8A" "a", "\x9A" "A"}},
      {"empty name", {}, {"", "Roof", ""}},
      {"known names", {"Walls", "Roof"}, {"roof", "Attic", "WALLS", "attic", "Zed"}},
      {"nothing new", {"Walls", "Roof"}, {"ROOF", "walls"}},
      {"nothing", {"Walls"}, {}},
  };
  for (const Case& c : cases) {
    TLayerObj together;
    TLayerObj inTurn;
    for (const std::string& name : c.existing) {
      together.RegisterName(name);
      inTurn.RegisterName(name);
    }
    // The same call on both tables keeps them equal whatever SetVisible does with an empty name.
    together.SetVisible(c.existing.empty() ? "" : c.existing[0], false);
    inTurn.SetVisible(c.existing.empty() ? "" : c.existing[0], false);
    together.MakeFirstActive();
    inTurn.MakeFirstActive();
    bool addedInTurn = false;
    for (const std::string& name : c.names) {
      // RegisterName comes before ||, so every name is registered even after an earlier one
      // returned true; the other order would short-circuit and skip the rest.
      addedInTurn = inTurn.RegisterName(name) || addedInTurn;
    }
    // RegisterNames takes string_views, which point into c.names; c.names outlives the call.
    std::vector<std::string_view> views(c.names.begin(), c.names.end());
    EXPECT_EQ(together.RegisterNames(views), addedInTurn) << c.what;
    EXPECT_EQ(Describe(together), Describe(inTurn)) << c.what;
  }

  // A table left out of order by a rename is sorted again, as one registration in turn would.
  TLayerObj renamed;
  renamed.RegisterName("Attic");
  renamed.RegisterName("Roof");
  // Renaming in place through At(0) puts Zinc ahead of Roof, breaking the sorted order that the
  // next registration must restore.
  renamed.At(0).Name = "Zinc";
  TLayerObj renamedInTurn;
  renamedInTurn.RegisterName("Attic");
  renamedInTurn.RegisterName("Roof");
  renamedInTurn.At(0).Name = "Zinc";
  // zinc matches Zinc without case, so only Cellar is new, and the expected names are Cellar,
  // Roof, Zinc.
  renamed.RegisterNames({"zinc", "Cellar", "roof"});
  renamedInTurn.RegisterName("zinc");
  renamedInTurn.RegisterName("Cellar");
  renamedInTurn.RegisterName("roof");
  EXPECT_EQ(Describe(renamed), Describe(renamedInTurn));
  EXPECT_EQ(renamed.Names(), (std::vector<std::string>{"Cellar", "Roof", "Zinc"}));
}

// An empty table reports every name visible, an empty active name and a visible active layer. A
// name already present in another case is refused. A name over 10 characters is cut. Walls keeps
// its hidden switch when a new name is sorted in ahead of it.
TEST(LayerObj, SortedWithoutCaseAndSwitchesFollowTheirLayers) {
  TLayerObj layers;
  EXPECT_TRUE(layers.IsVisible("anything"));  // empty table
  EXPECT_EQ(layers.ActiveName(), "");
  EXPECT_TRUE(layers.IsActiveLayerVisible());
  layers.RegisterName("Walls");
  layers.RegisterName("Base Layer");
  // IndexOfName matches without case, so "base layer" finds Base Layer, which sorts to index 0
  // ahead of Walls.
  layers.MakeOnlyActive(layers.IndexOfName("base layer"));
  layers.SetVisible("WALLS", false);
  EXPECT_TRUE(layers.RegisterName("Doors"));
  EXPECT_FALSE(layers.RegisterName("walls"));
  EXPECT_EQ(layers.Names(), (std::vector<std::string>{"Base Layer", "Doors", "Walls"}));
  EXPECT_TRUE(layers.At(0).Active && layers.At(0).Visible);
  EXPECT_FALSE(layers.At(1).Active);
  EXPECT_FALSE(layers.At(2).Visible);
  // Doors sits at index 1 and its Number is 2, one more than its index.
  EXPECT_EQ(layers.At(1).Number, 2);
  EXPECT_TRUE(layers.IsVisible("Roof"));  // unknown names are visible
  EXPECT_FALSE(layers.IsVisible("walls"));
  EXPECT_EQ(layers.CountInvisible(), 1);
  // "Fourteen chars" is stored as "Fourteen c", which sorts between Doors and Walls and pushes
  // Walls to index 3.
  EXPECT_TRUE(layers.RegisterName("Fourteen chars"));
  EXPECT_EQ(layers.IndexOfName("fourteen c"), 2);
  EXPECT_EQ(layers.At(2).Name, "Fourteen c");
  EXPECT_FALSE(layers.At(3).Visible);  // Walls keeps its switch as it moves down
  // Solo(3) makes Walls the active layer and hides the other three, leaving Walls visible.
  layers.Solo(3);
  EXPECT_EQ(layers.ActiveName(), "Walls");
  EXPECT_EQ(layers.CountInvisible(), 3);
  EXPECT_TRUE(layers.IsActiveLayerVisible());
}

// A cancelled input (nullopt), an empty name and a case-only copy of Base Layer each return false
// with their own message. With 0 as the last argument, a valid name asks whether to activate the
// new layer. With 2 it activates the new layer without asking, and with 1 it leaves the active
// layer unchanged.
TEST(LayerCommands, AddLayerChecksTheNameAndAsksAboutActivating) {
  TRecs plan;
  // ClearPlan leaves a single Base Layer, which the duplicate check below relies on.
  plan.ClearPlan();
  ScriptedPrompter prompter;
  RecordingHost host;
  prompter.QueueInput(std::nullopt);
  EXPECT_FALSE(AddLayer(plan, prompter, host, 0));
  EXPECT_EQ(prompter.last().heading, "Enter Layer Name  (10 characters max)");
  prompter.QueueInput("");
  EXPECT_FALSE(AddLayer(plan, prompter, host, 0));
  EXPECT_EQ(prompter.last().heading, "Layer name");
  EXPECT_EQ(prompter.last().text, "You must enter a Layer Name");
  prompter.QueueInput("base layer");
  EXPECT_FALSE(AddLayer(plan, prompter, host, 0));
  EXPECT_EQ(prompter.last().heading, "Duplicate layer name");
  // The message puts the typed name on a new line after \r\n, in parentheses.
  EXPECT_EQ(prompter.last().text, "Duplicate layer names are not allowed\r\n(base layer)");

  prompter.QueueInput("Walls");
  prompter.QueueAnswer(Answer::No);
  EXPECT_TRUE(AddLayer(plan, prompter, host, 0));
  EXPECT_EQ(prompter.last().heading, "New Layer");
  EXPECT_EQ(prompter.last().text, "Make new layer the active layer?");
  EXPECT_EQ(plan.Layers().ActiveName(), "Base Layer");
  prompter.QueueInput("Doors");
  EXPECT_TRUE(AddLayer(plan, prompter, host, 2));
  EXPECT_EQ(plan.Layers().ActiveName(), "Doors");
  prompter.QueueInput("Roof");
  EXPECT_TRUE(AddLayer(plan, prompter, host, 1));
  EXPECT_EQ(plan.Layers().ActiveName(), "Doors");
  EXPECT_TRUE(prompter.AllAnswersUsed());
  // The layer dialog is shown once per successful add, three times in all, and adding layers does
  // not mark the plan modified.
  EXPECT_EQ(host.shows, 3);
  EXPECT_FALSE(plan.Modified);
}

// From the menu, RenameActiveLayer first asks for confirmation and then for a name. It refuses a
// blank name and any name that matches a layer without case, even the active layer's own name.
// From the dialog, RenameLayerFromDialog asks no confirmation, treats the exact same name as no
// change and accepts a change of case. A successful rename updates matching elements and marks the
// plan modified.
TEST(LayerCommands, RenameFromMenuAndFromDialog) {
  TRecs plan;
  plan.ClearPlan();
  plan.Layers().RegisterName("Walls");
  // This element's layer name is in capitals, yet it follows the rename of Base Layer below, since
  // elements are matched without case.
  AddElement(plan, "BASE LAYER");
  AddElement(plan, "Walls");
  ScriptedPrompter prompter;
  RecordingHost host;

  prompter.QueueAnswer(Answer::Yes);
  prompter.QueueInput("base layer");  // a change of case only is refused from the menu
  EXPECT_FALSE(RenameActiveLayer(plan, prompter, host));
  EXPECT_EQ(prompter.shown()[0].heading, "Layer Name");
  EXPECT_EQ(prompter.shown()[0].text, "Change Layer Name \"Base Layer\"?");
  EXPECT_EQ(prompter.last().text, "Duplicate layer names not allowed");

  prompter.QueueAnswer(Answer::No);
  // Answering No to the confirmation ends the command and returns false.
  EXPECT_FALSE(RenameActiveLayer(plan, prompter, host));
  prompter.QueueAnswer(Answer::Yes);
  // Spaces alone count as a blank name.
  prompter.QueueInput("   ");
  EXPECT_FALSE(RenameActiveLayer(plan, prompter, host));
  EXPECT_EQ(prompter.last().heading, "Blank layer name");
  EXPECT_FALSE(plan.Modified);
  prompter.QueueAnswer(Answer::Yes);
  prompter.QueueInput("Ground floor plan");
  EXPECT_TRUE(RenameActiveLayer(plan, prompter, host));
  // "Ground floor plan" is cut to its first 10 characters, both in the table and in element 0.
  EXPECT_EQ(plan.Layers().ActiveName(), "Ground flo");
  EXPECT_EQ(plan.ElementLayerName(0), "Ground flo");
  EXPECT_TRUE(plan.Modified);

  prompter.QueueInput("");
  // Index 1 is Walls, since Ground flo sorts before it.
  EXPECT_FALSE(RenameLayerFromDialog(plan, 1, prompter, host));
  EXPECT_EQ(prompter.last().text, "blank layer names are not allowed");
  prompter.QueueInput("ground FLO");
  EXPECT_FALSE(RenameLayerFromDialog(plan, 1, prompter, host));
  EXPECT_EQ(prompter.last().text, "Duplicate layer names are not allowed");
  // Clear empties the record of shown prompts, so the size check below sees only this call's
  // prompt.
  prompter.Clear();
  prompter.QueueInput("Walls");  // the same name again does nothing
  EXPECT_FALSE(RenameLayerFromDialog(plan, 1, prompter, host));
  // Only the name prompt was shown: no error message followed.
  EXPECT_EQ(prompter.shown().size(), 1u);
  prompter.QueueInput("WALLS");  // from the dialog a change of case is a rename
  EXPECT_TRUE(RenameLayerFromDialog(plan, 1, prompter, host));
  EXPECT_EQ(plan.ElementLayerName(1), "WALLS");
  EXPECT_TRUE(prompter.AllAnswersUsed());
}

// With Roof active, an empty selection gets a message and false. After confirmation only the
// selected index 1 moves to Roof. Index 7, past the two elements, is passed over.
TEST(LayerCommands, MoveSelectedElements) {
  TRecs plan;
  plan.ClearPlan();
  plan.Layers().RegisterName("Roof");
  // Roof sorts after Base Layer, so index 1 makes Roof the only active layer.
  plan.Layers().MakeOnlyActive(1);
  AddElement(plan, "Base Layer");
  AddElement(plan, "Base Layer");
  ScriptedPrompter prompter;
  RecordingHost host;
  TSelectedNumList selection;
  EXPECT_FALSE(MoveSelectedToActiveLayer(plan, selection, prompter, host));
  EXPECT_EQ(prompter.last().heading, "Select elements");
  EXPECT_EQ(prompter.last().text, "Select drawing elements first");
  selection.Add(1);
  selection.Add(7);
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(MoveSelectedToActiveLayer(plan, selection, prompter, host));
  EXPECT_EQ(prompter.last().heading, "Move between layers");
  EXPECT_EQ(prompter.last().text, "Move selected elements to \"Roof\" Layer?");
  EXPECT_EQ(plan.ElementLayerName(0), "Base Layer");
  EXPECT_EQ(plan.ElementLayerName(1), "Roof");
  EXPECT_TRUE(plan.Modified);
}

// A No answer deletes nothing. After Yes, only elements whose layer name equals Base Layer exactly
// are removed and the selection is emptied. The table is then rebuilt from the remaining elements'
// names, keeping Walls hidden and making the first layer active.
TEST(LayerCommands, DeleteActiveLayerRebuildsTheTable) {
  TRecs plan;
  plan.ClearPlan();
  plan.Layers().RegisterName("Roof");
  plan.Layers().RegisterName("Walls");
  plan.Layers().SetVisible("Walls", false);
  AddElement(plan, "Base Layer", 0);
  AddElement(plan, "Walls", 1);
  AddElement(plan, "BASE LAYER", 2);  // not the same name exactly: kept
  AddElement(plan, "Base Layer", 3);
  ScriptedPrompter prompter;
  RecordingHost host;
  TSelectedNumList selection;
  selection.Add(1);
  prompter.QueueAnswer(Answer::No);
  EXPECT_FALSE(DeleteActiveLayer(plan, selection, prompter, host));
  EXPECT_EQ(prompter.last().heading, "Delete Layer");
  EXPECT_EQ(prompter.last().text,
            "Permanently Delete The Layer: \"Base Layer\" and all drawing elements in it?");
  EXPECT_EQ(plan.Count(), 4);
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(DeleteActiveLayer(plan, selection, prompter, host));
  // The elements at x 0 and x 3 were in Base Layer; those at x 1 and x 2 remain, in order.
  ASSERT_EQ(plan.Count(), 2);
  EXPECT_EQ(plan.ElementCopy(0).BegPt.X, 1);
  EXPECT_EQ(plan.ElementCopy(1).BegPt.X, 2);
  EXPECT_EQ(selection.Count(), 0);
  // Roof had no elements and vanished; Walls stays hidden; the first layer is active.
  EXPECT_EQ(plan.Layers().Names(), (std::vector<std::string>{"BASE LAYER", "Walls"}));
  EXPECT_EQ(plan.Layers().ActiveName(), "BASE LAYER");
  EXPECT_FALSE(plan.Layers().IsVisible("Walls"));
  EXPECT_TRUE(plan.Modified);
}

// When only one layer exists, the command instead offers to delete all its elements. Yes empties
// the plan and leaves a single active Base Layer.
TEST(LayerCommands, DeletingTheOnlyLayerLeavesAnEmptyBaseLayerPlan) {
  TRecs plan;
  AddElement(plan, "Roof");
  AddElement(plan, "Roof");
  // The plan is not cleared here, so the table comes only from the two elements' layer name Roof.
  plan.RebuildLayerTable();
  plan.Layers().MakeFirstActive();
  EXPECT_EQ(plan.Layers().Names(), std::vector<std::string>{"Roof"});
  EXPECT_TRUE(plan.Layers().IsActiveLayerVisible());
  ScriptedPrompter prompter;
  RecordingHost host;
  TSelectedNumList selection;
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_TRUE(DeleteActiveLayer(plan, selection, prompter, host));
  EXPECT_EQ(
      prompter.last().text,
      "Roof  is the only layer.\n\rYou cannot delete the only layer.\n\r\n\r Do you want to delete all the "
      "drawing elements within the layer?");
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(plan.Layers().Names(), std::vector<std::string>{"Base Layer"});
  EXPECT_EQ(plan.Layers().ActiveName(), "Base Layer");
}

// SelectAllInActiveLayer replaces the selection, dropping index 1, with the elements whose layer
// name matches Base Layer exactly. It highlights each one and selects the group tool and
// alteration bar once. The two visibility commands each redraw once and show the layer dialog
// once.
TEST(LayerCommands, SelectAllMatchesCaseAndVisibilityCommands) {
  TRecs plan;
  plan.ClearPlan();
  AddElement(plan, "Base Layer");
  AddElement(plan, "base layer");
  AddElement(plan, "Base Layer");
  RecordingHost host;
  TSelectedNumList selection;
  selection.Add(1);
  SelectAllInActiveLayer(plan, selection, host);
  EXPECT_EQ(selection.items(), (std::vector<int>{0, 2}));
  EXPECT_EQ(host.highlighted, (std::vector<int>{0, 2}));
  EXPECT_EQ(host.groupTool, 1);
  EXPECT_EQ(host.alterationBar, 1);

  plan.Layers().RegisterName("Roof");
  MakeAllNonActiveLayersInvisible(plan, host);
  EXPECT_EQ(plan.Layers().CountInvisible(), 2);
  EXPECT_FALSE(plan.Layers().IsActiveLayerVisible());
  EXPECT_FALSE(plan.Layers().IsVisible(plan.ElementLayerName(1)));  // hidden with its layer despite case
  MakeAllLayersVisible(plan, host);
  EXPECT_EQ(plan.Layers().CountInvisible(), 0);
  EXPECT_EQ(host.redraws, 2);
  EXPECT_EQ(host.shows, 2);
}

TEST(LayerCommands, CaptionsCarryTheActiveName) {
  TLayerObj layers;
  layers.RegisterName("Caf\xE9");
  layers.MakeFirstActive();
  LayerMenuCaptions captions = MakeLayerMenuCaptions(layers);
  EXPECT_EQ(captions.moveSelected, "&Move Selected Elements to Active Layer  (Caf\u00E9)");
  EXPECT_EQ(captions.renameActive, "&Rename Active Layer    (Caf\u00E9)");
  EXPECT_EQ(captions.deleteActive, "&Delete Active Layer and All Its Elements    (Caf\u00E9)");
  EXPECT_EQ(captions.selectAll, "Select All &Elements in Active Layer    (Caf\u00E9)");
  EXPECT_EQ(captions.copyActive, "Copy &Active Layer to New Plan    (Caf\u00E9)");
  // Only the part after the last slash is kept; a name without a slash is used whole.
  EXPECT_EQ(LayerDialogCaption("/home/ann/plans/House.pln"), "Layers for: House.pln");
  EXPECT_EQ(LayerDialogCaption("Unnamed Plan 1"), "Layers for: Unnamed Plan 1");
}

}  // namespace
}  // namespace plandera
