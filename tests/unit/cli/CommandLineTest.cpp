/*
 * Tests the command-line side. OneLineMessage and StreamPrompter fold multi-line dialog texts into
 * one line, and RecordInfo dumps a plan's records to `out` and returns 0. When the plan cannot be
 * loaded, RecordInfo writes a single "plandera: path: " error line to `err` and returns 1.
 * WritePlan makes test plans by overwriting the first record of a generated plan file with a
 * header that carries a chosen drawing mode and drawing-area values.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/RecordInfo.h"
#include "cli/StreamPrompter.h"
#include "core/files/PlanHeader.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::LineRecord;
using test::TempDir;

// The exit code and both streams, captured from one RecordInfo call.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};

CliRun RecordInfoOf(const std::filesystem::path& path) {
  std::ostringstream out;
  std::ostringstream err;
  int code = RecordInfo(path.string(), out, err);
  return {code, out.str(), err.str()};
}

// A plan file whose header names the drawing mode and the given drawing-area values.
std::filesystem::path WritePlan(const TempDir& dir, uint8_t metricMode, int32_t area, int32_t zoomOut,
                                const std::vector<TPlnRec>& records) {
  std::vector<uint8_t> bytes = test::PlanFileBytes(area, zoomOut, records);
  // Only the first record slot is replaced, with the header's bytes, so the records after it stay
  // as PlanFileBytes made them.
  TPlnRec header = BuildPlanHeader({area, zoomOut, metricMode, 46000}, 1200);
  TRecordBytes headerBytes = ToBytes(header);
  std::copy(headerBytes.begin(), headerBytes.end(), bytes.begin());
  auto path = dir / "plan.pln";
  test::WriteFileBytes(path, bytes);
  return path;
}

TEST(CommandLineTest, MessagesBecomeOneLine) {
  // A line break, even a CRLF pair followed by a blank line, becomes one ": " separator. An empty
  // heading or an empty text drops its separator, and a trailing newline is removed.
  EXPECT_EQ(OneLineMessage("File not found", "Trying to load /a b.pln\r\n\r\nFile doesn't exist."),
            "File not found: Trying to load /a b.pln: File doesn't exist.");
  EXPECT_EQ(OneLineMessage("", "Not a valid Plandera file\n"), "Not a valid Plandera file");
  EXPECT_EQ(OneLineMessage("Invalid file", ""), "Invalid file");
  std::ostringstream out;
  StreamPrompter prompter(out, "plandera: x.pln: ");
  // The stream prompter answers a yes/no question with No by itself and prints the question as one
  // line after its prefix.
  EXPECT_EQ(prompter.Ask("Convert?", "Old plan\r\nConvert it?", Buttons::YesNo), Answer::No);
  EXPECT_EQ(out.str(), "plandera: x.pln: Convert?: Old plan: Convert it?\n");
}

TEST(CommandLineTest, RecordInfoDumpsAtTheCheckedDrawingArea) {
  TempDir dir;
  struct Case {
    uint8_t metricMode;
    int32_t area, zoomOut;
    std::string endPoint;
  } cases[] = {
      {0, 32, 64, "EndPt: 3000 (93)   1500 (46)"},        // kept as stored
      {0, 5000, 7000, "EndPt: 3000 (750)   1500 (375)"},  // no drawing area: 4 holds the plan
      {1, 5000, 7000, "EndPt: 3000 (600)   1500 (300)"},  // metric table: 5 holds it
  };
  // The bracketed value is the stored coordinate divided by the drawing-area factor and truncated.
  // When the stored 32 is kept, 3000 / 32 = 93.75 gives 93. An area of 5000 is not kept, so the
  // mode's table gives the factor: 3000 / 4 = 750, or 3000 / 5 = 600 for the metric mode.
  for (const Case& c : cases) {
    auto path = WritePlan(dir, c.metricMode, c.area, c.zoomOut,
                          {LineRecord(0, 0, 3000, 1500), test::PictureRecord("/gone/deck.bmp")});
    CliRun run = RecordInfoOf(path);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");  // a missing picture is kept without a question
    EXPECT_NE(run.out.find(c.endPoint), std::string::npos) << run.out.substr(0, 300);
    // The picture record is still listed although its file is absent.
    EXPECT_NE(run.out.find("Task: Image"), std::string::npos);
  }
}

TEST(CommandLineTest, PlanThatCannotBeLoadedGivesItsMessageAndFails) {
  TempDir dir;
  const std::string none = (dir / "none.pln").string();
  CliRun missing = RecordInfoOf(none);
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
  // Nothing goes to `out`; the load message is folded into one line behind the program and path
  // prefix.
  EXPECT_EQ(missing.err,
            "plandera: " + none + ": File not found: Trying to load " + none + ": File doesn't exist.\n");

  CliRun folder = RecordInfoOf(dir.path());
  EXPECT_EQ(folder.code, 1);
  // A folder is refused before any load is tried, with a message of its own.
  EXPECT_EQ(folder.err, "plandera: " + dir.path().string() + ": is a folder, not a plan file\n");

  auto truncated = dir / "short.pln";
  std::vector<uint8_t> bytes = test::PlanFileBytes(32, 64, {});
  // Cut to 100 bytes, the file ends inside record 0, and the message names that 100.
  bytes.resize(100);
  test::WriteFileBytes(truncated, bytes);
  CliRun shortRun = RecordInfoOf(truncated);
  EXPECT_EQ(shortRun.code, 1);
  EXPECT_EQ(shortRun.err, "plandera: " + truncated.string() + ": 100:  error reading record# 0\n");

  auto garbage = dir / "garbage.pln";
  // A thousand 0x42 bytes are long enough to read but hold no valid header, so the format check
  // refuses them.
  test::WriteFileBytes(garbage, std::vector<uint8_t>(1000, 0x42));
  CliRun garbageRun = RecordInfoOf(garbage);
  EXPECT_EQ(garbageRun.code, 1);
  EXPECT_EQ(garbageRun.err, "plandera: " + garbage.string() + ": Invalid file: Not a valid Plandera file\n");
}

}  // namespace
}  // namespace plandera
