/*
 * Checks the --export-png command-line command end to end: a plan with two horizontal lines is
 * saved to a temporary folder, exported to PNG and checked pixel by pixel. RunCommand calls
 * RunExportPngCommand with captured output and error streams and returns its exit code. At 32 plan
 * units per pixel the lines from (320, 320) and (320, 960) to x = 3200 land on pixel rows 10 and
 * 30, from x = 10 to 100. The tests cover the plan's own zoom, an explicit --zoom, black and white
 * output, a damaged drawing-area value, and the exit codes for misuse and failed reads or writes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>

#include "app/ExportPngCommand.h"
#include "core/files/SavePlan.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

TPlnRec LineRec(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  // Starts from a blank record and fills only the fields a drawable line needs.
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.Kind = 1;
  rec.BegPt = {x1, y1};
  rec.EndPt = {x2, y2};
  // Width 3 makes the line thick enough that the checked pixel rows are inked.
  rec.ln.width = 3;
  rec.ln.Mode = 4;
  rec.ln.color = color;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetBytes("Base Layer");
  rec.Fill.Index = -1;
  return rec;
}

// A USA plan at the default drawing area (32 plan units per pixel): a red line
// from pixel (10, 10) to (100, 10) and a blue one below it.
std::filesystem::path SavedPlan(const test::TempDir& dir, int32_t drawArea = 32) {
  TRecs plan;
  plan.DrawArea = drawArea;
  // ZoomOut is kept at twice the drawing area.
  plan.ZoomOut = drawArea * 2;
  plan.Append(std::make_unique<TRecObj>(LineRec(320, 320, 3200, 320, 9)));
  // The value 0xFF0000 is expected to come out as QRgb blue, because colours keep blue in the high
  // byte, as the ColorButton test also shows.
  plan.Append(std::make_unique<TRecObj>(LineRec(320, 960, 3200, 960, 0xFF0000)));
  const auto path = dir / "House.pln";
  test::ScriptedPrompter prompter;
  PlanSaveOptions options;
  options.snapshotPath = dir / "TEMP.KUP";
  PlanSaveState state;
  // The snapshot goes into the temporary folder too, so saving leaves nothing outside it.
  EXPECT_TRUE(SavePlan(plan, path, prompter, options, state));
  return path;
}

QRgb PixelOf(const std::filesystem::path& png, int x, int y) {
  QImage image(QString::fromStdString(png.string()));
  EXPECT_EQ(image.size(), QSize(1200, 1200));
  // Masks off alpha so tests compare plain RGB.
  return image.pixel(x, y) & 0xFFFFFF;
}

int RunCommand(const std::vector<std::string>& args, std::string* errText = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunExportPngCommand(args, out, err);
  if (errText != nullptr) {
    *errText = err.str();
  }
  return code;
}

TEST(ExportPng, DrawsThePlanAtItsDrawingAreaZoomOrTheOneAskedFor) {
  test::TempDir dir;
  const auto plan = SavedPlan(dir);
  const auto png = dir / "out.png";
  ASSERT_EQ(RunCommand({"--export-png", png.string(), plan.string()}), 0);
  EXPECT_EQ(PixelOf(png, 50, 10), 0xFF0000u);  // QRgb: red
  EXPECT_EQ(PixelOf(png, 50, 30), 0x0000FFu);  // blue
  // Row 20 lies between the two lines, and x = 150 is past their right ends at x = 100.
  EXPECT_EQ(PixelOf(png, 50, 20), 0xFFFFFFu);
  EXPECT_EQ(PixelOf(png, 150, 10), 0xFFFFFFu);

  // At 16 units per pixel the red line moves to row 320 / 16 = 20 and spans x = 20 to 200, so
  // (150, 20) is inked and (50, 10) is not.
  ASSERT_EQ(RunCommand({"--export-png", png.string(), plan.string(), "--zoom", "16"}), 0);
  EXPECT_EQ(PixelOf(png, 150, 20), 0xFF0000u);
  EXPECT_EQ(PixelOf(png, 50, 10), 0xFFFFFFu);

  // --bw draws both coloured lines black.
  ASSERT_EQ(RunCommand({"--export-png", png.string(), plan.string(), "--bw", "--zoom", "32"}), 0);
  EXPECT_EQ(PixelOf(png, 50, 10), 0x000000u);
  EXPECT_EQ(PixelOf(png, 50, 30), 0x000000u);
}

// A plan whose drawing-area value is not one of the table's gets one that holds it.
TEST(ExportPng, ADamagedDrawingAreaIsCheckedBeforeDrawing) {
  test::TempDir dir;
  // A drawing area of 0 also gives ZoomOut 0.
  const auto plan = SavedPlan(dir, 0);
  const auto png = dir / "out.png";
  ASSERT_EQ(RunCommand({"--export-png", png.string(), plan.string()}), 0);
  QImage image(QString::fromStdString(png.string()));
  int red = 0;
  int redAtTheRightEdge = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool isRed = (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
      red += isRed ? 1 : 0;
      redAtTheRightEdge += isRed && x == image.width() - 1 ? 1 : 0;
    }
  }
  EXPECT_GT(red, 0);
  // Drawn at one unit per pixel, the line from x = 320 to 3200 would run past the 1200-pixel edge.
  EXPECT_EQ(redAtTheRightEdge, 0);  // the whole line fits: not drawn at one plan unit per pixel
}

TEST(ExportPng, FailuresAnswerTheirExitCodes) {
  test::TempDir dir;
  const auto plan = SavedPlan(dir);
  const auto png = dir / "out.png";
  // Arguments without --export-png answer -1, meaning this command does not apply.
  EXPECT_EQ(RunCommand({"--record-info", plan.string()}), -1);  // not this command
  EXPECT_EQ(RunCommand({}), -1);
  std::string err;
  // A missing plan path, a missing or non-positive or non-numeric zoom, an unknown option, and
  // --export-png out of first place are all usage errors: exit code 2 and the usage text.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--export-png", png.string()},
                                               {"--export-png", png.string(), plan.string(), "--zoom"},
                                               {"--export-png", png.string(), plan.string(), "--zoom", "0"},
                                               {"--export-png", png.string(), plan.string(), "--zoom", "2x"},
                                               {"--export-png", png.string(), plan.string(), "--colour"},
                                               {png.string(), "--export-png", plan.string()}}) {
    EXPECT_EQ(RunCommand(args, &err), 2) << args.size();
    EXPECT_NE(err.find("usage: plandera --export-png"), std::string::npos);
  }
  // No usage error may leave an output file behind.
  EXPECT_FALSE(std::filesystem::exists(png));

  // A plan that can't be read answers 1 and writes no PNG.
  EXPECT_EQ(RunCommand({"--export-png", png.string(), (dir / "missing.pln").string()}, &err), 1);
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(std::filesystem::exists(png));
  // An output path in folders that do not exist answers 1 with "Can't write".
  EXPECT_EQ(RunCommand({"--export-png", (dir / "no" / "such" / "folder.png").string(), plan.string()}, &err),
            1);
  EXPECT_NE(err.find("Can't write"), std::string::npos);
}

}  // namespace
}  // namespace plandera
