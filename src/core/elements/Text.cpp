/*
 * Computes the plan-unit box a text element covers. Without a text measure it falls back on the
 * stored BegPt–EndPt. Otherwise it measures the text in its own font and turns the measured
 * rectangle by the font's angle.
 */
#include "core/elements/Text.h"

#include "core/elements/Geometry.h"
#include "core/model/PlanCoords.h"

namespace plandera {

TBox TextBox(const TPlnRec& rec, const ExtentContext& context) {
  TBoxBuilder box;
  if (context.textMeasure == nullptr) {
    box.Add(rec.BegPt);
    box.Add(rec.EndPt);
    return box.box();
  }
  // A local copy, so the size substitution below never changes the record.
  TFontRec font = rec.Text.Recfont;
  if (font.Size <= 0) {
    font.Size = 8;  // as the text is drawn
  }
  TTextSize measured = context.textMeasure->MeasureInFont(rec.Text.txt.Text(), font);
  const int64_t zoom = ZoomAtLeastOne(context.zoom);
  double w = measured.width;
  double h = measured.height;
  if (!context.printing && context.textsScaleWithPlan) {
    // Example: at 32 units per inch and zoom 4, a 50-pixel width becomes 400, and the multiply by
    // 4 below gives 1600.
    w = RoundToInt32(static_cast<double>(context.unitsPerInch) / static_cast<double>(zoom) * w);
    h = RoundToInt32(static_cast<double>(context.unitsPerInch) / static_cast<double>(zoom) * h);
  }
  w *= static_cast<double>(zoom);
  h *= static_cast<double>(zoom);
  const double angle = rec.Text.Recfont.Deg / 10.0;
  const TPoint32 corner1 = MovePoint(rec.BegPt, w, angle);
  box.Add(rec.BegPt);
  box.Add(corner1);
  // The corners run BegPt, then along the width, then down by the height at angle + 270°, so the
  // box holds the whole turned rectangle.
  box.Add(MovePoint(corner1, h, angle + 270.0));
  box.Add(MovePoint(rec.BegPt, h, angle + 270.0));
  return box.box();
}

}  // namespace plandera
