/*
 * Renders plan records as plain caption-and-value text for a record dump. RecordDumpBlock writes
 * one block per record through the two Line helpers. The two PlanRecordDump overloads join blocks:
 * one from a span of records, the other from a plan's element list in list order. Points appear
 * raw and again divided by the zoom through PointText.
 */
#include "core/model/RecordDump.h"

#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"

namespace plandera {
namespace {

constexpr const char* kEol = "\r\n";

// Shows raw X, then its zoom-divided value in brackets, three spaces, then Y the same way; DivZoom
// decides how the division rounds.
std::string PointText(const TPoint32& p, int64_t zoom) {
  return std::to_string(p.X) + " (" + std::to_string(DivZoom(p.X, zoom)) + ")   " + std::to_string(p.Y) +
         " (" + std::to_string(DivZoom(p.Y, zoom)) + ")";
}

void Line(std::string& out, const char* caption, const std::string& value) {
  out += caption;
  out += value;
  out += kEol;
}

// Integer fields go through the string overload, so every line ends with the same kEol.
void Line(std::string& out, const char* caption, int64_t value) {
  Line(out, caption, std::to_string(value));
}

}  // namespace

std::string RecordDumpBlock(const TPlnRec& rec, int64_t zoom) {
  std::string out;
  const TFontRec& font = rec.Text.Recfont;
  Line(out, "Record size: ", kRecordSize);
  Line(out, "Task: ", TypeName(rec.Task));
  Line(out, "BegPt: ", PointText(rec.BegPt, zoom));
  Line(out, "EndPt: ", PointText(rec.EndPt, zoom));
  Line(out, "ln.width: ", rec.ln.width);
  Line(out, "ln.Style: ", rec.ln.Style);
  Line(out, "ln.Mode: ", rec.ln.Mode);
  Line(out, "ln.color: ", rec.ln.color);
  Line(out, "ln.bkcolor: ", rec.ln.bkcolor);
  Line(out, "Layer.id: ", rec.Layer.id);
  Line(out, "Layer.Lname: ", rec.Layer.Lname.Text());
  Line(out, "Fill.color: ", rec.Fill.color);
  Line(out, "Fill.Index: ", rec.Fill.Index);
  Line(out, "Kind: ", rec.Kind);
  Line(out, "Recfont.Name: ", font.Name.Text());
  Line(out, "Recfont.FontColor: ", font.FontColor);
  Line(out, "Recfont.BkColor: ", font.BkColor);
  Line(out, "Recfont.Size: ", font.Size);
  Line(out, "Recfont.Deg: ", font.Deg);
  Line(out, "Recfont.FontBold: ", font.FontBold);
  Line(out, "Recfont.FontItalic: ", font.FontItalic);
  Line(out, "Recfont.FontUnderline: ", font.FontUnderline);
  Line(out, "Recfont.FontStrikeout: ", font.FontStrikeout);
  Line(out, "txt: ", rec.Text.txt.Text());
  // When Kind is 0 no pts lines appear. Otherwise each of the kMaxPoints slots is listed by index,
  // except a slot at exactly (0, 0), so a point at the origin is not shown.
  if (rec.Kind != 0) {
    for (int i = 0; i < kMaxPoints; ++i) {
      TPoint32 p = rec.Pt(i);
      if (p.X != 0 || p.Y != 0) {
        out += "pts:" + std::to_string(i) + "  " + PointText(p, zoom) + kEol;
      }
    }
  }
  Line(out, "numpts: ", rec.Points.numpts);
  // The extra line end leaves an empty line between consecutive blocks.
  out += kEol;
  return out;
}

std::string PlanRecordDump(std::span<const TPlnRec> records, int64_t zoom) {
  std::string out;
  for (const TPlnRec& rec : records) {
    out += RecordDumpBlock(rec, zoom);
  }
  return out;
}

std::string PlanRecordDump(const TRecs& plan, int64_t zoom) {
  std::string out;
  for (int i = 0; i < plan.Count(); ++i) {
    out += RecordDumpBlock(plan.At(i).Rec, zoom);
  }
  return out;
}

}  // namespace plandera
