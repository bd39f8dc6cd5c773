#include "EditingTestSupport.h"

#include <cstdlib>

namespace plandera::test {

TPlnRec Element(uint8_t task, TPoint32 beg, TPoint32 end, std::initializer_list<TPoint32> pts) {
  TPlnRec rec = BlankRecord();
  rec.Task = task;
  rec.Kind = 1;
  rec.BegPt = beg;
  rec.EndPt = end;
  int i = 0;
  for (const TPoint32& p : pts) {
    rec.Points.pts[i++] = p;
  }
  rec.Points.numpts = static_cast<uint8_t>(i);
  rec.ln.width = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  return rec;
}

TPlnRec TextElement(TPoint32 beg, int w, int h, int tenths) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtText;
  rec.BegPt = beg;
  // Wrapping as a 32-bit field does: the record tests put texts at the ends of the range.
  rec.EndPt = {static_cast<int32_t>(static_cast<uint32_t>(beg.X) + static_cast<uint32_t>(w)),
               static_cast<int32_t>(static_cast<uint32_t>(beg.Y) + static_cast<uint32_t>(h))};
  rec.Text.Recfont.Size = 10;
  rec.Text.Recfont.Deg = tenths;
  rec.Text.txt.SetBytes("Kitchen");
  rec.Layer.Lname.SetBytes("Base Layer");
  return rec;
}

TPlnRec PictureElement(TPoint32 beg, TPoint32 end, int turn, int scaleX, int scaleY) {
  TPlnRec rec = Element(dtImage, beg, end, {{turn, 0}, {scaleX, scaleY}});
  // The stored size as a 32-bit field keeps it: wild corners wrap rather than overflow.
  const auto size = [](int32_t from, int32_t to) {
    return static_cast<int32_t>(static_cast<uint32_t>(std::llabs(static_cast<long long>(to) - from)));
  };
  WriteInt32At(rec, kPictureWidthOffset, size(beg.X, end.X));
  WriteInt32At(rec, kPictureHeightOffset, size(beg.Y, end.Y));
  return rec;
}

TPlnRec OnLayer(TPlnRec rec, const std::string& layer) {
  rec.Layer.Lname.SetBytes(layer);
  return rec;
}

int Add(TRecs& plan, const TPlnRec& rec) {
  plan.Append(std::make_unique<TRecObj>(rec));
  plan.Layers().RegisterName(rec.Layer.Lname.View());
  return plan.Count() - 1;
}

}  // namespace plandera::test
