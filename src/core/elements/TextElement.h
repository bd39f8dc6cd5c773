#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model/PlnRec.h"
#include "core/render/SurfaceFont.h"
#include "core/units/DrawingMode.h"

namespace plandera {

class TextMeasure;

// Fill.Index of a text element says whether EndPt holds its measured extent.
inline constexpr int32_t kTextExtentMeasured = -10000;   // measured with the element's own font
inline constexpr int32_t kTextExtentFromDialog = -1000;  // provisional, from the text dialog
inline constexpr int32_t kTextExtentAltered = -1;        // altered: measured again when next drawn

// Texts are measured at the screen's resolution, whatever the device draws on,
// so stored extents agree wherever a plan was drawn.
inline constexpr int kTextMeasureDpi = 96;
// A stored size of 0 draws at the platform's default size and is then stored as this.
inline constexpr int kDefaultTextPoints = 8;
// Drawn sizes stay inside these bounds, whatever a record holds.
inline constexpr int kMinTextPoints = 4;
inline constexpr int kMaxTextPoints = 1000;
// The fitting of scaled texts never looks beyond this height.
inline constexpr int kMaxFittedTextHeight = 10000;

// [GENERAL PREFERENCES] "Scaling Text".
enum TTextScaling : int { tsAutomatic = 0, tsNever = 1, tsAlways = 2 };

// Pixels of a point size at a resolution (|points|, rounded, at least 1).
int PointsToPixels(int64_t points, int pixelsPerInch);

// Whether texts grow and shrink with the plan: always, never, or (automatic)
// once (image width div 1200) x zoom reaches one inch of plan units per pixel.
bool TextsScaleWithPlan(int scalingMode, int zoom, int unitsPerInch, int imageWidth = 1200);

// The font a text element is measured in: its face, its size in points at 96
// pixels per inch (0 as the default size), bold, italic and strike-out. The
// underline never changes a text's extent and is left out.
SurfaceFont TextMeasureFont(const TPlnRec& rec);

// Measures a text element with its own font and stores the extent:
// EndPt = BegPt + (width, height) x unitsPerInch; Fill.Index = kTextExtentMeasured.
void MeasureTextExtent(TPlnRec& rec, const TextMeasure& metrics, int unitsPerInch);

// The font height at which a text is `targetWidth` pixels wide, as the fitting
// of scaled texts finds it: the current height when the text is already that
// wide; else, from height 4, doubled while narrower than half the target, then
// one more at a time until it reaches the target, less one when that makes it
// wider. The same answer is found from proportional estimates checked by a
// few measures (each height measured costs a font), not by walking every
// height; a text that measures 0 wide keeps its height, and nothing goes
// beyond kMaxFittedTextHeight.
int FitTextHeight(const std::function<int(int height)>& widthAt, int targetWidth, int currentHeight);

// A text of the record cut to its capacity and made of characters the record
// can hold ("?" for the others), from UTF-8. Reports whether anything changed.
bool StorableText(const std::string& utf8, std::string& windows1252);

}  // namespace plandera

namespace plandera {

// The pixel height of a font fitted to the plan's scale, as the text tools
// show texts when they scale with the plan: "W" becomes as wide on the screen
// as it is at the reference scale (its width at 96 pixels per inch x
// UnitsPerInch / zoom).
int HeightAtPlanScale(const TextMeasure& metrics, SurfaceFont font, int unitsPerInch, int zoom);

}  // namespace plandera
