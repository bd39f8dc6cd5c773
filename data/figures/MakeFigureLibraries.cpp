// Writes the figure libraries the program ships: MakeFigureLibraries <folder>.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Libraries.h"

// Returns 2 on a wrong argument count and 1 at the first library file that fails to write, leaving
// any files already written. Otherwise it returns 0.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MakeFigureLibraries FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Creates the folder and any missing parents; a folder that already exists is accepted.
  std::filesystem::create_directories(folder);
  for (const plandera::figures::LibraryDraft& library : plandera::figures::AllLibraries()) {
    const std::vector<uint8_t> bytes = plandera::figures::LibraryFileBytes(library);
    // trunc replaces any older file of the same name entirely.
    std::ofstream out(folder / library.file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", (folder / library.file).c_str());
      return 1;
    }
  }
  return 0;
}
