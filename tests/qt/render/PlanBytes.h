#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/ElementTypes.h"
#include "core/model/PlnRec.h"
#include "core/model/Recs.h"

namespace plandera::test {

// Builds one element record byte by byte at the offsets plan files use, the
// way a plan file written elsewhere would hold it.
class RecordBytes {
 public:
  explicit RecordBytes(uint8_t task) {
    bytes_.fill(0);
    bytes_[0] = task;
    Int(17, 1);      // ln.width
    bytes_[22] = 4;  // ln.Mode: copy
    Int(33, 1);      // Layer.id
    Layer("Base Layer");
    Int(53, -1);                     // Fill.Index: no fill
    bytes_[57] = task == 5 ? 0 : 1;  // Kind
  }

  RecordBytes& Beg(int32_t x, int32_t y) { return Int(1, x).Int(5, y); }
  RecordBytes& End(int32_t x, int32_t y) { return Int(9, x).Int(13, y); }
  RecordBytes& Width(int32_t w) { return Int(17, w); }
  RecordBytes& Style(uint8_t s) { return Byte(21, s); }
  RecordBytes& Mode(uint8_t m) { return Byte(22, m); }
  RecordBytes& Color(int32_t c) { return Int(25, c); }
  RecordBytes& BkColor(int32_t c) { return Int(29, c); }
  RecordBytes& Layer(const std::string& name) { return Text(37, 10, name); }
  // pts[i] at 58 + 8 i; numpts at 322.
  RecordBytes& Pt(int i, int32_t x, int32_t y) { return Int(58 + 8 * i, x).Int(62 + 8 * i, y); }
  RecordBytes& NumPts(uint8_t n) { return Byte(322, n); }
  // Fill.color at 49, Fill.Index at 53.
  RecordBytes& Fill(int32_t color, int32_t index) { return Int(49, color).Int(53, index); }
  // A rectangle's corners relative to BegPt: (0,0), (w,0), (w,h), (0,h).
  // EndPt wraps around as a 32-bit field would when a wild record overflows it.
  RecordBytes& Corners(int32_t x, int32_t y, int32_t w, int32_t h) {
    return Beg(x, y)
        .End(WrapSum(x, w), WrapSum(y, h))
        .Pt(0, 0, 0)
        .Pt(1, w, 0)
        .Pt(2, w, h)
        .Pt(3, 0, h)
        .NumPts(4);
  }
  // Recfont.Name at 58, FontColor at 82, Size at 90; txt at 102.
  RecordBytes& Font(const std::string& face, int32_t points, int32_t color) {
    return Text(58, 20, face).Int(82, color).Int(86, color).Int(90, points);
  }
  RecordBytes& Txt(const std::string& windows1252) { return Text(102, 220, windows1252); }
  // Recfont.Deg at 94; bold, italic, underline and strike-out at 98 … 101.
  RecordBytes& Deg(int32_t tenths) { return Int(94, tenths); }
  RecordBytes& Styles(bool bold, bool italic, bool underline, bool strikeOut) {
    return Byte(98, bold ? 1 : 0).Byte(99, italic ? 1 : 0).Byte(100, underline ? 1 : 0).Byte(101, strikeOut ? 1 : 0);
  }

  TPlnRec Rec() const { return FromBytes(bytes_); }

 private:
  static int32_t WrapSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  }
  RecordBytes& Byte(int offset, uint8_t v) {
    bytes_[static_cast<size_t>(offset)] = v;
    return *this;
  }
  RecordBytes& Int(int offset, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) {
      bytes_[static_cast<size_t>(offset + k)] = static_cast<uint8_t>(u >> (8 * k));
    }
    return *this;
  }
  RecordBytes& Text(int offset, int capacity, const std::string& s) {
    const size_t n = std::min<size_t>(s.size(), static_cast<size_t>(capacity));
    bytes_[static_cast<size_t>(offset)] = static_cast<uint8_t>(n);
    for (size_t k = 0; k < n; ++k) {
      bytes_[static_cast<size_t>(offset) + 1 + k] = static_cast<uint8_t>(s[k]);
    }
    return *this;
  }

  TRecordBytes bytes_;
};

// Appends a record to a plan and registers its layer, as loading does.
inline void Append(TRecs& plan, const RecordBytes& bytes) {
  const TPlnRec rec = bytes.Rec();
  plan.Append(std::make_unique<TRecObj>(rec));
  plan.Layers().RegisterName(rec.Layer.Lname.Bytes());
}

}  // namespace plandera::test
