#pragma once

#include <cstdint>
#include <span>

namespace plandera {

// One library button of the figure dialog: the library key it shows (the button's Tag), its
// caption and the tab it sits on (0 figures, 1 symbols, 2 windows and doors).
struct TFigureLibraryButton {
  int32_t Key;
  const char* Caption;
  int Tab;
};

// The tabs of the figure dialog; the last one holds the recently used figures.
inline constexpr int kFigureTabCount = 4;
inline constexpr int kRecentFiguresTab = 3;
const char* FigureTabCaption(int tab);

// Every library button, in the order the dialog shows them.
std::span<const TFigureLibraryButton> FigureLibraryButtons();

// The library each tab shows first when the dialog opens (1, 9 and 18).
int32_t FirstLibraryOfTab(int tab);
// The tab a library key's button sits on, or -1 for a key no button shows.
int TabOfLibrary(int32_t key);

}  // namespace plandera
