/*
 * Tests clip files. ReadClipFile tells by content whether bytes are a current clip, an older clip
 * of 196-byte records, or something else. An older clip is converted in place and the original is
 * kept as a .bk file. WriteClipFile must leave an earlier clip intact when a save fails part way,
 * which FileSizeLimit forces by lowering the file-size limit for one scope.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "core/files/ClipFile.h"
#include "core/files/OldPlanFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using Bytes = std::vector<uint8_t>;
using test::ScriptedPrompter;
using test::TempDir;

// Copies the value's bytes as the host stores them, the same way the tests build the bytes they
// compare against.
void Put32(Bytes& bytes, size_t offset, int32_t value) {
  std::memcpy(bytes.data() + offset, &value, 4);
}

Bytes RecordBytes(const TPlnRec& rec) {
  const TRecordBytes b = ToBytes(rec);
  return Bytes(b.begin(), b.end());
}

// A current clip: its header, then lines at x = 0, 1, 2 …
Bytes ClipBytes(int elements, uint8_t metricMode = 0) {
  // One header with the given mode, then one line record per element on layer "Walls".
  Bytes bytes = RecordBytes(BuildClipHeader(metricMode, 45000));
  for (int i = 0; i < elements; ++i) {
    const Bytes rec = RecordBytes(test::LineRecord(i, 0, i + 10, 10, "Walls"));
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  }
  return bytes;
}

// An older clip of 196-byte records: the header keeps the clip pair at bytes 4–11.
Bytes OlderClipBytes(int elements) {
  // One zeroed header record plus one per element, each kOldRecordSize bytes long. Element i gets
  // a start of (1000 + i, 2000).
  Bytes bytes(static_cast<size_t>(kOldRecordSize) * (elements + 1), 0);
  bytes[0] = 16;
  Put32(bytes, 4, kClipHeaderBegX);
  Put32(bytes, 8, kClipHeaderBegY);
  for (int i = 1; i <= elements; ++i) {
    const size_t at = static_cast<size_t>(kOldRecordSize) * i;
    bytes[at] = 0;  // a line
    Put32(bytes, at + 4, 1000 + i);
    Put32(bytes, at + 8, 2000);
  }
  return bytes;
}

TEST(ClipFileTest, HeaderByteForByte) {
  const TRecordBytes header = ToBytes(BuildClipHeader(1, 46000));
  TRecordBytes expected{};
  // Only the leading bytes, the day at offset 13, the mode at 33 and the name at 37 are set; every
  // other byte of the expected header stays zero.
  const uint8_t begin[] = {16, 0x80, 0x84, 0x1E, 0x00, 0x40, 0x42, 0x0F, 0x00, 2, 0, 0, 0};
  std::memcpy(expected.data(), begin, sizeof begin);
  const int32_t day = 46000;
  std::memcpy(expected.data() + 13, &day, 4);
  expected[33] = 1;
  const char name[] = "\x07QR Clip";
  std::memcpy(expected.data() + 37, name, 8);
  EXPECT_EQ(header, expected);
  EXPECT_EQ(ToBytes(BuildClipHeader(0, 46000))[33], 0);
}

// How each kind of file fares when chosen as a clip.
TEST(ClipFileTest, DetectionByContent) {
  struct Case {
    const char* name;
    Bytes bytes;
    ClipReadResult result;
    int elements;    // elements read
    bool unchanged;  // the file is left byte for byte
  };
  Bytes partial = ClipBytes(2);
  // Two whole records are followed by 100 bytes, fewer than a record, so only the two are read.
  partial.resize(partial.size() + 100, 0xAB);                   // a partial last record is ignored
  // A 196-record older file whose first pair differs from the clip pair, so it must be refused
  // rather than converted.
  Bytes oldPlan(static_cast<size_t>(kOldRecordSize) * 196, 0);  // an older plan: plan pair reversed
  oldPlan[0] = 16;
  Put32(oldPlan, 4, 1000000);
  Put32(oldPlan, 8, 2000000);
  Bytes zip(400, 0);
  std::memcpy(zip.data(), "PK\x03\x04", 4);
  const Case cases[] = {
      {"current", ClipBytes(3), ClipReadResult::Loaded, 3, true},
      {"header only", ClipBytes(0), ClipReadResult::Loaded, 0, true},
      {"partial last record", partial, ClipReadResult::Loaded, 2, true},
      // 196 records of 323 bytes: a size that is a multiple of 196 and still a current clip
      {"196-record clip", ClipBytes(195), ClipReadResult::Loaded, 195, true},
      {"older clip", OlderClipBytes(3), ClipReadResult::Loaded, 3, false},
      {"empty", {}, ClipReadResult::NotAClip, 0, true},
      {"current plan", test::PlanFileBytes(32, 64, {test::LineRecord(0, 0, 1, 1)}), ClipReadResult::NotAClip,
       0, true},
      {"196-record older plan", oldPlan, ClipReadResult::NotAClip, 0, true},
      {"zip", zip, ClipReadResult::NotAClip, 0, true},
      {"short", Bytes{16, 0x80, 0x84}, ClipReadResult::NotAClip, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir / "chosen.clp";
    test::WriteFileBytes(path, c.bytes);
    ScriptedPrompter prompter;
    ClipContents contents;
    EXPECT_EQ(ReadClipFile(path, prompter, contents), c.result);
    EXPECT_EQ(static_cast<int>(contents.records.size()), c.elements);
    // A .bk backup must exist exactly when the file changed, which in these cases is only the
    // converted older clip.
    EXPECT_EQ(test::ReadFileBytes(path) == c.bytes, c.unchanged);
    EXPECT_TRUE(prompter.shown().empty());
    EXPECT_EQ(std::filesystem::exists(dir / "chosen.bk"), !c.unchanged)
        << "only a converted clip leaves a .bk";
  }
}

TEST(ClipFileTest, OlderClipIsConvertedInPlaceOnce) {
  TempDir dir;
  const auto path = dir / "old.clp";
  const Bytes old = OlderClipBytes(2);
  test::WriteFileBytes(path, old);
  ScriptedPrompter prompter;
  ClipContents contents;
  ASSERT_EQ(ReadClipFile(path, prompter, contents), ClipReadResult::Loaded);
  ASSERT_EQ(contents.records.size(), 2u);
  // Element 2 had x = 1002 and y = 2000 written at bytes 4 and 8, so reading them back as BegPt
  // shows where those offsets land.
  EXPECT_EQ(contents.records[1].BegPt, (TPoint32{1002, 2000}));
  EXPECT_EQ(test::ReadFileBytes(dir / "old.bk"), old);
  const Bytes converted = test::ReadFileBytes(path);
  // After conversion the header and two elements fill three records of the current size.
  ASSERT_EQ(converted.size(), size_t{kRecordSize} * 3);
  EXPECT_EQ(KindOfClipBytes(converted), ClipFileKind::Current);

  ClipContents again;  // the next load reads the converted file as it is
  ASSERT_EQ(ReadClipFile(path, prompter, again), ClipReadResult::Loaded);
  EXPECT_EQ(test::ReadFileBytes(path), converted);
  // The second load makes no further backup.
  EXPECT_FALSE(std::filesystem::exists(dir / "old~1.bk"));
}

TEST(ClipFileTest, ModeAndMissingFileAndSizeLimit) {
  TempDir dir;
  test::WriteFileBytes(dir / "metric.clp", ClipBytes(1, 1));
  ScriptedPrompter prompter;
  ClipContents contents;
  ASSERT_EQ(ReadClipFile(dir / "metric.clp", prompter, contents), ClipReadResult::Loaded);
  EXPECT_EQ(contents.metricMode, 1);
  EXPECT_EQ(ReadClipFile(dir / "gone.clp", prompter, contents), ClipReadResult::CantOpen);
  // With a limit of one record, a clip of a header plus one record is too large and is refused
  // outright, not read in part.
  EXPECT_EQ(ReadClipFile(dir / "metric.clp", prompter, contents, kRecordSize), ClipReadResult::NotAClip)
      << "a clip larger than allowed is refused";
  // A folder gives NotAClip rather than CantOpen.
  EXPECT_EQ(ReadClipFile(dir.path(), prompter, contents), ClipReadResult::NotAClip) << "a folder";
}

TEST(ClipFileTest, WriteThenReadGivesTheSameRecords) {
  TempDir dir;
  const std::vector<TPlnRec> records = {test::LineRecord(1, 2, 3, 4), test::TextRecord("Table")};
  ASSERT_EQ(WriteClipFile(dir / "a.clp", BuildClipHeader(0, 45000), records), ClipWriteResult::Written);
  ScriptedPrompter prompter;
  ClipContents contents;
  ASSERT_EQ(ReadClipFile(dir / "a.clp", prompter, contents), ClipReadResult::Loaded);
  ASSERT_EQ(contents.records.size(), 2u);
  EXPECT_TRUE(test::SameBytes(contents.records[0], records[0]));
  EXPECT_TRUE(test::SameBytes(contents.records[1], records[1]));
  EXPECT_EQ(WriteClipFile(dir / "no" / "a.clp", BuildClipHeader(0, 1), records), ClipWriteResult::CantCreate);
}

// Limits the size of files this process writes, so that a save fails part way through.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The limits are saved for the destructor. SIGXFSZ is ignored so that writing past the limit
    // fails the write instead of ending the test process.
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered, so the destructor can raise it back to the saved value.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST(ClipFileTest, FailedSaveKeepsTheEarlierClip) {
  TempDir dir;
  const auto path = dir / "kept.clp";
  const Bytes earlier = ClipBytes(1);
  test::WriteFileBytes(path, earlier);
  const std::vector<TPlnRec> many(20, test::LineRecord(5, 5, 6, 6));
  ClipWriteResult result;
  {
    // Four records' worth of bytes cannot hold a header and 20 records, so the write fails part
    // way. The limit is lifted when the block ends, before the file is read back.
    FileSizeLimit limit(4 * kRecordSize);
    result = WriteClipFile(path, BuildClipHeader(0, 45000), many);
  }
  EXPECT_EQ(result, ClipWriteResult::CantSave);
  // The earlier clip's bytes are unchanged, so the failed save did not replace the file.
  EXPECT_EQ(test::ReadFileBytes(path), earlier);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "no temporary file is left";
}

}  // namespace
}  // namespace plandera
