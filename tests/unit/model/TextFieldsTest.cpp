/*
 * Checks the text fields of a plan record: Windows-1252 conversion and case-insensitive
 * comparison, fixed-capacity short strings inside TPlnRec, and the picture path kept in a record's
 * text field. Over-long short strings are cut, while an over-long picture path is refused whole.
 * Neither kind of write may disturb neighbouring record fields.
 */
#include <gtest/gtest.h>

#include "core/model/PicturePath.h"
#include "core/model/PlnRec.h"
#include "core/model/Windows1252.h"

namespace plandera {
namespace {

TEST(Windows1252, DecodesAndEncodesBothWays) {
  // Bytes from the 0x80–0x9F range sit among ordinary ones, so the round trip shows that each byte
  // decodes to one code point and encodes back to the same byte.
  const std::string bytes = "A\x80\x8A\x9F\xE9\xFF\x81";
  const std::string utf8 = DecodeWindows1252(bytes);
  EXPECT_EQ(utf8, "A\u20AC\u0160\u0178\u00E9\u00FF\u0081");
  EXPECT_EQ(EncodeWindows1252(utf8), bytes);
  // Characters without a byte, and malformed UTF-8, become "?".
  EXPECT_EQ(EncodeWindows1252("a\u4E2Db\xC3"), "a?b?");
  EXPECT_EQ(EncodeWindows1252("\xC0\x80"), "??");  // overlong form
}

TEST(Windows1252, CaseInsensitiveCompareFoldsAccentedLetters) {
  EXPECT_TRUE(SameTextWindows1252("Walls", "wALLS"));
  EXPECT_TRUE(SameTextWindows1252("\xC9t\xE9", "\xE9T\xC9"));  // Été / éTÉ
  EXPECT_TRUE(SameTextWindows1252("\x8A", "\x9A"));            // Š / š
  EXPECT_FALSE(SameTextWindows1252("\xD7", "\xF7"));           // × and ÷ are not letters
  EXPECT_LT(CompareTextWindows1252("base", "Doors"), 0);
  EXPECT_LT(CompareTextWindows1252("Door", "doors"), 0);
}

TEST(ShortString, LongerValuesAreCutAndTheTailIsKept) {
  TPlnRec rec = BlankRecord();
  // "Fourteen chars" keeps only its first ten bytes, "Fourteen c", so the layer name field holds
  // ten bytes.
  rec.Layer.Lname.SetText("Fourteen chars");
  EXPECT_EQ(rec.Layer.Lname.Text(), "Fourteen c");
  rec.Text.txt.SetBytes(std::string(300, 'x'));
  EXPECT_EQ(rec.Text.txt.Length(), kTextCapacity);
  EXPECT_EQ(rec.Layer.Gap, 0);  // the layer name did not spill over
  rec.Layer.Lname.SetText("Ab");
  // SetText rewrites only the length and the new bytes, so index 2 still holds the 'u' left from
  // "Fourteen c".
  EXPECT_EQ(rec.Layer.Lname.Chars[2], 'u');  // bytes after the new length stay
  rec.Text.Recfont.Name.SetText("Caf\u00E9 \u4E2D");
  EXPECT_EQ(rec.Text.Recfont.Name.Bytes(), "Caf\xE9 ?");
  EXPECT_EQ(rec.Text.Recfont.Name.Text(), "Caf\u00E9 ?");
}

TEST(PicturePath, StoredAs1252WhenPossibleElseUtf8AndReadBackAsStored) {
  TPlnRec rec = BlankRecord();
  // The width is written before the path so that the final check proves storing the path did not
  // overwrite it.
  WriteInt32At(rec, kPictureWidthOffset, 640);
  ASSERT_TRUE(SetPicturePath(rec, "/home/r\u00E9mi/plan.jpg"));
  EXPECT_EQ(rec.Text.txt.Bytes(), "/home/r\xE9mi/plan.jpg");
  EXPECT_EQ(PicturePathCandidates(rec), std::vector<std::string>{"/home/r\u00E9mi/plan.jpg"});

  const std::string cjk = "/home/\u738B/plan.jpg";
  ASSERT_TRUE(SetPicturePath(rec, cjk));
  EXPECT_EQ(rec.Text.txt.Bytes(), cjk);
  // A path stored as UTF-8 bytes has two readings, with the stored UTF-8 first. ReadPicturePath
  // returns the reading its predicate accepts and falls back to the first when none is accepted.
  auto readings = PicturePathCandidates(rec);
  ASSERT_EQ(readings.size(), 2u);
  EXPECT_EQ(readings[0], cjk);
  EXPECT_EQ(ReadPicturePath(rec, [&](const std::string& p) { return p == readings[1]; }), readings[1]);
  EXPECT_EQ(ReadPicturePath(rec, [](const std::string&) { return false; }), cjk);
  EXPECT_EQ(ReadInt32At(rec, kPictureWidthOffset), 640);
}

TEST(PicturePath, PathLongerThan211BytesIsRefusedNotCut) {
  TPlnRec rec = BlankRecord();
  WriteInt32At(rec, kPictureWidthOffset, 640);
  WriteInt32At(rec, kPictureHeightOffset, 480);
  ASSERT_TRUE(SetPicturePath(rec, "/p.png"));
  const std::string fits = "/" + std::string(210, 'a');
  const std::string tooLong = fits + "b";
  // 1 + 105 + 3 + 103 bytes, because the CJK character takes three bytes in UTF-8, so this path is
  // over the limit with fewer characters than the limit.
  const std::string tooLongUtf8 =
      "/" + std::string(105, 'a') + "\u738B" + std::string(103, 'a');  // 212 bytes
  EXPECT_TRUE(SetPicturePath(rec, fits));
  EXPECT_EQ(rec.Text.txt.Length(), 211);
  EXPECT_FALSE(SetPicturePath(rec, tooLong));
  EXPECT_FALSE(SetPicturePath(rec, tooLongUtf8));
  // A refused path leaves the stored 211-byte path and both picture dimensions as they were.
  EXPECT_EQ(rec.Text.txt.Bytes(), fits);
  EXPECT_EQ(ReadInt32At(rec, kPictureWidthOffset), 640);
  EXPECT_EQ(ReadInt32At(rec, kPictureHeightOffset), 480);
  PicturePathNotice notice = PicturePathTooLongNotice(tooLong);
  EXPECT_NE(notice.text.find(tooLong), std::string::npos);
  EXPECT_NE(notice.text.find("211"), std::string::npos);
}

}  // namespace
}  // namespace plandera
