#pragma once

#include "core/settings/Settings.h"
#include "core/tools/ToolSeams.h"
#include "core/units/DrawingUnits.h"
#include "core/view/ViewState.h"

namespace plandera {

// The snap grid as the tool engine and the window use it: the switch and the spacing in
// force, read live from the settings record, the drawing mode and the view, so a change of
// any of them takes effect on the next pointer event. It owns none of them.
class TSnapGrid final : public TSnapHook {
 public:
  TSnapGrid(const SnapGridSettings& grid, const DrawingUnits& units, const ViewState& view)
      : grid_(grid), units_(units), view_(view) {}

  bool SnapOn() const override { return grid_.GridOn; }
  // Unchanged while snap is off; else both coordinates rounded to the grid.
  PixelPoint SnapPoint(PixelPoint p) const override;

  // The spacing in force (may be below 1 for a manual spacing) and the step points snap to.
  int Spacing() const;
  int Step() const;

 private:
  const SnapGridSettings& grid_;
  const DrawingUnits& units_;
  const ViewState& view_;
};

}  // namespace plandera
