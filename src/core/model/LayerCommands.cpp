/*
 * Carries out the layer commands on a plan's TLayerObj. Questions and notices go through Prompter,
 * and window updates go through LayerHost hooks. Names arrive from the prompter as UTF-8.
 * StoredName turns them into Windows-1252 bytes cut to the layer-name capacity, and Shown converts
 * them back for display. Both rename paths share RenameRow, which differs only in its duplicate
 * rule. The commands that rename, move or delete set plan.Modified themselves.
 */
#include "core/model/LayerCommands.h"

#include "core/model/ElementTypes.h"
#include "core/model/ShortString.h"
#include "core/model/Windows1252.h"

namespace plandera {
namespace {

constexpr int kMaxName = kLayerNameCapacity;
constexpr const char* kQuote = "\"";

// A name typed by the user, as the table keeps it.
std::string StoredName(const std::string& utf8) {
  // Encoding happens before cutting, so the capacity counts stored Windows-1252 bytes rather than
  // UTF-8 bytes.
  return CutToCapacity(EncodeWindows1252(utf8), kMaxName);
}

std::string Shown(const std::string& bytes) {
  return DecodeWindows1252(bytes);
}

// A name of nothing but blanks is as blank as an empty one: it would show as nothing.
bool IsBlank(const std::string& name) {
  // Only spaces and tabs count as blanks; an empty string also finds no other character and is
  // blank.
  return name.find_first_not_of(" \t") == std::string::npos;
}

void Changed(LayerHost& host) {
  host.RefreshLayerDialog();
  host.ShowLayerDialog();
}

// Steps 2 to 5 of renaming the layer at row; fromMenu picks the menu's duplicate rule.
bool RenameRow(TRecs& plan, int row, bool fromMenu, Prompter& prompter, LayerHost& host) {
  TLayerObj& layers = plan.Layers();
  const std::string oldName = layers.At(row).Name;
  // oldName is copied before the table entry changes, so it can still identify the elements to
  // rename after the overwrite below.
  auto typed = prompter.Input("Enter New Layer Name  (10 characters max)", "", Shown(oldName), kMaxName);
  if (!typed) {
    return false;
  }
  const std::string newName = StoredName(*typed);
  if (IsBlank(newName)) {
    prompter.Tell("Blank layer name", "blank layer names are not allowed");
    return false;
  }
  const int existing = layers.IndexOfName(newName);
  // IndexOfName ignores letter case, so from the menu any match is refused, including the row
  // itself. Renaming "base" to "Base" from the menu is therefore rejected.
  if (fromMenu && existing >= 0) {
    prompter.Tell("Duplicate layer name", "Duplicate layer names not allowed");
    return false;
  }
  // From the dialog, an unchanged name ends the rename quietly, with no notice and nothing marked
  // modified.
  if (!fromMenu && newName == oldName) {
    return false;
  }
  // A match on the same row is allowed here, so the dialog can change only the letter case of a
  // layer's own name.
  if (!fromMenu && existing >= 0 && existing != row) {
    prompter.Tell("Duplicate layer name", "Duplicate layer names are not allowed");
    return false;
  }
  layers.At(row).Name = newName;
  plan.RenameLayerInElements(oldName, newName);
  plan.Modified = true;
  Changed(host);
  return true;
}

}  // namespace

bool AddLayer(TRecs& plan, Prompter& prompter, LayerHost& host, int makeNewLayersActive) {
  TLayerObj& layers = plan.Layers();
  // Proposes the next number: with 3 layers the default is "Layer 4", cut to capacity like any
  // stored name.
  const std::string proposed = CutToCapacity("Layer " + std::to_string(layers.Count() + 1), kMaxName);
  auto typed = prompter.Input("Enter Layer Name  (10 characters max)", "", proposed, kMaxName);
  if (!typed) {
    return false;
  }
  const std::string name = StoredName(*typed);
  if (IsBlank(name)) {
    prompter.Tell("Layer name", "You must enter a Layer Name");
    return false;
  }
  // RegisterName both checks for a case-insensitive duplicate and adds the layer, so on refusal
  // the table is left unchanged.
  if (!layers.RegisterName(name)) {
    prompter.Tell("Duplicate layer name", "Duplicate layer names are not allowed\r\n(" + Shown(name) + ")");
    return false;
  }
  bool makeActive = false;
  switch (static_cast<NewLayerActive>(makeNewLayersActive)) {
    case NewLayerActive::Never:
      break;
    case NewLayerActive::Always:
      makeActive = true;
      break;
    default:  // 0, and any value out of range, asks
      makeActive =
          prompter.Ask("New Layer", "Make new layer the active layer?", Buttons::YesNo) == Answer::Yes;
  }
  if (makeActive) {
    // The index is looked up after registering because RegisterName re-sorts the table, so the new
    // layer's position is not known earlier.
    layers.MakeOnlyActive(layers.IndexOfName(name));
  }
  Changed(host);
  return true;
}

bool RenameActiveLayer(TRecs& plan, Prompter& prompter, LayerHost& host) {
  const int row = plan.Layers().ActiveIndex();
  if (row < 0) {
    return false;
  }
  const std::string question =
      "Change Layer Name " + std::string(kQuote) + Shown(plan.Layers().At(row).Name) + kQuote + "?";
  if (prompter.Ask("Layer Name", question, Buttons::YesNo) != Answer::Yes) {
    return false;
  }
  return RenameRow(plan, row, true, prompter, host);
}

bool RenameLayerFromDialog(TRecs& plan, int row, Prompter& prompter, LayerHost& host) {
  if (row < 0 || row >= plan.Layers().Count()) {
    return false;
  }
  return RenameRow(plan, row, false, prompter, host);
}

bool MoveSelectedToActiveLayer(TRecs& plan, const TSelectedNumList& selection, Prompter& prompter,
                               LayerHost& host) {
  if (selection.Count() == 0) {
    prompter.Tell("Select elements", "Select drawing elements first");
    return false;
  }
  std::string active = plan.Layers().ActiveName();
  if (active.empty()) {
    active = kBaseLayerName;  // where new elements go while no layer is active
  }
  const std::string question =
      "Move selected elements to " + std::string(kQuote) + Shown(active) + kQuote + " Layer?";
  if (prompter.Ask("Move between layers", question, Buttons::YesNo) != Answer::Yes) {
    return false;
  }
  // Indices for which plan.Item gives null are skipped rather than stopping the move.
  for (int index : selection.items()) {
    if (TRecObj* obj = plan.Item(index)) {
      obj->Rec.Layer.Lname.SetBytes(active);
    }
  }
  plan.Modified = true;
  host.Redraw();
  host.ShowLayerDialog();
  return true;
}

bool DeleteActiveLayer(TRecs& plan, TSelectedNumList& selection, Prompter& prompter, LayerHost& host) {
  TLayerObj& layers = plan.Layers();
  const std::string active = layers.ActiveName();
  if (active.empty()) {
    return false;
  }
  const std::string shown = Shown(active);
  // With one layer the question offers to delete only its elements; the layer itself comes back
  // after RebuildLayerTable if nothing else is left.
  const std::string question = layers.Count() > 1
                                   ? "Permanently Delete The Layer: " + std::string(kQuote) + shown + kQuote +
                                         " and all drawing elements in it?"
                                   : shown + "  is the only layer." + "\n\r" +
                                         "You cannot delete the only layer." + "\n\r\n\r" +
                                         " Do you want to delete all the drawing elements within the layer?";
  if (prompter.Ask("Delete Layer", question, Buttons::YesNo) != Answer::Yes) {
    return false;
  }
  // Indices are gathered first and deleted in one call. Element names are compared as exact bytes
  // here, unlike the case-insensitive table lookups.
  std::vector<int> doomed;
  for (int i = 0; i < plan.Count(); ++i) {
    if (plan.At(i).Rec.Layer.Lname.Bytes() == active) {
      doomed.push_back(i);
    }
  }
  plan.DeleteElements(doomed);
  // The selection holds element indices that the deletion has just shifted, so it is emptied.
  selection.Clear();
  // Hidden layers are remembered by name before the table is rebuilt, then hidden again. Names
  // that no longer exist are ignored by SetVisible.
  std::vector<std::string> invisible;
  for (int i = 0; i < layers.Count(); ++i) {
    if (!layers.At(i).Visible) {
      invisible.push_back(layers.At(i).Name);
    }
  }
  plan.RebuildLayerTable();
  // When no layer is left after the rebuild, the base layer is registered so the plan always has
  // one.
  if (layers.Count() == 0) {
    layers.RegisterName(kBaseLayerName);
    layers.MakeFirstActive();
  }
  for (const std::string& name : invisible) {
    layers.SetVisible(name, false);
  }
  layers.MakeFirstActive();
  host.RefreshLayerDialog();
  host.Redraw();
  plan.Modified = true;
  return true;
}

void SelectAllInActiveLayer(const TRecs& plan, TSelectedNumList& selection, LayerHost& host) {
  selection.Clear();
  host.SelectGroupTool();
  const std::string active = plan.Layers().ActiveName();
  for (int i = 0; i < plan.Count(); ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    // Header records are never selected, even when their layer name matches.
    if (rec.Task != dtHeader && rec.Layer.Lname.Bytes() == active) {
      selection.Add(i);
      host.Highlight(i);
    }
  }
  host.SetUpAlterationBar();
}

void MakeAllLayersVisible(TRecs& plan, LayerHost& host) {
  plan.Layers().SetAllVisible(true);
  Changed(host);
  host.Redraw();
}

void MakeAllNonActiveLayersInvisible(TRecs& plan, LayerHost& host) {
  // Sets every layer's visible switch off, the active layer's included.
  plan.Layers().SetAllVisible(false);
  Changed(host);
  host.Redraw();
}

LayerMenuCaptions MakeLayerMenuCaptions(const TLayerObj& layers) {
  // With no active layer the name is empty and each caption ends in "()".
  const std::string name = Shown(layers.ActiveName());
  return {"&Move Selected Elements to Active Layer  (" + name + ")", "&Rename Active Layer    (" + name + ")",
          "&Delete Active Layer and All Its Elements    (" + name + ")",
          "Select All &Elements in Active Layer    (" + name + ")",
          "Copy &Active Layer to New Plan    (" + name + ")"};
}

std::string LayerDialogCaption(const std::string& planFileName) {
  // Both slash kinds are folder separators, so "plans/house.pln" and "plans\house.pln" both give
  // "Layers for: house.pln".
  size_t slash = planFileName.find_last_of("/\\");
  return "Layers for: " + (slash == std::string::npos ? planFileName : planFileName.substr(slash + 1));
}

}  // namespace plandera
