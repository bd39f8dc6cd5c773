/*
 * Turns a metes-and-bounds list into plan elements. Starting at the clicked point, each entry's
 * leg end comes from LegEnd, and a line is added between the rounded ends. When labels are on, a
 * turned text element is added along the same leg. Both go through AddElementFromTool with a
 * private builder set: it holds the caller's line builder and a text builder given the same
 * TNewText that each leg's label is written into.
 */
#include "core/measure/MetesPlot.h"

#include <memory>

#include "core/elements/TextBuilder.h"
#include "core/elements/TextElement.h"
#include "core/measure/MetesTraverse.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "core/render/DrawElement.h"
#include "core/render/PixelGeometry.h"
#include "core/render/TextMeasure.h"
#include "core/tools/ToolCodes.h"
#include "core/units/DrawingUnits.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

TPoint32 Rounded(TPointD p) {
  return {ClampToInt(Round(p.x)), ClampToInt(Round(p.y))};
}

SurfaceFont LabelFont(const FontSetting& f) {
  SurfaceFont font;
  font.name = f.Name;
  // A font size of 0 takes the default point size; the height is in pixels at the measuring
  // resolution.
  font.height = PointsToPixels(f.Size == 0 ? kDefaultTextPoints : f.Size, kTextMeasureDpi);
  font.bold = f.Bold;
  font.italic = f.Italic;
  font.strikeOut = f.StrikeOut;
  font.color = StoredColour(f.Color);
  return font;
}

}  // namespace

int PlotMetesBounds(TRecs& plan, const TElementBuilders& builders, const DrawingUnits& units,
                    std::span<const TMetesEntry> entries, const TMetesPlot& plot) {
  static const ApproximateTextMeasure approximate;
  // Without a given measurer, one shared approximate measurer sizes the labels.
  const TextMeasure& metrics = plot.Metrics != nullptr ? *plot.Metrics : approximate;
  const TElementBuilder* line = builders.Find(kLineTool);
  if (line == nullptr) {
    return 0;
  }
  auto text = std::make_shared<TNewText>();
  TElementBuilders own;
  // The aliasing constructor with an empty owner gives a pointer that owns nothing, so the
  // caller's builders must outlive this call.
  own.Register(kLineTool, std::shared_ptr<const TElementBuilder>(std::shared_ptr<void>(), line));
  own.Register(kToolText, std::make_shared<TTextBuilder>(text));

  TAddRequest request;
  request.input.view = plot.View;
  request.pen = plot.Pen;
  request.plotting = true;
  int added = 0;
  TPointD p = plot.Start;
  for (const TMetesEntry& entry : entries) {
    const TPointD e = LegEnd(p, entry, units);
    request.type = kLineTool;
    request.planEnds = std::pair{Rounded(p), Rounded(e)};
    const bool lineAdded = AddElementFromTool(plan, own, request) >= 0;
    added += lineAdded ? 1 : 0;
    if (plot.ShowText) {
      TNewTextLine& label = text->Line;
      label = TNewTextLine{};
      label.Font = plot.Font;
      label.BackColor = plot.Font.Color;
      // Tenths of a degree, truncated: 135.57 becomes 1355.
      label.Deg = static_cast<int32_t>(Trunc(EntryAngle(entry.Text) * 10.0));
      label.Text = " " + entry.Text;
      const SurfaceFont font = LabelFont(plot.Font);
      label.Width = metrics.Width(font, label.Text);
      label.Height = metrics.Height(font, label.Text);
      label.Marker = kTextExtentFromDialog;
      label.UnitsPerInch = units.unitsPerInch();
      request.type = kToolText;
      request.planEnds = std::pair{Rounded(p), Rounded(e)};
      added += AddElementFromTool(plan, own, request) >= 0 ? 1 : 0;
    }
    // The leg's end becomes the next start only when its line was added.
    if (lineAdded) {
      p = e;
    }
  }
  if (added > 0) {
    plan.Modified = true;
  }
  return added;
}

}  // namespace plandera
