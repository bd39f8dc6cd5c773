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
  rec.EndPt = {beg.X + w, beg.Y + h};
  rec.Text.Recfont.Size = 10;
  rec.Text.Recfont.Deg = tenths;
  rec.Text.txt.SetBytes("Kitchen");
  rec.Layer.Lname.SetBytes("Base Layer");
  return rec;
}

TPlnRec PictureElement(TPoint32 beg, TPoint32 end, int turn, int scaleX, int scaleY) {
  TPlnRec rec = Element(dtImage, beg, end, {{turn, 0}, {scaleX, scaleY}});
  WriteInt32At(rec, kPictureWidthOffset, std::abs(end.X - beg.X));
  WriteInt32At(rec, kPictureHeightOffset, std::abs(end.Y - beg.Y));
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
