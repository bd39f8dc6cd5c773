#pragma once

#include "core/editing/HitTest.h"
#include "core/model/Recs.h"

namespace plandera {

class TSpatialIndex;

// The first element from `first` up to `last` (both clamped to the list) that HitTest finds
// under the mouse pixel, or -1. Lowest index first: the element drawn first wins.
// ScanElementAt walks the list (the reference); FindElementAtIndexed asks the spatial index
// for candidates and tests them in ascending order, with the same answer.
int ScanElementAt(const TRecs& plan, PixelPoint mouse, int first, int last, const THitView& view);
int FindElementAtIndexed(const TRecs& plan, PixelPoint mouse, int first, int last, const THitView& view,
                         TSpatialIndex& index);

// How a box selects: "Selection Mode" 0 takes elements whose extent lies inside the box,
// 1 those whose extent meets it; borders count in both.
enum class TBoxMode { Inside = 0, Overlap = 1 };
TBoxMode BoxModeOf(int selectionModeSetting);

// The elements a box takes, in list order: each element on a visible layer whose extent in
// pixels lies inside (or meets) the box between two corners (any order, before the view
// origin). The scan is the reference; the indexed form gives the same list.
std::vector<int> ScanElementsInBox(const TRecs& plan, PixelPoint a, PixelPoint b, TBoxMode mode,
                                   const THitView& view);
std::vector<int> ElementsInBoxIndexed(const TRecs& plan, PixelPoint a, PixelPoint b, TBoxMode mode,
                                      const THitView& view, TSpatialIndex& index);

}  // namespace plandera
