/*
 * Holds the figure dialog's fixed tables: its tab captions, its library buttons with their keys
 * and tabs, and the lookups between a key and a tab.
 */
#include "core/figures/FigureLibraryKeys.h"

#include <array>

namespace plandera {
namespace {

// Twenty-six buttons, with no button for key 25. Key 27 is listed among the symbol buttons after
// key 17. In a caption, & marks the accelerator letter and && shows a single ampersand.
constexpr std::array<TFigureLibraryButton, 26> kButtons = {{
    {1, "&Furniture", 0},       {2, "&Kitchen", 0},
    {3, "&Cabinets", 0},        {4, "&Bath", 0},
    {5, " &Euro Bath ", 0},     {6, "&Yard && Garden", 0},
    {7, "&Office", 0},          {8, "&Utilities", 0},
    {9, "&Plumbing", 1},        {10, "&Electrical", 1},
    {11, "&Indust. Elect", 1},  {12, " &Heat / AC ", 1},
    {13, "Alarm #&1", 1},       {14, "Alarm #&2", 1},
    {15, " &Fire Alarm ", 1},   {16, "&Misc. Symbols", 1},
    {17, "&Rise / Run", 1},     {27, "Theater Lights", 1},
    {18, " Windows# &1 ", 2},   {19, " Windows# &2 ", 2},
    {20, " Windows# &3 ", 2},   {21, "mm &Windows 1", 2},
    {22, "mm Wi&ndows 2", 2},   {23, "mm Win&dows 3", 2},
    {24, " &Italian Wind ", 2}, {26, "&Doors", 2},
}};

}  // namespace

const char* FigureTabCaption(int tab) {
  static constexpr const char* kTabs[kFigureTabCount] = {" Pre-Drawn Figures ", " Pre-drawn Symbols ",
                                                         " Windows and Doors ", "Recently Used"};
  // Any tab outside 0 … 3 gets an empty caption.
  return tab >= 0 && tab < kFigureTabCount ? kTabs[tab] : "";
}

std::span<const TFigureLibraryButton> FigureLibraryButtons() {
  return kButtons;
}

int32_t FirstLibraryOfTab(int tab) {
  static constexpr int32_t kFirst[] = {1, 9, 18};
  // Only the three library tabs have a first library. The recent-figures tab and any other value
  // fall back to library 1.
  return tab >= 0 && tab < 3 ? kFirst[tab] : 1;
}

int TabOfLibrary(int32_t key) {
  // The lookup is a linear scan, and the first button with the key gives the tab.
  for (const TFigureLibraryButton& button : kButtons) {
    if (button.Key == key) {
      return button.Tab;
    }
  }
  return -1;
}

}  // namespace plandera
