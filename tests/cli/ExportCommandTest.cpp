/*
 * Tests of the export commands, run in-process through RunCommandLine and, in one test, as the
 * built program. Each test writes plans into its own temporary folder, either saved with SavePlan
 * from built records or written as raw plan-file bytes. It then exports them and checks what was
 * written: pixel colours of the 1200×1200 PNGs, the MediaBox of the PDFs, the exit code and the
 * exact error text. The exit codes are 0 for success, 1 for a plan or file that failed, and 2 for
 * wrong arguments.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "cli/CommandLine.h"
#include "core/files/SavePlan.h"
#include "core/model/ElementTypes.h"
#include "core/model/Recs.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

// Only the end points and the colour vary between callers. Kind, width, mode, layer 1 named "Base
// Layer" and fill index -1 are the same for every line built here.
TPlnRec LineRec(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color) {
  TPlnRec rec = BlankRecord();
  rec.Task = dtLine;
  rec.Kind = 1;
  rec.BegPt = {x1, y1};
  rec.EndPt = {x2, y2};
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
std::filesystem::path SavedPlan(const test::TempDir& dir, int32_t drawArea = 32,
                                const std::string& name = "House.pln") {
  TRecs plan;
  // ZoomOut is kept at twice the drawing area, the same pairing LinesPlan uses.
  plan.DrawArea = drawArea;
  plan.ZoomOut = drawArea * 2;
  // At 32 units per pixel, x 320 becomes pixel 10 and x 3200 becomes pixel 100, and the second
  // line's y of 960 becomes pixel 30. The tests expect colour 9 to come out red and 0xFF0000 to
  // come out blue, which is QRgb 0x0000FF.
  plan.Append(std::make_unique<TRecObj>(LineRec(320, 320, 3200, 320, 9)));
  plan.Append(std::make_unique<TRecObj>(LineRec(320, 960, 3200, 960, 0xFF0000)));
  const auto path = dir / name;
  test::ScriptedPrompter prompter;
  PlanSaveOptions options;
  // The snapshot path points into the test's folder, so the save leaves nothing outside the
  // TempDir.
  options.snapshotPath = dir / "TEMP.KUP";
  PlanSaveState state;
  // EXPECT, not ASSERT, because ASSERT only works in void functions. A failed save still returns
  // the path, and the test then fails on the missing file.
  EXPECT_TRUE(SavePlan(plan, path, prompter, options, state));
  return path;
}

// The image is reloaded on every call. Alpha is masked off so that comparisons use 0xRRGGBB. The
// size check holds for every zoom used here.
QRgb PixelOf(const std::filesystem::path& png, int x, int y) {
  QImage image(QString::fromStdString(png.string()));
  EXPECT_EQ(image.size(), QSize(1200, 1200));
  return image.pixel(x, y) & 0xFFFFFF;
}

// Every command run this way must write nothing to standard output. When errText is given, it
// receives standard error whatever the exit code.
int RunCommand(const std::vector<std::string>& args, std::string* errText = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCommandLine(args, out, err);
  EXPECT_EQ(out.str(), "");
  if (errText != nullptr) {
    *errText = err.str();
  }
  return code;
}

// The program makes its Qt application only when a drawing first asks for a font. The pictures
// of a batch drawn before that, after it, and without it at all are the pictures drawn here,
// where the test's application exists from the start.
TEST(ExportPng, TheProgramDrawsThePicturesOfAnApplicationMadeAtOnce) {
  test::TempDir dir;
  TPlnRec text = test::TextRecord("Kitchen 12'");
  text.BegPt = {3200, 3200};
  text.EndPt = text.BegPt;
  const std::vector<TPlnRec> lines = {test::LineRecord(320, 320, 32000, 320),
                                      test::LineRecord(320, 320, 320, 32000),
                                      test::LineRecord(640, 640, 30000, 20000)};
  std::vector<TPlnRec> withText = lines;
  withText.push_back(text);
  // Order matters for the program run. "empty" and "lines" are drawn before any font is asked for,
  // "text" asks for one, and "lines after text" comes afterwards. Byte equality with the
  // in-process pictures shows that the order changes nothing.
  const std::vector<std::pair<std::string, std::vector<TPlnRec>>> plans = {
      {"empty", {}}, {"lines", lines}, {"text", withText}, {"lines after text", lines}};
  for (const auto& [name, records] : plans) {
    test::WriteFileBytes(dir / (name + ".pln"), test::PlanFileBytes(32, 64, records));
  }
  std::filesystem::create_directories(dir / "here");
  std::filesystem::create_directories(dir / "program");
  // The in-process run names --format png and the program run leaves it out. So PNG must also be
  // what --export writes by default into an output folder.
  std::vector<std::string> here = {"--export", "--format", "png", "--output-dir", (dir / "here").string()};
  QStringList program{QStringLiteral("--export"), QStringLiteral("--output-dir"),
                      QString::fromStdString((dir / "program").string())};
  for (const auto& [name, records] : plans) {
    here.push_back((dir / (name + ".pln")).string());
    program << QString::fromStdString((dir / (name + ".pln")).string());
  }
  ASSERT_EQ(RunCommand(here), 0);

  QProcess process;
  // The child gets the test's environment minus QT_QPA_PLATFORM and DISPLAY, so it starts with no
  // display chosen for it.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("DISPLAY"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PLANDERA_PROGRAM), program);
  // A hang fails the test after 60 seconds instead of blocking the suite.
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  for (const auto& [name, records] : plans) {
    const auto picture = test::ReadFileBytes(dir / "program" / (name + ".png"));
    EXPECT_FALSE(picture.empty()) << name;
    // Files are compared byte for byte, not pixel by pixel, so both runs must also encode the PNG
    // identically.
    EXPECT_TRUE(picture == test::ReadFileBytes(dir / "here" / (name + ".png"))) << name;
  }
  // The text is drawn: its plan's picture is not the picture of its lines alone.
  EXPECT_FALSE(test::ReadFileBytes(dir / "program" / "text.png") ==
               test::ReadFileBytes(dir / "program" / "lines.png"));
}

TEST(ExportPng, DrawsThePlanAtItsDrawingAreaZoomOrTheOneAskedFor) {
  test::TempDir dir;
  const auto plan = SavedPlan(dir);
  const auto png = dir / "out.png";
  // With no --zoom the plan's drawing area of 32 is used, so the pixels are the ones worked out in
  // SavedPlan.
  ASSERT_EQ(RunCommand({"--export-png", png.string(), plan.string()}), 0);
  EXPECT_EQ(PixelOf(png, 50, 10), 0xFF0000u);  // QRgb: red
  EXPECT_EQ(PixelOf(png, 50, 30), 0x0000FFu);  // blue
  EXPECT_EQ(PixelOf(png, 50, 20), 0xFFFFFFu);
  EXPECT_EQ(PixelOf(png, 150, 10), 0xFFFFFFu);

  // At zoom 16 every coordinate doubles in pixels: 320 becomes 20 and 3200 becomes 200. The red
  // line therefore runs along y 20 from x 20 to x 200, and (50, 10) is now background.
  ASSERT_EQ(RunCommand({"--export-png", png.string(), plan.string(), "--zoom", "16"}), 0);
  EXPECT_EQ(PixelOf(png, 150, 20), 0xFF0000u);
  EXPECT_EQ(PixelOf(png, 50, 10), 0xFFFFFFu);

  // --bw turns both the red and the blue line black, at the same positions as zoom 32.
  ASSERT_EQ(RunCommand({"--export-png", png.string(), plan.string(), "--bw", "--zoom", "32"}), 0);
  EXPECT_EQ(PixelOf(png, 50, 10), 0x000000u);
  EXPECT_EQ(PixelOf(png, 50, 30), 0x000000u);
}

// A plan whose drawing-area value is not one of the table's gets one that holds it.
TEST(ExportPng, ADamagedDrawingAreaIsCheckedBeforeDrawing) {
  test::TempDir dir;
  // Drawn at one unit per pixel, the line from x 320 to x 3200 would run past the 1200-pixel image
  // and leave red in the last column. Some red but none in that column shows that a coarser area
  // was chosen and the line was still drawn.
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
  EXPECT_EQ(redAtTheRightEdge, 0);  // the whole line fits: not drawn at one plan unit per pixel
}

TEST(ExportPng, FailuresAnswerTheirExitCodes) {
  test::TempDir dir;
  const auto plan = SavedPlan(dir);
  const auto png = dir / "out.png";
  std::string err;
  // Zoom 0 is a wrong argument: exit 2, a hint to run --help, and no PNG created.
  EXPECT_EQ(RunCommand({"--export-png", png.string(), plan.string(), "--zoom", "0"}, &err), 2);
  EXPECT_NE(err.find("Try 'plandera --help'"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(png));

  EXPECT_EQ(RunCommand({"--export-png", png.string(), (dir / "missing.pln").string()}, &err), 1);
  // The message is the program name, the plan path, then the loader's own text, which names the
  // path again.
  EXPECT_EQ(err, "plandera: " + (dir / "missing.pln").string() + ": File not found: Trying to load " +
                     (dir / "missing.pln").string() + ": File doesn't exist.\n");
  EXPECT_FALSE(std::filesystem::exists(png));
  // The temporary folder itself is given as the plan.
  EXPECT_EQ(RunCommand({"--export-png", png.string(), dir.path().string()}, &err), 1);
  EXPECT_NE(err.find("is a folder, not a plan file"), std::string::npos);
  const auto folder = dir / "folder.png";
  std::filesystem::create_directory(folder);
  // --export takes PNG from the output's .png extension. The output is an existing folder, so the
  // run fails with 1 and nothing appears inside it.
  EXPECT_EQ(RunCommand({"--export", folder.string(), plan.string()}, &err), 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  const auto nowhere = dir / "no" / "such" / "folder.png";
  EXPECT_EQ(RunCommand({"--export-png", nowhere.string(), plan.string()}, &err), 1);
  // rfind with position 0 checks only the prefix. The system's reason after the last colon is not
  // pinned.
  EXPECT_EQ(err.rfind("plandera: " + nowhere.string() + ": can't write the picture: ", 0), 0u) << err;
}

// A plan that can't be loaded is named and skipped; the others are written, the run fails.
TEST(ExportPng, ABatchGoesOnPastADamagedPlan) {
  test::TempDir dir;
  const auto first = SavedPlan(dir, 32, "First floor.pln");
  const auto damaged = dir / "Damaged.pln";
  // The 500 bytes are not a valid plan, so loading fails.
  test::WriteFileBytes(damaged, std::vector<uint8_t>(500, 0x42));
  // The upper-case .PLN and the non-ASCII name must come out as "Dachgeschoß.png", with the name
  // kept and the extension replaced.
  const auto last = SavedPlan(dir, 32, "Dachgeschoß.PLN");
  const auto out = dir / "pictures";
  std::filesystem::create_directory(out);
  std::string err;
  EXPECT_EQ(RunCommand({"--export", "--format", "png", "--output-dir", out.string(), first.string(),
                        damaged.string(), last.string()},
                       &err),
            1);
  // Standard error holds one line, naming only the damaged plan.
  EXPECT_EQ(err, "plandera: " + damaged.string() + ": Invalid file: Not a valid Plandera file\n");
  EXPECT_EQ(PixelOf(out / "First floor.png", 50, 10), 0xFF0000u);
  EXPECT_EQ(PixelOf(out / "Dachgeschoß.png", 50, 30), 0x0000FFu);
  EXPECT_FALSE(std::filesystem::exists(out / "Damaged.png"));
  // Exactly two entries, the two good PNGs. A partly written or temporary picture left behind
  // would make three or more.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2);  // no temporary files left

  // The same batch without the damaged plan and without --format overwrites the two PNGs, exits 0
  // and prints nothing.
  EXPECT_EQ(RunCommand({"--export", "--output-dir", out.string(), first.string(), last.string()}, &err), 0);
  EXPECT_EQ(err, "");
}

// A picture that can't be written leaves the older file as it was.
TEST(ExportPng, AFailedWriteKeepsTheOlderPicture) {
  test::TempDir dir;
  const auto plan = SavedPlan(dir);
  const auto out = dir / "locked";
  std::filesystem::create_directory(out);
  const auto png = out / "House.png";
  test::WriteFileBytes(png, {1, 2, 3});
  // With only read and execute permission, the folder's files can be read, but no file in it can
  // be created, replaced or removed.
  std::filesystem::permissions(out, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // A user for whom access still reports the folder writable would let the write succeed, so the
  // test is skipped rather than failed.
  if (::access(out.c_str(), W_OK) == 0) {
    GTEST_SKIP() << "running as a user who may write anywhere";
  }
  std::string err;
  EXPECT_EQ(RunCommand({"--export", "-o", png.string(), plan.string()}, &err), 1);
  EXPECT_NE(err.find("can't write the picture"), std::string::npos);
  // Write permission is restored before the check so the folder's contents can be deleted
  // afterwards.
  std::filesystem::permissions(out, std::filesystem::perms::owner_all);
  // The three bytes are unchanged, so the failed export did not truncate or partly overwrite the
  // older picture.
  EXPECT_EQ(test::ReadFileBytes(png), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace plandera

namespace plandera {
namespace {

std::string FileText(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  // An unreadable file gives an empty string, which MediaBox turns into "none".
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// The page size a PDF names, in whole points ("612 792"), from its first MediaBox.
std::string MediaBox(const std::filesystem::path& pdf) {
  const std::string text = FileText(pdf);
  // Only the first MediaBox is read, and only one whose box starts at 0 0.
  const size_t at = text.find("/MediaBox [0 0 ");
  if (at == std::string::npos) {
    return "none";
  }
  std::istringstream numbers(text.substr(at + std::strlen("/MediaBox [0 0 ")));
  double width = 0;
  double height = 0;
  numbers >> width >> height;
  // lround turns fractional sizes into whole points, so A4's width of about 595.28 reads as 595.
  // Letter is 612×792 and A4 595×842.
  return std::to_string(std::lround(width)) + " " + std::to_string(std::lround(height));
}

// A plan saved with the given lines, in USA or metric mode.
std::filesystem::path LinesPlan(const test::TempDir& dir, const std::string& name, bool metric,
                                const std::vector<TPlnRec>& lines) {
  TRecs plan;
  // Metric plans get drawing area 25 and USA plans 32, each with ZoomOut twice that. The save is
  // told the mode through metricMode.
  plan.DrawArea = metric ? 25 : 32;
  plan.ZoomOut = plan.DrawArea * 2;
  for (const TPlnRec& line : lines) {
    plan.Append(std::make_unique<TRecObj>(line));
  }
  const auto path = dir / name;
  test::ScriptedPrompter prompter;
  PlanSaveOptions options;
  options.snapshotPath = dir / "TEMP.KUP";
  options.metricMode = metric ? 1 : 0;
  PlanSaveState state;
  EXPECT_TRUE(SavePlan(plan, path, prompter, options, state));
  return path;
}

// Letter for USA plans and A4 for metric ones, turned when the plan prints larger that way.
TEST(ExportPdf, PaperAndOrientationFollowThePlan) {
  test::TempDir dir;
  struct Case {
    const char* name;
    bool metric;
    int32_t width, height;
    const char* mediaBox;
  };
  // Each plan is two lines from the origin, one along x and one along y, so its extent is width by
  // height. The wide and tall cases swap those, and only the page's turn should change.
  const Case cases[] = {
      {"wide.pln", false, 40 * 384, 20 * 384, "792 612"},  // Letter landscape
      {"tall.pln", false, 20 * 384, 40 * 384, "612 792"},  // Letter portrait
      {"metric.pln", true, 12000, 9000, "842 595"},        // A4 landscape
      {"metrictall.pln", true, 9000, 12000, "595 842"},    // A4 portrait
  };
  for (const Case& c : cases) {
    const auto plan =
        LinesPlan(dir, c.name, c.metric, {LineRec(0, 0, c.width, 0, 0), LineRec(0, 0, 0, c.height, 0)});
    const auto pdf = dir / (std::string(c.name) + ".pdf");
    std::string err;
    ASSERT_EQ(RunCommand({"--export-pdf", pdf.string(), plan.string()}, &err), 0) << c.name << err;
    EXPECT_EQ(err, "");
    // The file must begin with the PDF header, not merely contain it.
    EXPECT_EQ(FileText(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(MediaBox(pdf), c.mediaBox) << c.name;
  }
}

TEST(ExportPdf, ExitCodesForEmptyPlansAndWrongArguments) {
  test::TempDir dir;
  const auto empty = LinesPlan(dir, "empty.pln", false, {});
  const auto pdf = dir / "out.pdf";
  std::string err;
  // A plan with no records has nothing to print. This is a failure (exit 1) with its own message,
  // and no PDF is created.
  EXPECT_EQ(RunCommand({"--export-pdf", pdf.string(), empty.string()}, &err), 1);
  EXPECT_EQ(err, "plandera: " + empty.string() + ": no drawing elements to print\n");
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(RunCommand({"--export-pdf", pdf.string(), (dir / "missing.pln").string()}, &err), 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));

  const auto plan = SavedPlan(dir);
  // --export-pdf already names its output, so adding -o is a wrong argument.
  EXPECT_EQ(RunCommand({"--export-pdf", pdf.string(), "-o", "x.pdf", plan.string()}, &err), 2);
  EXPECT_NE(err.find("--export-pdf names its output itself"), std::string::npos) << err;
  // Two export commands in one run are refused.
  EXPECT_EQ(RunCommand({"--export-pdf", pdf.string(), "--export-png", "a.png", plan.string()}, &err), 2);
  // An output with no plan is refused.
  EXPECT_EQ(RunCommand({"--export-pdf", pdf.string()}, &err), 2);
  // The plan itself given as the output is refused, so the plan is never overwritten.
  EXPECT_EQ(RunCommand({"--export-pdf", plan.string(), plan.string()}, &err), 2);  // never over the plan
  EXPECT_FALSE(std::filesystem::exists(pdf));

  // --export picks the format from the extension as well.
  EXPECT_EQ(RunCommand({"--export", pdf.string(), plan.string()}, &err), 0) << err;
  // SavedPlan's lines span 2880 units across and 640 down. The plan is wider than tall, so it gets
  // Letter landscape.
  EXPECT_EQ(MediaBox(pdf), "792 612");
}

}  // namespace
}  // namespace plandera
