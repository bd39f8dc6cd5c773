/*
 * Fills a text element record from the pending line that the text tool shares with its builder.
 * The font record is reset before it is filled, so no field of an earlier font survives.
 */
#include "core/elements/TextBuilder.h"

#include "core/elements/TextElement.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {

void SetFontRecord(TFontRec& rec, const FontSetting& font) {
  rec.Name.SetText(font.Name);
  rec.FontColor = font.Color;
  rec.Size = font.Size;
  rec.FontBold = font.Bold ? 1 : 0;
  rec.FontItalic = font.Italic ? 1 : 0;
  rec.FontUnderline = font.Underline ? 1 : 0;
  rec.FontStrikeout = font.StrikeOut ? 1 : 0;
}

void TTextBuilder::Build(TPlnRec& rec, const TBuildInput& /*input*/) const {
  const TNewTextLine& line = text_->Line;
  rec.Task = dtText;
  rec.Kind = 0;
  rec.Text.Recfont = TFontRec{};
  SetFontRecord(rec.Text.Recfont, line.Font);
  rec.Text.Recfont.BkColor = line.BackColor;
  rec.Text.Recfont.Deg = line.Deg;
  std::string bytes;
  // Converts to Windows-1252 and cuts to the record's capacity; whether anything changed is not
  // used here.
  StorableText(line.Text, bytes);
  rec.Text.txt = TShortString<kTextCapacity>{};
  rec.Text.txt.SetBytes(bytes);
  // The width is widened to 64 bits before the multiply so the product cannot overflow int.
  // Example: 100 pixels at 32 units per inch gives 3200.
  rec.EndPt.X = AddSat(rec.BegPt.X, static_cast<int64_t>(line.Width) * line.UnitsPerInch);
  rec.EndPt.Y = AddSat(rec.BegPt.Y, static_cast<int64_t>(line.Height) * line.UnitsPerInch);
  rec.Fill.Index = line.Marker;
}

}  // namespace plandera
