#pragma once

#include <string>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/services/Prompter.h"

namespace plandera {

// What the layer commands need from the windows around them: redrawing, the
// layer dialog, the tool bar and the alteration bar. Every hook does nothing
// unless overridden.
class LayerHost {
 public:
  virtual ~LayerHost() = default;
  virtual void Redraw() {}
  virtual void RefreshLayerDialog() {}
  virtual void ShowLayerDialog() {}
  virtual void SelectGroupTool() {}
  virtual void Highlight(int /*index*/) {}
  virtual void SetUpAlterationBar() {}
};

// The "Make New Layers Active" preference.
enum class NewLayerActive { AskFirst = 0, Never = 1, Always = 2 };

// The commands of the Layers menu and of the layer dialog's Tasks menu, with
// their questions and notices. Layer names are Windows-1252 bytes in the plan
// and UTF-8 in the prompter. Each answers whether it changed anything.
bool AddLayer(TRecs& plan, Prompter& prompter, LayerHost& host, int makeNewLayersActive);
bool RenameActiveLayer(TRecs& plan, Prompter& prompter, LayerHost& host);
bool RenameLayerFromDialog(TRecs& plan, int row, Prompter& prompter, LayerHost& host);
bool MoveSelectedToActiveLayer(TRecs& plan, const TSelectedNumList& selection, Prompter& prompter,
                               LayerHost& host);
bool DeleteActiveLayer(TRecs& plan, TSelectedNumList& selection, Prompter& prompter, LayerHost& host);
void SelectAllInActiveLayer(const TRecs& plan, TSelectedNumList& selection, LayerHost& host);
void MakeAllLayersVisible(TRecs& plan, LayerHost& host);
void MakeAllNonActiveLayersInvisible(TRecs& plan, LayerHost& host);

// Captions of the menu items that act on the active layer (UTF-8 name inside).
struct LayerMenuCaptions {
  std::string moveSelected;
  std::string renameActive;
  std::string deleteActive;
  std::string selectAll;
  std::string copyActive;
};
LayerMenuCaptions MakeLayerMenuCaptions(const TLayerObj& layers);

// The layer dialog's caption: "Layers for: " and the plan file's name without folder.
std::string LayerDialogCaption(const std::string& planFileName);

}  // namespace plandera
