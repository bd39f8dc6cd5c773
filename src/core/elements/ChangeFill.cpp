/*
 * Rewrites the fill or scalable-pattern fields of the selected records in place. Indices outside
 * the plan and records of other types are skipped, and changes are counted, so the plan is marked
 * modified only when something actually changed.
 */
#include "core/elements/ChangeFill.h"

#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/ColorRef.h"

namespace plandera {
namespace {

bool TakesFill(std::uint8_t task) {
  return task == dtOval || task == dtRectangle || task == dtPolygon || task == dtFillPoly;
}

bool InPlan(const TRecs& plan, int index) {
  return index >= 0 && index < plan.Count();
}

}  // namespace

int ChangeFill(TRecs& plan, const std::vector<int>& indices, const TFillChoice& choice,
               std::int32_t penColor) {
  int changed = 0;
  for (const int index : indices) {
    if (!InPlan(plan, index) || !TakesFill(plan.At(index).Rec.Task)) {
      continue;
    }
    TPlnRec& rec = plan.At(index).Rec;
    rec.ln.color = penColor;
    rec.Fill.Index = choice.Code;
    rec.Fill.color = choice.CustomColor;
    // The outline's background colour doubles as the hidden-outline flag. Resetting it to white
    // otherwise means choosing a visible outline clears an earlier hide.
    rec.ln.bkcolor = choice.HideOutline ? kHiddenFillOutline : static_cast<std::int32_t>(kWhite);
    if (rec.Task == dtRectangle || rec.Task == dtPolygon) {
      rec.Task = dtFillPoly;  // the corners stay: both keep their vertices relative to BegPt
    }
    ++changed;
  }
  if (changed > 0) {
    plan.Modified = true;
  }
  return changed;
}

int ChangeScaledPattern(TRecs& plan, const std::vector<int>& indices, const TPatternSpec& spec) {
  int changed = 0;
  for (const int index : indices) {
    if (!InPlan(plan, index)) {
      continue;
    }
    TPlnRec& rec = plan.At(index).Rec;
    // Only pattern rectangles and polygons qualify here; the plain fill types that ChangeFill
    // handles are skipped.
    if (rec.Task != dtFraming && rec.Task != dtScaledFillPoly) {
      continue;
    }
    SetPatternFields(rec, spec);
    SetPatternFraming(rec, spec.FrameSpacing, spec.FrameThickness);
    ++changed;
  }
  if (changed > 0) {
    plan.Modified = true;
  }
  return changed;
}

}  // namespace plandera
