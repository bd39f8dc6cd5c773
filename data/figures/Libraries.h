#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Sketch.h"

namespace plandera::figures {

// One figure to write: its name (with its size), its box in the library's drawing unit, and
// how it is drawn inside that box.
struct FigureDraft {
  std::string name;
  double width = 0;
  double height = 0;
  std::function<void(Sketch&)> draw;
};

// One library to write: its key, file name and library name; metric libraries are drawn in
// millimetres, all others in inches.
struct LibraryDraft {
  int key = 0;
  std::string file;
  std::string name;
  bool metric = false;
  std::vector<FigureDraft> figures;
};

// The libraries the program ships, one per key, grouped by what they hold.
std::vector<LibraryDraft> FurnitureLibraries();   // 1, 2, 3, 6, 7, 8
std::vector<LibraryDraft> BathLibraries();        // 4, 5
std::vector<LibraryDraft> SymbolLibraries();      // 9 … 17, 27
std::vector<LibraryDraft> WindowDoorLibraries();  // 18 … 24, 26

std::vector<LibraryDraft> AllLibraries();

// The library as a figure file: header record, then each figure's header and records.
std::vector<uint8_t> LibraryFileBytes(const LibraryDraft& library);

}  // namespace plandera::figures
