/*
 * Tests the fixed-size plan record TPlnRec and the helpers around it. FromBytes and ToBytes must
 * keep every byte, gap bytes included, and fields must sit at fixed little-endian offsets. Damaged
 * or short input must never lead reads outside the record. The file also tests saturating
 * coordinate arithmetic, the palette colour rule and bounded element type names.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "core/model/ColourRule.h"
#include "core/model/ElementTypes.h"
#include "core/model/PlanCoords.h"
#include "core/model/PlnRec.h"
#include "core/model/RecObj.h"

namespace plandera {
namespace {

// Fills byte i with i*7+3 truncated to 8 bits, so neighbouring bytes differ and a field read from
// a wrong offset shows up; byte 23, for example, holds 164.
TRecordBytes PatternBytes() {
  TRecordBytes bytes;
  for (int i = 0; i < kRecordSize; ++i) {
    bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 7 + 3);
  }
  return bytes;
}

TEST(PlnRec, AllBytesIncludingGapsSurviveARoundTrip) {
  TRecordBytes bytes = PatternBytes();
  TPlnRec rec = FromBytes(bytes);
  // Copying through TRecObj must keep the gap bytes as well.
  TRecObj obj(rec);
  TRecObj copy = obj;
  EXPECT_EQ(ToBytes(copy.Rec), bytes);
  // The gaps at 23–24, 48 and 79–81 are kept, not cleared.
  EXPECT_EQ(rec.ln.Gap[0], bytes[23]);
  EXPECT_EQ(rec.ln.Gap[1], bytes[24]);
  EXPECT_EQ(rec.Layer.Gap, bytes[48]);
  EXPECT_EQ(rec.Text.Recfont.Gap[2], bytes[81]);
}

TEST(PlnRec, FieldsLandAtTheirFileOffsetsLittleEndian) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtWall;
  // Y = -2 is stored as FE FF FF FF, so b[5] is 0xFE and b[8] is 0xFF.
  rec.BegPt = {0x01020304, -2};
  rec.ln.color = 0x00112233;
  rec.Layer.Lname.SetText("Walls");
  rec.Fill.Index = -1;
  rec.Kind = 1;
  rec.Points.pts[5].X = 6;
  rec.Points.numpts = 4;
  TRecordBytes b = ToBytes(rec);
  EXPECT_EQ(b[0], 10);
  EXPECT_EQ((std::array<uint8_t, 4>{b[1], b[2], b[3], b[4]}), (std::array<uint8_t, 4>{4, 3, 2, 1}));
  EXPECT_EQ(b[5], 0xFE);
  EXPECT_EQ(b[8], 0xFF);
  EXPECT_EQ(b[25], 0x33);
  EXPECT_EQ(b[27], 0x11);
  // Byte 37 holds the layer name's length, 5, and its characters start at byte 38.
  EXPECT_EQ(b[37], 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[38]), 5), "Walls");
  EXPECT_EQ(b[53], 0xFF);
  EXPECT_EQ(b[57], 1);
  EXPECT_EQ(b[98], 6);
  // numpts sits at byte 322, the last byte of the 323-byte record.
  EXPECT_EQ(b[322], 4);
  EXPECT_EQ(ReadInt32At(rec, 98), 6);
  // numpts is the last character position of txt; pts[32] lies inside txt.
  rec.Text.txt.Chars[219] = 'Z';
  EXPECT_EQ(rec.Points.numpts, 'Z');
  // kPictureWidthOffset addresses the same four bytes as pts[32].X.
  WriteInt32At(rec, kPictureWidthOffset, 1234);
  EXPECT_EQ(rec.Points.pts[32].X, 1234);
}

// Input of all 0xFF bytes must stay bounded. Counts and lengths are capped at their capacities,
// and point indices 33 and -1 read as zero. A 4-byte read at 320 would pass byte 322, so it gives
// 0, and bytes past a short input stay zero.
TEST(PlnRec, BadBytesNeverLeadOutsideTheRecord) {
  TRecordBytes bytes;
  bytes.fill(0xFF);
  TPlnRec rec = FromBytes(bytes);
  EXPECT_EQ(rec.PointCount(), kMaxPoints);
  EXPECT_EQ(rec.Layer.Lname.Length(), kLayerNameCapacity);
  EXPECT_EQ(rec.Layer.Lname.Bytes().size(), 10u);
  EXPECT_EQ(rec.Text.txt.Bytes().size(), 220u);
  EXPECT_EQ(rec.Pt(33), (TPoint32{0, 0}));
  EXPECT_EQ(rec.Pt(-1), (TPoint32{0, 0}));
  EXPECT_EQ(ReadInt32At(rec, 320), 0);  // would end past the record
  // A short read leaves the rest zero.
  TPlnRec part = FromBytes(std::span<const uint8_t>(bytes.data(), 10));
  EXPECT_EQ(part.EndPt.Y, 0);
  EXPECT_EQ(part.Points.numpts, 0);
}

// Zoom division truncates toward zero and treats a zoom below 1 as 1. Multiplication, addition and
// subtraction clamp to the int32 range instead of wrapping. RoundToInt32 rounds halves to the even
// neighbour and clamps.
TEST(PlanCoords, ArithmeticSaturatesInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t got;
    int32_t want;
  };
  const Case cases[] = {
      {DivZoom(-65, 32), -2},                               // div truncates toward zero
      {DivZoom(kMin, 1), kMin},    {DivZoom(100, 0), 100},  // a zoom below 1 counts as 1
      {MulZoom(100, 32), 3200},    {MulZoom(kMax, 32), kMax}, {MulZoom(kMin, 1000), kMin},
      {MulZoom(-7, -3), -7},       {AddSat(kMax, 1), kMax},   {SubSat(kMin, 1), kMin},
      {RoundToInt32(2.5), 2},      {RoundToInt32(3.5), 4},    {RoundToInt32(-2.5), -2},
      {RoundToInt32(1e300), kMax},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
  TPlnRec rec = BlankRecord();
  rec.BegPt = {kMax - 5, kMin + 5};
  rec.Points.pts[1] = {100, -100};
  // AbsPt adds the point to BegPt with the same clamping: kMax - 5 + 100 stays kMax, and kMin + 5
  // - 100 stays kMin.
  EXPECT_EQ(rec.AbsPt(1), (TPoint32{kMax, kMin}));
}

// Only indices 1 to 15 map to palette colours; 0, 16, negatives and RGB values come back
// unchanged.
TEST(ColourRule, PaletteIndicesOnlyFromOneToFifteen) {
  EXPECT_EQ(ColourOf(9), 0x0000FF);
  EXPECT_EQ(ColourOf(1), 0x000080);
  EXPECT_EQ(ColourOf(15), 0xFFFFFF);
  EXPECT_EQ(ColourOf(0), 0);
  EXPECT_EQ(ColourOf(16), 16);
  EXPECT_EQ(ColourOf(-1), -1);
  EXPECT_EQ(ColourOf(0x123456), 0x123456);
}

// Type names exist up to code 37 and tool names up to 41. dtHeader, negative codes and codes past
// those ends give an empty string.
TEST(ElementTypes, NamesAreLookedUpWithBounds) {
  EXPECT_EQ(TypeName(dtLine), "Line");
  EXPECT_EQ(TypeName(dtWall), "Wall");
  EXPECT_EQ(TypeName(dtHeader), "");
  EXPECT_EQ(TypeName(31), "Continous Dimensions");
  EXPECT_EQ(TypeName(37), "New Move");
  EXPECT_EQ(TypeName(38), "");
  EXPECT_EQ(TypeName(255), "");
  EXPECT_EQ(TypeName(-1), "");
  EXPECT_EQ(ToolName(dtImage), "Image");
  for (int code = 38; code <= 41; ++code) {
    EXPECT_FALSE(ToolName(code).empty()) << code;
  }
  EXPECT_EQ(ToolName(42), "");
}

}  // namespace
}  // namespace plandera
