/*
 * Tests the conversion of plans in the older record layout. ConvertOldRecord maps one fixed-size
 * older record to a current TPlnRec. ConvertOldPlanFile rewrites a whole file in place after
 * keeping the original under a free backup name, and LoadPlan converts such a file when it meets
 * one. The helpers write fields into a zeroed OldRecord at fixed byte offsets, so each expectation
 * can be traced to the offset that supplied it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/files/LoadPlan.h"
#include "core/files/OldPlanFile.h"
#include "core/files/PlanFileKind.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::ScriptedPrompter;
using test::TempDir;

using OldRecord = std::array<uint8_t, kOldRecordSize>;

// Copies the four bytes of value in host byte order.
void Put32(OldRecord& rec, size_t offset, int32_t value) {
  std::memcpy(rec.data() + offset, &value, 4);
}

// Writes a length byte followed by the text, with no terminator; the caller must leave room for
// the text after offset.
void PutShortString(OldRecord& rec, size_t offset, const std::string& text) {
  rec[offset] = static_cast<uint8_t>(text.size());
  std::memcpy(rec.data() + offset + 1, text.data(), text.size());
}

// An older record with every common field set to a recognisable value.
OldRecord OldElement(uint8_t task) {
  // The record starts zeroed, so every byte not set below reads as 0 during conversion.
  OldRecord rec{};
  rec[0] = task;
  rec[1] = rec[2] = rec[3] = 0xEE;  // alignment, dropped
  Put32(rec, 4, 100);
  Put32(rec, 8, 200);
  Put32(rec, 12, 300);
  Put32(rec, 16, 400);
  Put32(rec, 20, 3);
  rec[24] = 2;
  rec[25] = 4;
  rec[26] = 9;
  rec[27] = 15;
  Put32(rec, 28, 1);
  PutShortString(rec, 32, "Walls");
  rec[43] = 0xEE;
  rec[44] = 12;
  Put32(rec, 48, 5);
  Put32(rec, 52, 0x77777777);  // dropped
  PutShortString(rec, 56, "Times");
  rec[77] = 4;
  rec[78] = 15;
  Put32(rec, 80, 14);
  Put32(rec, 84, 900);
  rec[88] = 1;
  rec[91] = 1;
  // 192 = 56 + 17 × 8, the byte just after the seventeen points that non-text records hold from
  // offset 56; the point test expects it as the point count.
  rec[192] = 3;
  return rec;
}

TEST(OldRecordTest, TextRecordKeepsFontAndText) {
  OldRecord old = OldElement(5);
  PutShortString(old, 92, "Living room");
  TPlnRec rec = ConvertOldRecord(old);
  EXPECT_EQ(rec.Task, 5);
  EXPECT_EQ(rec.BegPt, (TPoint32{100, 200}));
  EXPECT_EQ(rec.EndPt, (TPoint32{300, 400}));
  EXPECT_EQ(rec.ln.width, 3);
  EXPECT_EQ(rec.ln.Style, 2);
  EXPECT_EQ(rec.ln.Mode, 4);
  EXPECT_EQ(rec.ln.color, 9);
  EXPECT_EQ(rec.ln.bkcolor, 15);
  EXPECT_EQ(rec.Layer.id, 1);
  EXPECT_EQ(rec.Layer.Lname.Bytes(), "Walls");
  EXPECT_EQ(rec.Fill.color, 12);
  EXPECT_EQ(rec.Fill.Index, 5);
  EXPECT_EQ(rec.Kind, 0);
  EXPECT_EQ(rec.Text.Recfont.Name.Bytes(), "Times");
  EXPECT_EQ(rec.Text.Recfont.FontColor, 4);
  EXPECT_EQ(rec.Text.Recfont.BkColor, 15);
  EXPECT_EQ(rec.Text.Recfont.Size, 14);
  EXPECT_EQ(rec.Text.Recfont.Deg, 900);
  EXPECT_EQ(rec.Text.Recfont.FontBold, 1);
  EXPECT_EQ(rec.Text.Recfont.FontItalic, 0);
  EXPECT_EQ(rec.Text.Recfont.FontStrikeout, 1);
  EXPECT_EQ(rec.Text.txt.Bytes(), "Living room");
  TRecordBytes bytes = ToBytes(rec);
  // The converted record must hold zero at these positions, so the 0xEE alignment bytes and other
  // unmapped old bytes do not carry over into it.
  for (int gap : {23, 24, 48, 79, 80, 81}) {
    EXPECT_EQ(bytes[static_cast<size_t>(gap)], 0) << gap;
  }
}

TEST(OldRecordTest, OtherTypesTakeSeventeenPointsOverTheFont) {
  OldRecord old = OldElement(8);
  for (int i = 0; i < 17; ++i) {
    // Each point is two int32 values eight bytes apart, starting at 56, in the bytes a text record
    // uses for its font. Point i is (10i, -i), so point 3 is (30, -3).
    Put32(old, 56 + 8 * static_cast<size_t>(i), i * 10);
    Put32(old, 60 + 8 * static_cast<size_t>(i), -i);
  }
  TPlnRec rec = ConvertOldRecord(old);
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(rec.Pt(i), (TPoint32{i * 10, -i})) << i;
  }
  // Point 17 lies past the seventeen old points and reads as zero.
  EXPECT_EQ(rec.Pt(17), (TPoint32{0, 0}));
  EXPECT_EQ(rec.PointCount(), 3);
  EXPECT_EQ(rec.Layer.Lname.Bytes(), "Walls");
}

// Length bytes larger than the room after them are held to that room: the layer name gets the ten
// bytes 33–42, and the text gets the 99 bytes 93–191.
TEST(OldRecordTest, OverlongLengthBytesAreHeldToTheOldCapacity) {
  OldRecord old = OldElement(5);
  old[32] = 200;  // layer name
  old[92] = 250;  // text
  TPlnRec rec = ConvertOldRecord(old);
  EXPECT_EQ(rec.Layer.Lname.Length(), 10);
  EXPECT_EQ(rec.Text.txt.Length(), 99);
}

class OldPlanFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompter prompter;

  // An older plan: header with the old signature, then the given records.
  std::filesystem::path WriteOldPlan(const std::string& name, const std::vector<OldRecord>& elements,
                                     size_t extraBytes = 0) {
    OldRecord header{};
    header[0] = 16;
    Put32(header, 4, 1000000);
    Put32(header, 8, 2000000);
    Put32(header, 12, 7);
    Put32(header, 56, 64);
    Put32(header, 60, 96);
    std::vector<uint8_t> bytes(header.begin(), header.end());
    for (const OldRecord& rec : elements) {
      bytes.insert(bytes.end(), rec.begin(), rec.end());
    }
    // extraBytes of 0x55 follow the records; in the tests below this tail is shorter than one
    // record.
    bytes.resize(bytes.size() + extraBytes, 0x55);
    auto path = dir / name;
    test::WriteFileBytes(path, bytes);
    return path;
  }
};

TEST_F(OldPlanFileTest, ConvertedInPlaceOnLoadingWithTheOldFileKept) {
  OldRecord line = OldElement(0);
  // The 100 trailing bytes are dropped, so the converted file is exactly the header plus two
  // records in the current size.
  auto path = WriteOldPlan("house.PLN", {line, OldElement(5)}, 100);
  const std::vector<uint8_t> original = test::ReadFileBytes(path);
  ASSERT_EQ(KindOfFile(path), PlanFileKind::Old196);

  TRecs plan;
  ASSERT_TRUE(LoadPlan(plan, path, prompter));
  EXPECT_EQ(plan.Count(), 2);
  EXPECT_EQ(plan.At(0).Rec.BegPt, (TPoint32{100, 200}));
  EXPECT_TRUE(prompter.shown().empty());

  // The backup takes the file's stem with .bk, even for an upper-case .PLN, and keeps the original
  // bytes. The .~~ temporary file is gone afterwards.
  EXPECT_EQ(test::ReadFileBytes(dir / "house.bk"), original);
  EXPECT_EQ(test::ReadFileBytes(path).size(), 3u * kRecordSize);
  EXPECT_EQ(KindOfFile(path), PlanFileKind::Current);
  EXPECT_FALSE(std::filesystem::exists(dir / "house.~~"));
}

TEST_F(OldPlanFileTest, AnExistingBackupIsKeptAndAFreeNameUsed) {
  // Existing backups are never overwritten: the name gains ~1, ~2 and so on until it is free, here
  // house~2.bk.
  test::WriteFileBytes(dir / "house.bk", {1, 2, 3});
  test::WriteFileBytes(dir / "house~1.bk", {4, 5});
  auto path = WriteOldPlan("house.pln", {OldElement(0)});
  const std::vector<uint8_t> original = test::ReadFileBytes(path);
  ASSERT_TRUE(ConvertOldPlanFile(path, prompter));
  EXPECT_EQ(test::ReadFileBytes(dir / "house.bk"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(test::ReadFileBytes(dir / "house~1.bk"), (std::vector<uint8_t>{4, 5}));
  EXPECT_EQ(test::ReadFileBytes(dir / "house~2.bk"), original);
}

TEST_F(OldPlanFileTest, FailedConversionKeepsTheOldFileAndEndsTheLoad) {
  auto path = WriteOldPlan("house.pln", {OldElement(0)});
  const std::vector<uint8_t> original = test::ReadFileBytes(path);
  // A folder in the temporary file's place: the converted records cannot take its name.
  std::filesystem::create_directory(dir / "house.~~");
  test::WriteFileBytes(dir / "house.~~" / "x", {1});
  TRecs plan;
  plan.FileName = path.string();
  // Conversion fails with Can't create, naming the temporary path. The original file stays byte
  // for byte, no backup is made, and the load ends with an empty plan and no file name.
  EXPECT_FALSE(LoadPlan(plan, path, prompter));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Can't create");
  EXPECT_EQ(prompter.last().text, "Unable to create " + (dir / "house.~~").string());
  EXPECT_EQ(test::ReadFileBytes(path), original);
  EXPECT_FALSE(std::filesystem::exists(dir / "house.bk"));
  EXPECT_EQ(plan.Count(), 0);
  EXPECT_EQ(plan.FileName, "");
}

}  // namespace
}  // namespace plandera
