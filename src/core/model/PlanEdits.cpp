/*
 * Editing helpers for a plan. They convert screen pixels to plan units, decide whether a new
 * element fits the view, clone the last element at a click and gather the distinct colours in use.
 * Coordinates go through the PlanCoords saturating helpers, so extreme values clamp instead of
 * wrapping.
 */
#include "core/model/PlanEdits.h"

#include <algorithm>

#include "core/model/ColourRule.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {

TPoint32 ScreenToPlan(TPoint32 pixel, const TViewParams& view) {
  // The offset is added in 64 bits before scaling: pixel 10, offset 5 and zoom 3 give 45.
  return {MulZoom(int64_t{pixel.X} + view.offset.X, view.zoom),
          MulZoom(int64_t{pixel.Y} + view.offset.Y, view.zoom)};
}

bool PassesInBoundsTest(const TPlnRec& rec, const TViewParams& view, bool plotting) {
  // Only elements other than text and pictures are checked, and only in an unscrolled view outside
  // plotting.
  if (plotting || rec.Task == dtText || rec.Task == dtImage || !(view.offset == TPoint32{0, 0})) {
    return true;
  }
  auto inside = [&](int32_t v, int32_t size) {
    // The lower bound is in plan units and the upper one in pixels after DivZoom. With zoom 4 and
    // width 800, X = 4003 passes (4003 / 4 = 1000), 4004 fails, and -201 fails.
    return v >= -200 && DivZoom(v, view.zoom) <= int64_t{size} + 200;
  };
  return inside(rec.BegPt.X, view.bitmapWidth) && inside(rec.EndPt.X, view.bitmapWidth) &&
         inside(rec.BegPt.Y, view.bitmapHeight) && inside(rec.EndPt.Y, view.bitmapHeight);
}

int RepeatLastElement(TRecs& plan, TPoint32 point, int32_t zoom) {
  int last = plan.LastElementIndex();
  if (last < 0) {
    return -1;
  }
  auto copy = std::make_unique<TRecObj>(plan.At(last).Rec);
  TPlnRec& rec = copy->Rec;
  // Both points move by the same 64-bit delta, so the element keeps its shape; its relative pts
  // are left alone.
  int64_t dx = int64_t{MulZoom(point.X, zoom)} - rec.BegPt.X;
  int64_t dy = int64_t{MulZoom(point.Y, zoom)} - rec.BegPt.Y;
  rec.BegPt = {AddSat(rec.BegPt.X, dx), AddSat(rec.BegPt.Y, dy)};
  rec.EndPt = {AddSat(rec.EndPt.X, dx), AddSat(rec.EndPt.Y, dy)};
  plan.Append(std::move(copy));
  plan.Modified = true;
  return plan.Count() - 1;
}

namespace {

bool CollectsFrom(const TPlnRec& rec, ColourKind kind) {
  switch (kind) {
    case ColourKind::Lines:
      return rec.Task != dtText;
    case ColourKind::Texts:
      return rec.Task == dtText;
    case ColourKind::Fills:
      return rec.Task == dtFillPoly && rec.Fill.Index >= 0 && rec.Fill.Index <= 14;
  }
  return false;
}

int32_t CollectedColour(const TPlnRec& rec, ColourKind kind, const std::function<int32_t(int)>& fillPalette) {
  switch (kind) {
    case ColourKind::Lines:
      return ColourOf(rec.ln.color);
    case ColourKind::Texts:
      return ColourOf(rec.Text.Recfont.FontColor);
    case ColourKind::Fills:
      // Colour 15 with Index ≥ 2 means a palette fill: Index 5 reads entry 3. Without fillPalette,
      // ColourOf of the stored colour is used.
      if (rec.Fill.color == 15 && rec.Fill.Index >= 2 && fillPalette) {
        return fillPalette(rec.Fill.Index - 2);
      }
      return ColourOf(rec.Fill.color);
  }
  return 0;
}

}  // namespace

std::vector<std::string> CollectColours(TRecs& plan, ColourKind kind,
                                        const std::function<int32_t(int entry)>& fillPalette) {
  std::vector<std::string> colours;
  for (int i = 0; i < plan.Count(); ++i) {
    TPlnRec& rec = plan.At(i).Rec;
    // This writes to the plan itself; it runs before collecting, whatever the kind.
    if (rec.Task == dtText) {
      rec.ln.color = rec.Text.Recfont.FontColor;
    }
  }
  for (int i = 0; i < plan.Count(); ++i) {
    const TPlnRec& rec = plan.At(i).Rec;
    if (!CollectsFrom(rec, kind)) {
      continue;
    }
    std::string text = std::to_string(CollectedColour(rec, kind, fillPalette));
    // The linear search keeps first-seen order; the cost grows with the square of the number of
    // distinct colours.
    if (std::find(colours.begin(), colours.end(), text) == colours.end()) {
      colours.push_back(text);
    }
  }
  return colours;
}

}  // namespace plandera
