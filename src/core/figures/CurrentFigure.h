#pragma once

#include <cstdint>

namespace plandera {

// The figure the figure tool places next, shared by the figure dialog, the tool and its builder:
// library key and figure index, the turn in whole degrees (it may grow past 360 while the user
// turns it), the two scales (1 = the size the library stores) and whether the tool stays for
// more copies. It lives as long as the program runs.
struct TCurrentFigure {
  int32_t Key = 1;
  int32_t Index = 0;
  int32_t Turn = 0;
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
  bool MultipleCopies = false;

  // What every pick in the figure dialog starts from: no turn, the stored size.
  void ResetTurnAndScales() {
    Turn = 0;
    ScaleX = 1.0f;
    ScaleY = 1.0f;
  }
};

}  // namespace plandera
