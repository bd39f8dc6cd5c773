#pragma once

#include <functional>
#include <ostream>

#include "core/figures/FigureFolders.h"
#include "core/figures/MasterFigList.h"
#include "core/model/Recs.h"

namespace plandera {

struct TRenderContext;

// Where a headless command finds the figure libraries: the user's "Figures" folder and the
// shipped one, worked out as the window works them out. Asked only when a plan holds a figure,
// so plans without figures never look at the folders.
using FigureFoldersSource = std::function<TFigureFolders()>;

// The figure libraries of one headless run, loaded as the window loads them the first time a
// plan holding figures asks, and shared by every later plan of a batch.
class HeadlessFigures {
 public:
  HeadlessFigures() = default;
  explicit HeadlessFigures(FigureFoldersSource folders) : folders_(std::move(folders)) {}

  // The libraries to draw the plan's figures with; nullptr when the plan holds none, no folders
  // are known or no library loads. Loading is tried once per run; its messages (a damaged
  // library, no library at all) go to err as "plandera: " lines.
  const TMasterFigList* For(const TRecs& plan, std::ostream& err);

  // Makes the context draw the plan as the window does: every element type, figures included,
  // with the libraries For answers.
  void PrepareContext(TRenderContext& context, const TRecs& plan, std::ostream& err);

 private:
  FigureFoldersSource folders_;
  TMasterFigList list_;
  bool tried_ = false;
};

}  // namespace plandera
