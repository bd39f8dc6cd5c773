/*
 * Reads and steps the dialog's angle value, and applies an alteration to the text elements among
 * chosen indices. AlterTexts first keeps only valid text indices, so that their count decides
 * whether content may change. For each text it records the box before any change, sets the new
 * font while restoring the old background colour and angle, and may replace the content. For a
 * changed angle, TurnedAboutCentre places BegPt so the text keeps its former centre, and EndPt
 * keeps its offset from BegPt.
 */
#include "core/elements/AlterText.h"

#include <charconv>
#include <cmath>

#include "core/elements/Extents.h"
#include "core/elements/Geometry.h"
#include "core/elements/TextBuilder.h"
#include "core/elements/TextElement.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/model/Recs.h"
#include "core/render/TextMeasure.h"

namespace plandera {

int ParseTextAngle(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole string must parse, so empty input, trailing characters, a sign and overflow all give
  // 0.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    return 0;
  }
  // 360 itself is kept; 725 gives 5, and 720 gives 0.
  return value > 360 ? static_cast<int>(value % 360) : static_cast<int>(value);
}

int StepTextAngle(int angle, int step) {
  const int next = angle + step;
  // For example, 0 - 5 gives 360, and 360 + 5 gives 0.
  if (next < 0) {
    return 360;
  }
  return next > 360 ? 0 : next;
}

namespace {

// BegPt of a text (in its new font) turned to `degrees` so that it keeps the centre of its former box.
TPoint32 TurnedAboutCentre(const TBox& box, const TPlnRec& rec, int degrees, const TextMeasure& metrics,
                           const ExtentContext& screen) {
  const int64_t zoom = ZoomAtLeastOne(screen.zoom);
  // The box centre is divided by the zoom; MulZoom at the end turns the new corner back.
  const TPoint32 centre{DivZoom((static_cast<int64_t>(box.x1) + box.x2) / 2, zoom),
                        DivZoom((static_cast<int64_t>(box.y1) + box.y2) / 2, zoom)};
  const SurfaceFont font = TextMeasureFont(rec);
  const std::string text = rec.Text.txt.Text();
  double w = metrics.Width(font, text);
  double h = metrics.Height(font, text);
  if (screen.textsScaleWithPlan) {
    // When texts scale with the plan, the measured size is scaled by unitsPerInch / zoom, rounded.
    w = std::round(w * screen.unitsPerInch / static_cast<double>(zoom));
    h = std::round(h * screen.unitsPerInch / static_cast<double>(zoom));
  }
  // Half the width back along the text's direction, then half the height along degrees + 270,
  // reaches the BegPt corner.
  const TPoint32 along = MovePoint(centre, -w / 2.0, degrees);
  const TPoint32 corner = MovePoint(along, -h / 2.0, degrees + 270.0);
  return TPoint32{MulZoom(corner.X, zoom), MulZoom(corner.Y, zoom)};
}

}  // namespace

int AlterTexts(TRecs& plan, const std::vector<int>& indices, const TTextAlteration& change,
               const TextMeasure& metrics, const ExtentContext& screen) {
  std::vector<int> texts;
  for (int index : indices) {
    if (plan.ValidIndex(index) && plan.At(index).Rec.Task == dtText) {
      texts.push_back(index);
    }
  }
  for (int index : texts) {
    TPlnRec& rec = plan.At(index).Rec;
    // Without an extent, the box from BegPt to EndPt stands in.
    const TBox before =
        ElementBox(rec, screen).value_or(TBox{rec.BegPt.X, rec.BegPt.Y, rec.EndPt.X, rec.EndPt.Y});
    const TFontRec old = rec.Text.Recfont;
    SetFontRecord(rec.Text.Recfont, change.Font);
    // Restored so that only a changed angle, below, alters Deg.
    rec.Text.Recfont.BkColor = old.BkColor;
    rec.Text.Recfont.Deg = old.Deg;
    if (texts.size() == 1 && change.Text) {
      std::string bytes;
      StorableText(*change.Text, bytes);
      rec.Text.txt.SetBytes(bytes);
    }
    if (change.AngleDegrees) {
      // The centre is that of the text as it stood; its size on the screen is the new one.
      const TPoint32 beg = TurnedAboutCentre(before, rec, *change.AngleDegrees, metrics, screen);
      const int64_t dx = static_cast<int64_t>(rec.EndPt.X) - rec.BegPt.X;
      const int64_t dy = static_cast<int64_t>(rec.EndPt.Y) - rec.BegPt.Y;
      // Deg holds tenths of a degree: 45 is stored as 450.
      rec.Text.Recfont.Deg = *change.AngleDegrees * 10;
      rec.BegPt = beg;
      // Saturating sums keep EndPt within int32.
      rec.EndPt = TPoint32{AddSat(beg.X, dx), AddSat(beg.Y, dy)};
    }
    rec.Fill.Index = kTextExtentAltered;
  }
  if (!texts.empty()) {
    plan.Modified = true;
  }
  // Every text that was kept counts, even when the alteration matched its current values.
  return static_cast<int>(texts.size());
}

}  // namespace plandera
