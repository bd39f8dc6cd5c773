/*
 * Builds the drawing-area table of the current mode from fixed value lists, labels each counted
 * entry, and answers lookups that are clamped to the table.
 */
#include "core/view/PlnSz.h"

#include <algorithm>

namespace plandera {

namespace {

constexpr std::array<int, TPlnSzObj::kEntries> kUsaValues{1,  2,   4,   8,   16,   32,  64,
                                                          96, 128, 256, 512, 1024, 2048};
constexpr std::array<int, TPlnSzObj::kEntries> kMetricValues{1,   5,   10,  25,  50,  100, 125,
                                                             150, 200, 225, 250, 500, 750};
constexpr int kUsaCount = 12;
constexpr int kBitmapSize = 1200;

}  // namespace

const TPlnSzRec& TPlnSzObj::Entry(int index) const {
  return Entries[std::clamp(index, 0, kEntries - 1)];
}

int TPlnSzObj::ZoomOutAt(int index) const {
  // The index is clamped, advanced once and capped at the last slot. Example: USA index 11 (1024)
  // gives 2048, and index 12 gives its own value.
  return Entry(std::min(std::clamp(index, 0, kEntries - 1) + 1, kEntries - 1)).Value;
}

std::optional<int> TPlnSzObj::IndexOf(int value) const {
  // Only counted entries are searched, so USA's uncounted 2048 is never found.
  for (int i = 0; i < Count; ++i) {
    if (Entries[i].Value == value) {
      return i;
    }
  }
  return std::nullopt;
}

std::string TPlnSzObj::SizeText(int index) const {
  const TPlnSzRec& entry = Entry(index);
  return entry.Width + " x " + entry.Height;
}

std::string DrawingAreaLabel(const DrawingUnits& units, int value) {
  const std::int64_t area = std::int64_t{kBitmapSize} * value;
  if (units.metric()) {
    return std::to_string(area / 1000) + "m";
  }
  // With 32 units per inch, value 32 gives 1200 × 32 / 384 = 100, shown as "100'".
  return std::to_string(area / (std::int64_t{units.unitsPerInch()} * 12)) + "'";
}

TPlnSzObj BuildPlnSzObj(const DrawingUnits& units) {
  const bool metric = units.metric();
  const auto& values = metric ? kMetricValues : kUsaValues;
  TPlnSzObj table;
  table.Count = metric ? TPlnSzObj::kEntries : kUsaCount;
  for (int i = 0; i < TPlnSzObj::kEntries; ++i) {
    TPlnSzRec& entry = table.Entries[i];
    entry.Value = values[i];
    if (i < table.Count) {  // the USA entry kept only as a zoom-out value has no labels
      entry.Width = DrawingAreaLabel(units, entry.Value);
      entry.Height = entry.Width;
    }
  }
  // A UnitsPerInch that is not among the counted values falls back to index 5.
  table.DefaultIndex = table.IndexOf(units.unitsPerInch()).value_or(5);
  return table;
}

}  // namespace plandera
