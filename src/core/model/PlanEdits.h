#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/Recs.h"
#include "core/model/ViewParams.h"

namespace plandera {

// Whether a new element may join the plan: always for text (5) and pictures
// (34), while the metes-and-bounds plotter adds elements, or in a scrolled
// view (non-zero offset); otherwise each coordinate of BegPt and EndPt must
// be at least −200 plan units and, divided by the zoom, at most the bitmap's
// width (X) or height (Y) plus 200 pixels.
bool PassesInBoundsTest(const TPlnRec& rec, const TViewParams& view, bool plotting);

// The clone tool's click: appends a copy of the last element (the last whose
// Task is not 16) moved so that its BegPt lies at point × zoom, where point is
// the click plus the view offset; EndPt moves by the same distance, relative
// points are kept. Answers the new index, or -1 when the plan has no element.
// Marks the plan modified.
int RepeatLastElement(TRecs& plan, TPoint32 point, int32_t zoom);

// Which colours CollectColours gathers.
enum class ColourKind { Lines = 0, Texts = 5, Fills = 9 };

// The distinct drawn colours of the plan in list order, as decimal numbers:
// line colours of non-text elements, font colours of texts, or the fill
// colours of filled polygons with Fill.Index 0 … 14 (fillPalette gives the
// fill palette entry Fill.Index − 2 when Fill.color is 15 and Fill.Index ≥ 2).
// Every text element's ln.color is first set to its font colour.
std::vector<std::string> CollectColours(TRecs& plan, ColourKind kind,
                                        const std::function<int32_t(int entry)>& fillPalette);

}  // namespace plandera
