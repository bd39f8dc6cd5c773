/*
 * Checks the metes-and-bounds pieces one layer at a time: building and parsing entry texts,
 * turning bearings into angles, working a traverse out into area, acres and closure error, saving
 * and loading lists as CRLF text, plotting legs into a plan, and the tool that opens the entry
 * dialog. The free tests call the functions directly with either the default USA units or a metric
 * set. The fixture tests use the shared plan, builders and engine of ToolFixture. Both plot cases
 * run at two zooms to show that plan coordinates do not depend on zoom.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ToolFixture.h"
#include "core/measure/BndFile.h"
#include "core/measure/MetesBoundsTool.h"
#include "core/measure/MetesEntry.h"
#include "core/measure/MetesPlot.h"
#include "core/measure/MetesTraverse.h"
#include "core/units/DimRec.h"
#include "core/units/FormatLength.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

// Reads the file in binary in 4096-byte chunks, so CRLF pairs survive for the byte-exact
// comparison; a file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
      bytes.append(buffer, n);
    }
    std::fclose(file);
  }
  return bytes;
}

DrawingUnits Usa() {
  return DrawingUnits{};
}

// Metric mode with 25 units per inch, used where a list is read or measured as metric.
DrawingUnits Metric() {
  DrawingUnits units;
  units.MetricMode = 1;
  units.UnitsPerInch = 25;
  return units;
}

// The distance is parsed once in USA mode and dereferenced without a check, so it must carry a
// foot mark. North, east, south and west of equal length close back on the start.
std::vector<TMetesEntry> DueSquare(const std::string& distance) {
  const int64_t value = *ParseDistanceText(distance, false);
  return {{DueEntryText(TDueDirection::North, distance), value},
          {DueEntryText(TDueDirection::East, distance), value},
          {DueEntryText(TDueDirection::South, distance), value},
          {DueEntryText(TDueDirection::West, distance), value}};
}

TEST(MetesEntry, TextsKeepTheirFixedPositions) {
  const std::string bearing = BearingEntryText(true, 45, 7, 30, true, FeetAndInchesText(120, 6));
  // Degrees, minutes and seconds are each padded to two digits, so the fields and the east/west
  // letter sit at fixed offsets 2, 6, 10 and 14.
  EXPECT_EQ(bearing, "N 45: 07: 30: E 120' 6\"");
  EXPECT_EQ(bearing.substr(2, 2), "45");
  EXPECT_EQ(bearing.substr(6, 2), "07");
  EXPECT_EQ(bearing.substr(10, 2), "30");
  EXPECT_EQ(bearing[14], 'E');
  EXPECT_EQ(BearingEntryText(false, 5, 0, 0, false, MillimetresText(2500)), "S 05: 00: 00: W 2500");
  EXPECT_EQ(DueEntryText(TDueDirection::West, FeetAndInchesText(12, 0)), "Due West 12'");
  EXPECT_EQ(DueEntryText(TDueDirection::North, DecimalFeetText(10.5)), "Due North 10.50'");
  // Decimal feet keep two places, so 0.004 shows as 0.00.
  EXPECT_EQ(DecimalFeetText(0.004), "0.00'");
}

TEST(MetesEntry, DistancesStoreWholeInchesAndReadBack) {
  struct Case {
    double feet;
    double inches;
    int64_t stored;
  };
  for (const Case c :
       {Case{10.5, 0, 126}, Case{12, 6, 150}, Case{10.04, 0, 120}, Case{0, 11, 11}, Case{1600, 0, 19200}}) {
    EXPECT_EQ(DistanceInches(c.feet, c.inches), c.stored) << c.feet << " " << c.inches;
  }
  struct Text {
    const char* text;
    bool metric;
    std::optional<int64_t> value;
  };
  // USA text needs a foot mark and metric text must be a bare number. Unit words, negatives, an
  // over-long value, a trailing dot and an inch value without its mark are all refused.
  for (const Text t : {Text{"10.50'", false, 126}, Text{"120' 6\"", false, 1446}, Text{"12'", false, 144},
                       Text{"10.04'", false, 120}, Text{"2500", true, 2500}, Text{"0'", false, 0},
                       Text{"12", false, std::nullopt}, Text{"12'", true, std::nullopt},
                       Text{"12' 6", false, std::nullopt}, Text{"12.'", false, std::nullopt},
                       Text{"-5'", false, std::nullopt}, Text{"1234567890'", false, std::nullopt},
                       Text{"", true, std::nullopt}, Text{"25 mm", true, std::nullopt}}) {
    EXPECT_EQ(ParseDistanceText(t.text, t.metric), t.value) << t.text;
  }
}

TEST(MetesEntry, AnglesCountCounterClockwiseFromEast) {
  struct Case {
    const char* text;
    double degrees;
  };
  for (const Case c :
       {Case{"S 05: 00: 00: W 10'", 265}, Case{"N 45: 00: 00: E 10'", 45}, Case{"N 45: 00: 00: W 10'", 135},
        Case{"S 45: 00: 00: E 10'", 315}, Case{"N 00: 30: 00: W 10'", 90.5}, Case{"N 90: 00: 00: E 10'", 0},
        Case{"S 00: 00: 36: E 10'", 270.01}, Case{"N xx: 30: 00: E 10'", 89.5}, Case{"Due North 10'", 90},
        Case{"Due South 10'", 270}, Case{"Due East 10'", 360}, Case{"Due West 10'", 180}}) {
    EXPECT_NEAR(EntryAngle(c.text), c.degrees, 1e-9) << c.text;
  }
}

TEST(MetesTraverse, FourDueLegsOfHundredFeetAreTheSameAcreageAtAnyZoom) {
  const DrawingUnits units = Usa();
  const std::vector<TMetesEntry> legs = DueSquare("100'");
  for (int zoom : {32, 1024}) {
    // The start scales with the zoom, yet area, acres and closure come out the same at both zooms.
    const TTraverse traverse = WorkOutTraverse({300.0 * zoom, 400.0 * zoom}, legs, units);
    EXPECT_EQ(AcresMessage(TraverseAcres(traverse, units)), "0.2296 acres") << zoom;
    EXPECT_EQ(AreaMessage(TraverseArea(traverse, units), units), "10000.0000sq ft") << zoom;
    EXPECT_EQ(ClosureErrorText(traverse, units), "Closure error: none") << zoom;
  }
  // A metric hectare is 2.4711 acres of 4046.8564224 square metres.
  const std::vector<TMetesEntry> metric{{"Due North 100000", 100000},
                                        {"Due East 100000", 100000},
                                        {"Due South 100000", 100000},
                                        {"Due West 100000", 100000}};
  const TTraverse hectare = WorkOutTraverse({0, 0}, metric, Metric());
  EXPECT_EQ(AreaMessage(TraverseArea(hectare, Metric()), Metric()), "10000.0000 sq meters");
  EXPECT_EQ(AcresMessage(TraverseAcres(hectare, Metric())), "2.4711 acres");
}

TEST(MetesTraverse, OpenTraverseReportsItsClosureError) {
  const DrawingUnits units = Usa();
  std::vector<TMetesEntry> legs = DueSquare("100'");
  // With the west leg gone the traverse ends 100 ft (38400 plan units) from its start after 300 ft
  // of legs, so the ratio is 300:100, shown as 1:3.
  legs.pop_back();  // north, east, south: 100 feet short of the start, 300 feet around
  const TTraverse traverse = WorkOutTraverse({0, 0}, legs, units);
  EXPECT_EQ(ClosureErrorText(traverse, units),
            "Closure error: " + FormatLength(units, 38400, kFeetAndInches, kMillimetres) + "  (1:3)");
  // Out and back a minute of arc apart: 11.2 plan units in 76800 show; a second of arc
  // (0.19 plan units) is under half a unit and closes.
  const std::vector<TMetesEntry> minute{{"N 45: 00: 00: E 100'", 1200}, {"S 45: 01: 00: W 100'", 1200}};
  const std::string text = ClosureErrorText(WorkOutTraverse({0, 0}, minute, units), units);
  EXPECT_EQ(text.rfind("Closure error: ", 0), 0u);
  EXPECT_NE(text.find("  (1:687"), std::string::npos) << text;
  const std::vector<TMetesEntry> second{{"N 45: 00: 00: E 100'", 1200}, {"S 45: 00: 01: W 100'", 1200}};
  EXPECT_EQ(ClosureErrorText(WorkOutTraverse({0, 0}, second, units), units), "Closure error: none");
  // An empty list has no gap and closes.
  EXPECT_EQ(ClosureErrorText(WorkOutTraverse({0, 0}, {}, units), units), "Closure error: none");
}

TEST(BndFile, ListsRoundTripByteForByte) {
  const std::string bytes = "N 45: 07: 30: E 120' 6\"\r\nDue South 10.50'\r\nS 05: 00: 00: W 12'\r\n";
  const std::optional<std::vector<TMetesEntry>> entries = ParseBndText(bytes, false);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  // 120' 6" is 1446 inches and 10.50' is 126.
  EXPECT_EQ((*entries)[0].Distance, 120 * 12 + 6);
  EXPECT_EQ((*entries)[1].Distance, 126);
  EXPECT_EQ(BndText(*entries), bytes);

  test::TempDir dir;
  // Zero means the write succeeded.
  ASSERT_EQ(WriteBndFile(dir / "plot.bnd", *entries), 0);
  EXPECT_EQ(ReadAll(dir / "plot.bnd"), bytes);
  const TBndRead read = ReadBndFile(dir / "plot.bnd", false);
  EXPECT_EQ(read.Error, TBndReadError::None);
  EXPECT_EQ(read.Entries, *entries);
  // A file that does not exist and a path that is a directory give different errors.
  EXPECT_EQ(ReadBndFile(dir / kLastListName, false).Error, TBndReadError::Missing);
  EXPECT_EQ(ReadBndFile(dir.path(), false).Error, TBndReadError::NotAList);

  // LF endings and blank lines at the end read the same entries.
  const auto lf = ParseBndText("Due North 2500\nDue East 300\n\n\r\n\n", true);
  ASSERT_TRUE(lf);
  // Blank lines at the end are dropped, and text is always rewritten with CRLF.
  EXPECT_EQ(BndText(*lf), "Due North 2500\r\nDue East 300\r\n");
  // Empty text is a valid list of zero entries, not a refusal.
  EXPECT_EQ(ParseBndText("", false)->size(), 0u);
}

TEST(BndFile, MalformedListsAreRefusedWhole) {
  for (const char* bytes :
       {"Due North 10'\r\nhello\r\n", "Due North 10'\r\n\r\nDue East 10'\r\n", "N 95: 00: 00: E 10'\r\n",
        "N 45: 61: 00: E 10'\r\n", "X 45: 00: 00: E 10'\r\n", "N 45:00: 00: E 10'\r\n", "N 45: 00: 00: E\r\n",
        "Due Up 10'\r\n", "Due North 2500\r\n", " Due North 10'\r\n", "N 4a: 00: 00: E 10'\r\n"}) {
    EXPECT_FALSE(ParseBndText(bytes, false)) << bytes;
  }
  EXPECT_FALSE(ParseBndText("Due North 10'\r\n", true));  // a USA list in metric mode
  std::string huge;
  // Grows the text until it is just past kMaxBndBytes, so the size limit alone causes the refusal.
  while (huge.size() <= kMaxBndBytes) {
    huge += "Due North 10'\r\n";
  }
  EXPECT_FALSE(ParseBndText(huge, false));
  test::TempDir dir;
  std::ofstream(dir / "big.bnd", std::ios::binary) << huge;
  // An oversized file on disk is reported as NotAList.
  EXPECT_EQ(ReadBndFile(dir / "big.bnd", false).Error, TBndReadError::NotAList);
}

// Plotting into a plan at two zooms: the lines join exactly and end where the traverse says.
class MetesPlotTest : public test::ToolFixture {};

TEST_F(MetesPlotTest, LegsBecomeLinesAndTurnedLabels) {
  for (int zoom : {32, 1024}) {
    plan.FreeAll();
    TMetesPlot plot;
    plot.Start = {100.0 * zoom, 500.0 * zoom};
    plot.View.zoom = zoom;
    plot.Font.Size = 7;
    plot.Pen.color = 0x0000FF;
    const std::vector<TMetesEntry> legs = DueSquare("100'");
    // Each leg adds a line and a label, so four legs give 8 elements.
    ASSERT_EQ(PlotMetesBounds(plan, builders, units, legs, plot), 8) << zoom;
    EXPECT_TRUE(plan.Modified);
    const int32_t x = 100 * zoom;
    const int32_t y = 500 * zoom;
    // 100 ft is 38400 plan units at either zoom. North decreases y, so the corners run up, right,
    // down and back to the start.
    const TPoint32 corners[] = {{x, y}, {x, y - 38400}, {x + 38400, y - 38400}, {x + 38400, y}, {x, y}};
    // The label angle is the leg's EntryAngle in tenths of a degree: due north 90 gives 900 and
    // due east 360 gives 3600.
    const int32_t turns[] = {900, 3600, 2700, 1800};
    for (int leg = 0; leg < 4; ++leg) {
      // Elements alternate, so the line of leg n is at 2n and its label at 2n + 1.
      const TPlnRec line = plan.ElementCopy(2 * leg);
      EXPECT_EQ(line.Task, dtLine);
      EXPECT_EQ(line.BegPt, corners[leg]) << zoom << " " << leg;
      EXPECT_EQ(line.EndPt, corners[leg + 1]) << zoom << " " << leg;
      EXPECT_EQ(line.ln.color, 0x0000FF);
      const TPlnRec label = plan.ElementCopy(2 * leg + 1);
      EXPECT_EQ(label.Task, dtText);
      EXPECT_EQ(label.BegPt, corners[leg]);
      EXPECT_EQ(label.Text.Recfont.Deg, turns[leg]);
      // The label sits at the leg's start corner and its text gets a leading space.
      EXPECT_EQ(label.Text.txt.Text(), " " + legs[leg].Text);
    }
  }
  // Without labels only the lines go in.
  plan.FreeAll();
  TMetesPlot plot;
  plot.ShowText = false;
  plot.Start = {3200, 3200};
  plot.View.zoom = 32;
  EXPECT_EQ(PlotMetesBounds(plan, builders, units, DueSquare("10'"), plot), 4);
  // With ShowText off only the four lines are added, and an empty list adds nothing.
  EXPECT_EQ(PlotMetesBounds(plan, builders, units, {}, plot), 0);
}

TEST_F(MetesPlotTest, ToolOpensTheDialogAtTheSnappedClickAndEnds) {
  std::optional<PixelPoint> openedAt;
  engine->RegisterTool(kToolMetesBounds,
                       std::make_shared<TMetesBoundsTool>([&](PixelPoint p) { openedAt = p; }));
  snap.on = true;
  ASSERT_TRUE(StartMetesBounds(*engine));
  EXPECT_EQ(engine->prompt(), kPlotFromCursorText);
  // Snap is on, so the dialog opens at the snapped point (12, 36) instead of the clicked (17, 31).
  Click(17, 31);
  ASSERT_TRUE(openedAt);
  EXPECT_EQ(*openedAt, (PixelPoint{12, 36}));
  EXPECT_EQ(engine->tool(), engine->defaultTool());
  // A right click leaves the tool without the dialog.
  openedAt.reset();
  StartMetesBounds(*engine);
  engine->options().TraditionalRightButton = true;
  // The right click ends the tool only because traditional usage is set just before it.
  Click(40, 40, TMouseButton::Right);
  EXPECT_FALSE(openedAt);
  EXPECT_EQ(engine->tool(), engine->defaultTool());
}

}  // namespace
}  // namespace plandera
