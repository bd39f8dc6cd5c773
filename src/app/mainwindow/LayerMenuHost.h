#pragma once

#include <functional>

#include "core/model/LayerCommands.h"

namespace plandera {

// What the layer commands of the main window's Layers menu ask of the window, as callbacks:
// redrawing, refreshing and showing the layer dialog, the group tool and the alteration bar.
class LayerMenuHost final : public LayerHost {
 public:
  std::function<void()> redraw;
  std::function<void()> refreshDialog;
  std::function<void()> showDialog;
  std::function<void()> selectGroupTool;
  std::function<void()> setUpAlterationBar;

  void Redraw() override { Call(redraw); }
  void RefreshLayerDialog() override { Call(refreshDialog); }
  void ShowLayerDialog() override { Call(showDialog); }
  void SelectGroupTool() override { Call(selectGroupTool); }
  void SetUpAlterationBar() override { Call(setUpAlterationBar); }

 private:
  static void Call(const std::function<void()>& f) {
    if (f) {
      f();
    }
  }
};

}  // namespace plandera
