#pragma once

#include <string>

#include "core/model/SelectedNumList.h"
#include "core/settings/Settings.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"

namespace plandera {

// The process-wide values that belong to whichever plan is current: the current file name,
// the drawing mode, the view, the snap grid switches and the selection. The main window owns
// them; the open-plans list stores them into a plan when it stops being current and restores
// them when it becomes current again.
struct CurrentPlanContext {
  std::string& fileName;  // the current file name
  DrawingUnits& units;
  ViewState& view;
  SnapGridSettings& snapGrid;
  TSelectedNumList& selection;
};

}  // namespace plandera
