#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandLine.h"
#include "core/files/PlanHeader.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::LineRecord;
using test::TempDir;

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

CliRun RunWith(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  int code = RunCommandLine(args, out, err);
  return {code, out.str(), err.str()};
}

// A plan file whose header names the drawing mode and the given drawing-area values.
std::filesystem::path WritePlan(const TempDir& dir, uint8_t metricMode, int32_t area, int32_t zoomOut,
                                const std::vector<TPlnRec>& records) {
  std::vector<uint8_t> bytes = test::PlanFileBytes(area, zoomOut, records);
  TPlnRec header = BuildPlanHeader({area, zoomOut, metricMode, 46000}, 1200);
  TRecordBytes headerBytes = ToBytes(header);
  std::copy(headerBytes.begin(), headerBytes.end(), bytes.begin());
  auto path = dir / "plan.pln";
  test::WriteFileBytes(path, bytes);
  return path;
}

TEST(CommandLineTest, OtherArgumentsAreNoCommand) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"/home/ann/house.pln"}, {"--data-root", "/tmp/x"}}) {
    EXPECT_EQ(RunWith(args).code, -1);
  }
  const char* argv[] = {"plandera", "--record-info"};
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine(2, argv, out, err), 2);
  EXPECT_EQ(err.str(), "usage: plandera --record-info FILE.pln\n");
  EXPECT_EQ(RunWith({"--record-info", "a.pln", "b.pln"}).code, 2);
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
  for (const Case& c : cases) {
    auto path = WritePlan(dir, c.metricMode, c.area, c.zoomOut,
                          {LineRecord(0, 0, 3000, 1500), test::PictureRecord("/gone/deck.bmp")});
    CliRun run = RunWith({"--record-info", path.string()});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");  // a missing picture is kept without a question
    EXPECT_NE(run.out.find(c.endPoint), std::string::npos) << run.out.substr(0, 300);
    EXPECT_NE(run.out.find("Task: Image"), std::string::npos);
  }
}

TEST(CommandLineTest, PlanThatCannotBeLoadedGivesItsMessageAndFails) {
  TempDir dir;
  CliRun missing = RunWith({"--record-info", (dir / "none.pln").string()});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err,
            "File not found\nTrying to load " + (dir / "none.pln").string() + "\n\nFile doesn't exist.\n");

  auto truncated = dir / "short.pln";
  std::vector<uint8_t> bytes = test::PlanFileBytes(32, 64, {});
  bytes.resize(100);
  test::WriteFileBytes(truncated, bytes);
  CliRun shortRun = RunWith({"--record-info", truncated.string()});
  EXPECT_EQ(shortRun.code, 1);
  EXPECT_EQ(shortRun.err, "100:  error reading record# 0\n");

  auto garbage = dir / "garbage.pln";
  test::WriteFileBytes(garbage, std::vector<uint8_t>(1000, 0x42));
  CliRun garbageRun = RunWith({"--record-info", garbage.string()});
  EXPECT_EQ(garbageRun.code, 1);
  EXPECT_EQ(garbageRun.err, "Invalid file\nNot a valid Plandera file\n");
}

}  // namespace
}  // namespace plandera
