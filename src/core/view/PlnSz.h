#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/units/DrawingUnits.h"

namespace plandera {

// One drawing-area size: its width and height labels and its value, the zoom at which the
// whole drawing area fills the 1200 × 1200 bitmap.
struct TPlnSzRec {
  std::string Width;
  std::string Height;
  int Value = 0;
};

// The drawing-area table of the current mode. USA mode counts 12 entries and keeps a 13th
// (2048) only as the zoom-out value of the 12th; metric mode counts all 13. Every lookup is
// bounded, so no index from a plan file or a dialog reads past the table.
struct TPlnSzObj {
  static constexpr int kEntries = 13;
  int Count = 0;
  std::array<TPlnSzRec, kEntries> Entries{};
  // The default size: the entry whose value is UnitsPerInch (index 5 USA, 3 metric).
  int DefaultIndex = 5;

  // The entry at an index held inside [0, kEntries - 1].
  const TPlnSzRec& Entry(int index) const;
  // The zoom-out value of an entry: the next entry's value; the last entry is its own.
  int ZoomOutAt(int index) const;
  // The index of a value among the counted entries.
  std::optional<int> IndexOf(int value) const;
  // lblSize and edSize: "100' x 100'".
  std::string SizeText(int index) const;
};

// The table of a drawing mode, with its labels.
TPlnSzObj BuildPlnSzObj(const DrawingUnits& units);

// The label of any drawing-area value (the table's labels come from the same rule):
// USA Trunc(1200 × value / UnitsPerInch / 12) and the foot mark, metric (1200 × value) div 1000
// and "m".
std::string DrawingAreaLabel(const DrawingUnits& units, int value);

}  // namespace plandera
