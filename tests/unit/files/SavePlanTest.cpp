/*
 * Tests SavePlan together with LoadPlan. Round trips must keep every record byte, and the header
 * must store the drawing-area values. Invalid and task-16 elements are left out unless the path is
 * the snapshot. Each kind of failure must end with its own prompt, exception or state.
 * FailingSink, returned by PlanSaveOptions::openSink, replaces the file writer so chosen writes or
 * the commit fail. The fixture's PlanSaveState is shared by all saves in a test, so saveAborted
 * and elementsNotSaved can be read after each one.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "core/files/LoadPlan.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/PlanHeader.h"
#include "core/files/SavePlan.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::LineRecord;
using test::ScriptedPrompter;
using test::TempDir;
using test::TextRecord;

// A sink that fails chosen writes (counted from 0, the header being write 0) or its commit,
// and keeps what it was given.
class FailingSink : public FileSink {
 public:
  FailingSink(std::vector<int> failingWrites, int commitError)
      : failing_(std::move(failingWrites)), commitError_(commitError) {}
  int Write(const void* data, size_t size) override {
    // Writes are counted across the whole save, so index 0 is the header and index k is record k −
    // 1; a failed write keeps none of its bytes.
    int index = writes_++;
    if (std::find(failing_.begin(), failing_.end(), index) != failing_.end()) {
      return 28;  // no space left
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    kept_.insert(kept_.end(), bytes, bytes + size);
    return 0;
  }
  int Flush() override { return 0; }
  int Commit() override { return commitError_; }
  int LostWrites() const override { return 0; }

 private:
  std::vector<int> failing_;
  int commitError_;
  int writes_ = 0;
  std::vector<uint8_t> kept_;
};

PlanSaveOptions FailingOptions(std::vector<int> failingWrites, int commitError = 0) {
  PlanSaveOptions options;
  // The lambda copies the settings, so each open gets a fresh sink whose write count starts at 0;
  // the path and the error out-parameter are ignored.
  options.openSink = [=](const std::filesystem::path&, int&) {
    return std::make_unique<FailingSink>(failingWrites, commitError);
  };
  return options;
}

class SavePlanTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompter prompter;
  PlanSaveState state;
  TRecs plan;
  PlanSaveOptions options;

  void SetUp() override {
    // Saving to this path writes the snapshot, which keeps elements a plan file leaves out;
    // dayNumber 46000 is the value the header test reads back from EndPt.Y.
    options.snapshotPath = dir / "TEMP.KUP";
    options.dayNumber = 46000;
    plan.DrawArea = 32;
    plan.ZoomOut = 64;
  }
};

TEST_F(SavePlanTest, RoundTripKeepsEveryByteAndTheFileIsHeaderPlusRecords) {
  std::vector<TPlnRec> records = {LineRecord(0, 0, 320, 320, "Walls"), TextRecord("Kitchen"),
                                  LineRecord(-5, 7, 9000, 12, "Base Layer")};
  records[2].ln.color = 0x00FF00;
  records[2].Text.txt.Chars[200] = 'x';  // bytes beyond the points survive too
  // n of 0, 1 and 3 covers an empty plan, one element and all three; the file must be the header
  // plus n records, e.g. 4 × 323 bytes for n = 3.
  for (int n : {0, 1, 3}) {
    TRecs source;
    source.DrawArea = 64;
    source.ZoomOut = 96;
    test::AddRecords(source, std::vector<TPlnRec>(records.begin(), records.begin() + n));
    auto path = dir / ("plan" + std::to_string(n) + ".pln");
    ASSERT_TRUE(SavePlan(source, path, prompter, options, state));

    std::vector<uint8_t> bytes = test::ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kRecordSize) * (n + 1));
    EXPECT_TRUE(std::equal(kPlanSignature.begin(), kPlanSignature.end(), bytes.begin()));

    TRecs loaded;
    ASSERT_TRUE(LoadPlan(loaded, path, prompter));
    EXPECT_EQ(loaded.DrawArea, 64);
    EXPECT_EQ(loaded.ZoomOut, 96);
    ASSERT_EQ(loaded.Count(), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(test::SameBytes(loaded.At(i).Rec, records[static_cast<size_t>(i)])) << "element " << i;
    }
    // Saving the loaded plan again must give the same bytes, so load and save together lose
    // nothing.
    ASSERT_TRUE(SavePlan(loaded, path.string() + ".again", prompter, options, state));
    EXPECT_EQ(test::ReadFileBytes(path.string() + ".again"), bytes);
  }
  EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(SavePlanTest, HeaderRecordBytes) {
  options.metricMode = 1;
  plan.DrawArea = 25;
  plan.ZoomOut = 50;
  ASSERT_TRUE(SavePlan(plan, dir / "h.pln", prompter, options, state));
  std::vector<uint8_t> bytes = test::ReadFileBytes(dir / "h.pln");
  // With no records the file is the 323-byte header alone.
  ASSERT_EQ(bytes.size(), 323u);
  TPlnRec header = FromBytes(bytes);
  EXPECT_EQ(header.EndPt.Y, 46000);
  EXPECT_EQ(header.Layer.id, 1);
  // Byte 37 holds 8 and the eight bytes after it hold the tag; offsets 58 and 62 hold DrawArea and
  // ZoomOut.
  EXPECT_EQ(bytes[37], 8);
  EXPECT_EQ(std::string(bytes.begin() + 38, bytes.begin() + 46), "QRX v4.5");
  EXPECT_EQ(ReadInt32At(header, 58), 25);
  EXPECT_EQ(ReadInt32At(header, 62), 50);
  // These offsets, up to the last byte, 322, must stay zero.
  for (int i : {17, 32, 46, 47, 48, 57, 66, 200, 322}) {
    EXPECT_EQ(bytes[static_cast<size_t>(i)], 0) << "offset " << i;
  }
  // A bitmap twice as wide stores the values doubled.
  options.bitmapWidth = 2400;
  ASSERT_TRUE(SavePlan(plan, dir / "h2.pln", prompter, options, state));
  TPlnRec wide = FromBytes(test::ReadFileBytes(dir / "h2.pln"));
  EXPECT_EQ(wide.Points.pts[0], (TPoint32{50, 100}));
}

TEST_F(SavePlanTest, InvalidAndDroppedElementsAreLeftOutExceptInTheSnapshot) {
  TPlnRec dropped = LineRecord(0, 0, 50, 50);
  dropped.Task = 16;
  // The 5-by-5 line begins and ends at one point and the task-16 line is dropped, so a plan file
  // keeps only the first line and the text: 3 × 323 bytes with the header.
  test::AddRecords(plan, {LineRecord(0, 0, 100, 0), LineRecord(5, 5, 5, 5), dropped, TextRecord("t")});

  ASSERT_TRUE(SavePlan(plan, dir / "plan.pln", prompter, options, state));
  EXPECT_EQ(test::ReadFileBytes(dir / "plan.pln").size(), 3u * kRecordSize);

  // The snapshot keeps all four elements (5 × 323 bytes with the header), and LoadPlan brings the
  // task-16 element back at its place.
  ASSERT_TRUE(SavePlan(plan, dir / "TEMP.KUP", prompter, options, state));
  EXPECT_EQ(test::ReadFileBytes(dir / "TEMP.KUP").size(), 5u * kRecordSize);
  TRecs snapshot;
  ASSERT_TRUE(LoadPlan(snapshot, dir / "TEMP.KUP", prompter));
  ASSERT_EQ(snapshot.Count(), 4);
  EXPECT_EQ(snapshot.At(2).Rec.Task, 16);
  // The same file reached by another spelling of its path is still the snapshot.
  std::filesystem::create_directory(dir / "sub");
  // The path is compared as the file it names, so sub/.. still reaches the snapshot and all four
  // elements are written.
  ASSERT_TRUE(SavePlan(plan, dir / "sub" / ".." / "TEMP.KUP", prompter, options, state));
  EXPECT_EQ(test::ReadFileBytes(dir / "TEMP.KUP").size(), 5u * kRecordSize);
}

TEST_F(SavePlanTest, FileThatCannotBeCreatedIsReported) {
  std::filesystem::create_directory(dir / "folder.pln");
  // A folder that does not exist and a name already taken by a folder both fail to open, and each
  // gives one prompt naming the path.
  for (const auto& path : {dir / "missing" / "plan.pln", dir / "folder.pln"}) {
    prompter.Clear();
    EXPECT_FALSE(SavePlan(plan, path, prompter, options, state));
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.last().heading, "Can't create file");
    EXPECT_EQ(prompter.last().text, "Unable to create " + path.string());
  }
  // A name as long as a folder entry may be still saves.
  auto longName = dir / (std::string(251, 'n') + ".pln");
  EXPECT_TRUE(SavePlan(plan, longName, prompter, options, state));
  EXPECT_EQ(test::ReadFileBytes(longName).size(), 323u);
}

TEST_F(SavePlanTest, WriteErrorsRaiseTheirMessages) {
  test::AddRecords(plan, {LineRecord(0, 0, 100, 0), LineRecord(0, 0, 0, 100)});
  auto path = dir / "p.pln";
  struct Case {
    std::vector<int> failing;
    int commitError;
    std::string message;
  } cases[] = {
      {{0}, 0, "28:  error saving first record " + path.string()},
      {{}, 5, "5:  Error Closing plan file after save"},
  };
  // Failing write 0 (the header) and failing the commit each throw ESaveRecord0Error, with the
  // error number in front of the message, and neither sets saveAborted.
  for (const Case& c : cases) {
    try {
      SavePlan(plan, path, prompter, FailingOptions(c.failing, c.commitError), state);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const ESaveRecord0Error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_FALSE(state.saveAborted);
  }
}

TEST_F(SavePlanTest, RecordWriteErrorAsksAndCancelAbortsTheSave) {
  test::AddRecords(plan, {LineRecord(0, 0, 100, 0), LineRecord(0, 0, 0, 100)});
  // Write 2 is the second record, which the prompt numbers from 0 as record # 1; answering Cancel
  // throws and sets saveAborted.
  prompter.QueueAnswer(Answer::Cancel);
  auto path = dir / "p.pln";
  try {
    SavePlan(plan, path, prompter, FailingOptions({2}), state);
    ADD_FAILURE() << "no error";
  } catch (const ESaveRecord0Error& error) {
    EXPECT_EQ(std::string(error.what()), "28error saving " + path.string() + ". Save was aborted.");
  }
  EXPECT_TRUE(state.saveAborted);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Error");
  EXPECT_EQ(prompter.last().text, "error saving record # 1\r\n\r\nContinue to try to save?");
  EXPECT_EQ(prompter.last().buttons, Buttons::YesCancel);
}

TEST_F(SavePlanTest, SkippedRecordIsNotASuccessAndTheUserIsToldHowManyWereLost) {
  test::AddRecords(plan, {LineRecord(0, 0, 100, 0), LineRecord(0, 0, 0, 100), LineRecord(0, 0, 9, 9)});
  // Writes 1 and 3 are records # 0 and # 2. Answering Yes twice lets the save go on past both,
  // after which SavePlan returns false, counts 2 lost elements and shows a third prompt saying so.
  prompter.QueueAnswer(Answer::Yes);
  prompter.QueueAnswer(Answer::Yes);
  EXPECT_FALSE(SavePlan(plan, dir / "p.pln", prompter, FailingOptions({1, 3}), state));
  EXPECT_FALSE(state.saveAborted);
  EXPECT_EQ(state.elementsNotSaved, 2);
  ASSERT_EQ(prompter.shown().size(), 3u);
  EXPECT_EQ(prompter.shown()[0].text, "error saving record # 0\r\n\r\nContinue to try to save?");
  EXPECT_EQ(prompter.shown()[1].text, "error saving record # 2\r\n\r\nContinue to try to save?");
  EXPECT_EQ(prompter.last().heading, "Plan not completely saved");
  EXPECT_NE(prompter.last().text.find("2 elements were not saved"), std::string::npos);
}

// The real writer against a real write failure: the file size limit stops the save halfway.
TEST_F(SavePlanTest, InterruptedSaveLeavesTheOldFileAndNoTemporaryFile) {
  auto path = dir / "plan.pln";
  test::AddRecords(plan, {LineRecord(0, 0, 100, 0)});
  ASSERT_TRUE(SavePlan(plan, path, prompter, options, state));
  const std::vector<uint8_t> before = test::ReadFileBytes(path);

  TRecs big;
  // 20000 records of 323 bytes make about 6.4 MB, far past the 100000-byte limit set below, so a
  // real write fails midway.
  for (int i = 0; i < 20000; ++i) {  // 6.4 MB, more than the writer's buffer
    test::AddRecords(big, {LineRecord(0, 0, i + 1, 0)});
  }
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Ignoring SIGXFSZ makes a write past the limit return an error instead of ending the process.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit = old;
  limit.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  prompter.QueueAnswer(Answer::Cancel);
  EXPECT_THROW(SavePlan(big, path, prompter, options, state), ESaveRecord0Error);
  // The limit and the handler are put back before the file is read and the folder listed, so those
  // checks run without the limit.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(state.saveAborted);
  // The old file is unchanged and it is the only file in the folder, so the interrupted save
  // replaced nothing and left no temporary file.
  EXPECT_EQ(test::ReadFileBytes(path), before);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SavePlanTest, SaveKeepsThePermissionsOfTheFileItReplaces) {
  auto path = dir / "plan.pln";
  ASSERT_TRUE(SavePlan(plan, path, prompter, options, state));
  // The second save replaces a file set to 0640, and the new file must keep that mode.
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  ASSERT_TRUE(SavePlan(plan, path, prompter, options, state));
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
}

}  // namespace
}  // namespace plandera
