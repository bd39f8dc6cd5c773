#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "core/model/LeInt32.h"
#include "core/model/ShortString.h"

namespace plandera {

// Size of one plan record in memory and in every file.
inline constexpr int kRecordSize = 323;
// Room for points in the variant part.
inline constexpr int kMaxPoints = 33;
// Capacities of the record's text fields.
inline constexpr int kLayerNameCapacity = 10;
inline constexpr int kFontNameCapacity = 20;
inline constexpr int kTextCapacity = 220;

#pragma pack(push, 1)

// A point in plan units (or, relative to BegPt, an offset).
struct TPoint32 {
  TLeInt32 X;
  TLeInt32 Y;
  friend bool operator==(const TPoint32& a, const TPoint32& b) {
    return a.X.value() == b.X.value() && a.Y.value() == b.Y.value();
  }
};

// The pen of an element; the gap keeps the sub-record's own alignment.
struct TLnRec {
  TLeInt32 width;
  uint8_t Style;
  uint8_t Mode;
  uint8_t Gap[2];
  TLeInt32 color;
  TLeInt32 bkcolor;
};

// The layer of an element, matched by name.
struct TLayerRec {
  TLeInt32 id;
  TShortString<kLayerNameCapacity> Lname;
  uint8_t Gap;
};

// The fill of an element.
struct TFillRec {
  TLeInt32 color;
  TLeInt32 Index;
};

// The font of a text element (and of header records).
struct TFontRec {
  TShortString<kFontNameCapacity> Name;
  uint8_t Gap[3];
  TLeInt32 FontColor;
  TLeInt32 BkColor;
  TLeInt32 Size;
  TLeInt32 Deg;
  uint8_t FontBold;
  uint8_t FontItalic;
  uint8_t FontUnderline;
  uint8_t FontStrikeout;
};

// Variant A of the record's tail: font and text.
struct TTextPart {
  TFontRec Recfont;
  TShortString<kTextCapacity> txt;
};

// Variant B of the record's tail: up to 33 points and their count.
struct TPointPart {
  TPoint32 pts[kMaxPoints];
  uint8_t numpts;
};

// One element of a plan, byte for byte as plan, clip, snapshot and figure
// files store it (little-endian, 323 bytes, gaps included). The variant part
// holds either font and text or points; the two overlap (numpts is the last
// character of txt). Code reading a record from outside goes through the
// bounded helpers below (PointCount, Pt, AbsPt), which never leave the record.
struct TPlnRec {
  uint8_t Task;
  TPoint32 BegPt;
  TPoint32 EndPt;
  TLnRec ln;
  TLayerRec Layer;
  TFillRec Fill;
  uint8_t Kind;
  union {
    TTextPart Text;
    TPointPart Points;
  };

  // numpts, never above 33.
  int PointCount() const { return Points.numpts < kMaxPoints ? Points.numpts : kMaxPoints; }
  // pts[i] as stored; (0,0) for an index outside 0 … 32.
  TPoint32 Pt(int i) const { return i >= 0 && i < kMaxPoints ? Points.pts[i] : TPoint32{0, 0}; }
  // BegPt + pts[i], computed in 64 bits and held inside the 32-bit range.
  TPoint32 AbsPt(int i) const;
};

#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "plan records are little-endian");
static_assert(sizeof(TPoint32) == 8);
static_assert(sizeof(TLnRec) == 16);
static_assert(sizeof(TLayerRec) == 16);
static_assert(sizeof(TFillRec) == 8);
static_assert(sizeof(TFontRec) == 44);
static_assert(sizeof(TTextPart) == 265);
static_assert(sizeof(TPointPart) == 265);
static_assert(sizeof(TPlnRec) == kRecordSize);
static_assert(std::is_trivially_copyable_v<TPlnRec> && std::is_standard_layout_v<TPlnRec>);
static_assert(alignof(TPlnRec) == 1);

// Offsets of every field, gaps included (they are a file format).
static_assert(offsetof(TPlnRec, Task) == 0);
static_assert(offsetof(TPlnRec, BegPt) + offsetof(TPoint32, X) == 1);
static_assert(offsetof(TPlnRec, BegPt) + offsetof(TPoint32, Y) == 5);
static_assert(offsetof(TPlnRec, EndPt) + offsetof(TPoint32, X) == 9);
static_assert(offsetof(TPlnRec, EndPt) + offsetof(TPoint32, Y) == 13);
static_assert(offsetof(TPlnRec, ln) + offsetof(TLnRec, width) == 17);
static_assert(offsetof(TPlnRec, ln) + offsetof(TLnRec, Style) == 21);
static_assert(offsetof(TPlnRec, ln) + offsetof(TLnRec, Mode) == 22);
static_assert(offsetof(TPlnRec, ln) + offsetof(TLnRec, Gap) == 23);
static_assert(offsetof(TPlnRec, ln) + offsetof(TLnRec, color) == 25);
static_assert(offsetof(TPlnRec, ln) + offsetof(TLnRec, bkcolor) == 29);
static_assert(offsetof(TPlnRec, Layer) + offsetof(TLayerRec, id) == 33);
static_assert(offsetof(TPlnRec, Layer) + offsetof(TLayerRec, Lname) == 37);
static_assert(sizeof(TShortString<kLayerNameCapacity>) == 11);
static_assert(offsetof(TPlnRec, Layer) + offsetof(TLayerRec, Gap) == 48);
static_assert(offsetof(TPlnRec, Fill) + offsetof(TFillRec, color) == 49);
static_assert(offsetof(TPlnRec, Fill) + offsetof(TFillRec, Index) == 53);
static_assert(offsetof(TPlnRec, Kind) == 57);
// Variant A.
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, Name) == 58);
static_assert(sizeof(TShortString<kFontNameCapacity>) == 21);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, Gap) == 79);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, FontColor) == 82);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, BkColor) == 86);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, Size) == 90);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, Deg) == 94);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, FontBold) == 98);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, FontItalic) == 99);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, FontUnderline) ==
              100);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, Recfont) + offsetof(TFontRec, FontStrikeout) ==
              101);
static_assert(offsetof(TPlnRec, Text) + offsetof(TTextPart, txt) == 102);
static_assert(sizeof(TShortString<kTextCapacity>) == 221);
// Variant B.
static_assert(offsetof(TPlnRec, Points) + offsetof(TPointPart, pts) == 58);
static_assert(offsetof(TPlnRec, Points) + offsetof(TPointPart, pts) + 8 * 32 == 314);
static_assert(offsetof(TPlnRec, Points) + offsetof(TPointPart, numpts) == 322);

// Offsets of fields that some element types keep inside the variant part.
inline constexpr int kPictureWidthOffset = 314;
inline constexpr int kPictureHeightOffset = 318;

// Bytes of a record, as files store them.
using TRecordBytes = std::array<uint8_t, kRecordSize>;

// A record with all 323 bytes zero.
TPlnRec BlankRecord();

// The 323 bytes of a record.
TRecordBytes ToBytes(const TPlnRec& rec);

// A record from up to 323 bytes; the bytes not given stay zero.
TPlnRec FromBytes(std::span<const uint8_t> bytes);

// A little-endian 32-bit value at a byte offset of the record (0 outside it).
int32_t ReadInt32At(const TPlnRec& rec, int offset);
void WriteInt32At(TPlnRec& rec, int offset, int32_t value);

}  // namespace plandera
