#pragma once

#include <memory>
#include <string>

#include "core/elements/ElementBuilder.h"
#include "core/settings/FontSetting.h"

namespace plandera {

// One line of text about to become an element: what the text tool and quick
// text hand their builder before each commit.
struct TNewTextLine {
  FontSetting Font;       // face, colour, size, style
  int32_t BackColor = 0;  // Recfont.BkColor
  int32_t Deg = 3600;     // 3600, 2700 or 900 from the text dialog; 0 from quick text
  std::string Text;       // UTF-8; stored as Windows-1252, cut to 220 characters
  int Width = 0;          // the extent measured on the screen, pixels
  int Height = 0;
  int32_t Marker = -1000;  // Fill.Index
  int UnitsPerInch = 32;
};

// Shared between a text tool and its builder: the line the next commit builds.
struct TNewText {
  TNewTextLine Line;
};

// Builds text elements (5) for the text tool (5) and quick text (24, stored as
// type 5): Kind 0, the font, direction, background colour and text of the
// pending line, EndPt = BegPt + the extent x UnitsPerInch, Fill.Index the marker.
class TTextBuilder final : public TElementBuilder {
 public:
  explicit TTextBuilder(std::shared_ptr<const TNewText> text) : text_(std::move(text)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::shared_ptr<const TNewText> text_;
};

// The font record of a font setting, the face cut to 20 characters.
void SetFontRecord(TFontRec& rec, const FontSetting& font);

}  // namespace plandera
