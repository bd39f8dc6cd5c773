/*
 * Tests RecordDumpBlock and PlanRecordDump, which write a plan record as "name: value" lines
 * ending in CRLF. Each coordinate is followed, in parentheses, by its value divided by the zoom
 * argument. A point gets a line only when it is not zero. A plan dump is its records' blocks
 * joined in order, and an empty plan dumps to an empty string.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/model/ElementTypes.h"
#include "core/model/RecordDump.h"

namespace plandera {
namespace {

// No Recfont field is set here, yet the expected dump shows Recfont.Size 16, Deg 2 and FontBold 6.
// The dump reads the same bytes both as font fields and as these points.
TPlnRec Wall() {
  TPlnRec rec = BlankRecord();
  rec.Task = dtWall;
  rec.BegPt = {320, 640};
  rec.EndPt = {3520, 640};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetText("Base Layer");
  rec.Fill.color = 16777215;
  rec.Fill.Index = 5;
  rec.Kind = 1;
  rec.Points.pts[1] = {3200, 0};
  rec.Points.pts[2] = {3200, 192};
  rec.Points.pts[3] = {0, 192};
  rec.Points.pts[4] = {16, 2};
  rec.Points.pts[5] = {6, 0};
  rec.Points.numpts = 4;
  return rec;
}

TPlnRec Text() {
  TPlnRec rec = BlankRecord();
  rec.Task = dtText;
  rec.BegPt = {100, -200};
  rec.EndPt = {900, 520};
  rec.ln.width = 1;
  rec.ln.Mode = 4;
  rec.ln.color = 255;
  rec.Layer.id = 1;
  rec.Layer.Lname.SetText("Notes");
  rec.Fill.Index = -10000;
  rec.Kind = 0;
  rec.Text.Recfont.Name.SetText("Arial");
  rec.Text.Recfont.FontColor = 255;
  rec.Text.Recfont.BkColor = 255;
  rec.Text.Recfont.Size = 12;
  rec.Text.Recfont.Deg = 900;
  rec.Text.Recfont.FontBold = 1;
  rec.Text.txt.SetText("Caf\u00E9");
  return rec;
}

TEST(RecordDump, WallListsItsNonZeroPointsAndBothVariants) {
  const std::string want =
      "Record size: 323\r\n"
      "Task: Wall\r\n"
      "BegPt: 320 (10)   640 (20)\r\n"
      "EndPt: 3520 (110)   640 (20)\r\n"
      "ln.width: 1\r\n"
      "ln.Style: 0\r\n"
      "ln.Mode: 4\r\n"
      "ln.color: 0\r\n"
      "ln.bkcolor: 0\r\n"
      "Layer.id: 1\r\n"
      "Layer.Lname: Base Layer\r\n"
      "Fill.color: 16777215\r\n"
      "Fill.Index: 5\r\n"
      "Kind: 1\r\n"
      "Recfont.Name: \r\n"
      "Recfont.FontColor: 0\r\n"
      "Recfont.BkColor: 192\r\n"
      "Recfont.Size: 16\r\n"
      "Recfont.Deg: 2\r\n"
      "Recfont.FontBold: 6\r\n"
      "Recfont.FontItalic: 0\r\n"
      "Recfont.FontUnderline: 0\r\n"
      "Recfont.FontStrikeout: 0\r\n"
      "txt: \r\n"
      "pts:1  3200 (100)   0 (0)\r\n"
      "pts:2  3200 (100)   192 (6)\r\n"
      "pts:3  0 (0)   192 (6)\r\n"
      "pts:4  16 (0)   2 (0)\r\n"
      "pts:5  6 (0)   0 (0)\r\n"
      "numpts: 4\r\n"
      "\r\n";
  // At zoom 32, 320 shows as (10), 3520 as (110) and 192 as (6).
  EXPECT_EQ(RecordDumpBlock(Wall(), 32), want);
}

TEST(RecordDump, TextListsNoPointsAndPlanDumpJoinsBlocks) {
  const std::string text =
      "Record size: 323\r\n"
      "Task: Text\r\n"
      "BegPt: 100 (33)   -200 (-66)\r\n"
      "EndPt: 900 (300)   520 (173)\r\n"
      "ln.width: 1\r\n"
      "ln.Style: 0\r\n"
      "ln.Mode: 4\r\n"
      "ln.color: 255\r\n"
      "ln.bkcolor: 0\r\n"
      "Layer.id: 1\r\n"
      "Layer.Lname: Notes\r\n"
      "Fill.color: 0\r\n"
      "Fill.Index: -10000\r\n"
      "Kind: 0\r\n"
      "Recfont.Name: Arial\r\n"
      "Recfont.FontColor: 255\r\n"
      "Recfont.BkColor: 255\r\n"
      "Recfont.Size: 12\r\n"
      "Recfont.Deg: 900\r\n"
      "Recfont.FontBold: 1\r\n"
      "Recfont.FontItalic: 0\r\n"
      "Recfont.FontUnderline: 0\r\n"
      "Recfont.FontStrikeout: 0\r\n"
      "txt: Caf\u00E9\r\n"
      "numpts: 0\r\n"
      "\r\n";
  // At zoom 3, division truncates toward zero: 100 shows (33) and -200 shows (-66).
  EXPECT_EQ(RecordDumpBlock(Text(), 3), text);
  std::vector<TPlnRec> plan = {Wall(), Text()};
  EXPECT_EQ(PlanRecordDump(plan, 3), RecordDumpBlock(Wall(), 3) + text);
  EXPECT_EQ(PlanRecordDump(std::span<const TPlnRec>(), 3), "");
}

// Task 200 has no name, so the line is empty. Points stop at pts:32, numpts shows 255, and zoom 0
// leaves each -1 unchanged.
TEST(RecordDump, DamagedRecordStaysInsideItsBytes) {
  TPlnRec rec = BlankRecord();
  std::memset(&rec, 0xFF, sizeof rec);
  rec.Task = 200;
  std::string dump = RecordDumpBlock(rec, 0);
  EXPECT_NE(dump.find("Task: \r\n"), std::string::npos);
  EXPECT_NE(dump.find("pts:32  -1 (-1)   -1 (-1)\r\n"), std::string::npos);
  EXPECT_EQ(dump.find("pts:33"), std::string::npos);
  EXPECT_NE(dump.find("numpts: 255\r\n"), std::string::npos);
}

}  // namespace
}  // namespace plandera
