#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/elements/ExtentContext.h"
#include "core/settings/FontSetting.h"

namespace plandera {

class TRecs;
class TextMeasure;

// What the alter-text dialog changes in the selected texts.
struct TTextAlteration {
  FontSetting Font;                 // face, colour (as chosen), size and the four styles
  std::optional<int> AngleDegrees;  // set when the angle was changed
  std::optional<std::string> Text;  // the new content (UTF-8); used only for a single text
};

// The angle box as read: empty or not a number counts as 0; above 360 wraps.
int ParseTextAngle(const std::string& text);
// The spin button's step of 5 degrees: below 0 becomes 360, above 360 becomes 0.
int StepTextAngle(int angle, int step);

// Applies an alteration to the text elements among the given indices (others
// are left alone): the font; a changed angle turns each text about the centre
// of its former box (in screen pixels, its width and height on the screen
// image); the content only when exactly one text is altered; the extent
// marker becomes -1 so the next drawing measures it. Marks the plan modified
// when anything was altered. Answers how many texts were altered.
int AlterTexts(TRecs& plan, const std::vector<int>& indices, const TTextAlteration& change,
               const TextMeasure& metrics, const ExtentContext& screen);

}  // namespace plandera
