/*
 * Turns each LibraryDraft into the bytes of one figure file and gathers the library groups into
 * one list. LibraryFileBytes writes a library header, then for each figure a header holding its
 * scaled box, followed by the records a new Sketch collects from that figure's draw function. All
 * of a library's records sit on a layer named after the library.
 */
#include <cmath>

#include "Libraries.h"
#include "core/model/ElementTypes.h"

namespace plandera::figures {
namespace {

// Layer names hold ten characters.
std::string LayerName(const std::string& libraryName) {
  return libraryName.substr(0, kLayerNameCapacity);
}

// Appends the record's serialized bytes directly after the previous ones, with nothing between
// records.
void Append(std::vector<uint8_t>& bytes, const TPlnRec& rec) {
  const TRecordBytes b = ToBytes(rec);
  bytes.insert(bytes.end(), b.begin(), b.end());
}

}  // namespace

std::vector<LibraryDraft> AllLibraries() {
  std::vector<LibraryDraft> all;
  // Groups come in this order and each keeps its own order, so the combined list is not sorted by
  // key.
  for (auto group : {FurnitureLibraries, BathLibraries, SymbolLibraries, WindowDoorLibraries}) {
    for (LibraryDraft& library : group()) {
      all.push_back(std::move(library));
    }
  }
  return all;
}

std::vector<uint8_t> LibraryFileBytes(const LibraryDraft& library) {
  // Plan units per drawing unit: a 16 x 16 inch figure gets EndPt (512, 512), while a metric
  // figure keeps its millimetres as they are.
  const double unit = library.metric ? 1.0 : 32.0;
  const std::string layer = LayerName(library.name);
  std::vector<uint8_t> bytes;
  TPlnRec header = BlankRecord();
  header.Task = dtHeader;
  // The library's key is carried in the X of the header's BegPt.
  header.BegPt = {library.key, 0};
  header.Text.txt.SetBytes(library.name);
  Append(bytes, header);
  for (const FigureDraft& figure : library.figures) {
    TPlnRec figureHeader = BlankRecord();
    figureHeader.Task = dtHeader;
    figureHeader.EndPt = {static_cast<int32_t>(std::lround(figure.width * unit)),
                          static_cast<int32_t>(std::lround(figure.height * unit))};
    figureHeader.Layer.Lname.SetBytes(layer);
    figureHeader.Text.txt.SetBytes(figure.name);
    Append(bytes, figureHeader);
    Sketch sketch(unit, layer);
    figure.draw(sketch);
    for (const TPlnRec& rec : sketch.Take()) {
      Append(bytes, rec);
    }
  }
  return bytes;
}

}  // namespace plandera::figures
