/*
 * Tests the recent-figures list. ParseRecentFigLine reads one "key~index~name" line. TRecentFigs
 * holds at most 24 entries, newest first, writes its file as soon as Add or Remove changes it, and
 * reads the file back with Load. AddLastElement must take a figure only when the plan's last
 * element is a placed figure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/figures/RecentFigs.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  // Writes in binary so the \r\n of a test line reaches the reader unchanged.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(RecentFigsTest, LinesNameAKeyAndAnIndex) {
  struct Case {
    std::string line;
    std::optional<std::pair<int32_t, int32_t>> figure;
  };
  // The index must lie in 0..23, and both numbers must be whole and fit in int32_t. Blanks around
  // a number are allowed and the name may be missing, but a line without the two ~-separated
  // numbers is refused.
  const std::vector<Case> cases = {
      {"1~0~Twin Bed (39 x 75)", std::pair{1, 0}},
      {" 26 ~ 23 ~Garage Door", std::pair{26, 23}},
      {"4~12", std::pair{4, 12}},
      {"4~12~a~b", std::pair{4, 12}},
      {"4~24~Too far", std::nullopt},
      {"4~-1~Before", std::nullopt},
      {"x~1~Letters", std::nullopt},
      {"4~1.5~Fraction", std::nullopt},
      {"4 1 Blanks", std::nullopt},
      {"99999999999~1~Overflow", std::nullopt},
      {"", std::nullopt},
      {"~~", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<TRecentFig> fig = ParseRecentFigLine(c.line);
    ASSERT_EQ(fig.has_value(), c.figure.has_value());
    if (fig) {
      EXPECT_EQ(fig->Key, c.figure->first);
      EXPECT_EQ(fig->Index, c.figure->second);
    }
  }
}

TEST(RecentFigsTest, AddingPutsNewFiguresOnTopKeepsTwentyFourAndSavesAtOnce) {
  TempDir dir;
  TRecentFigs recent(dir / "RecentFigs.lst");
  struct Step {
    int32_t key;
    int32_t index;
    std::string name;
    bool locked;
    bool changes;
  };
  // changes is what Add must return: false for a repeat, for a locked list and for an index out of
  // range.
  const std::vector<Step> steps = {
      {1, 2, "Queen Bed (60 x 80)", false, true},
      {4, 0, "Toilet", false, true},
      {1, 2, "QUEEN BED (60 X 80)", false, false},  // the same line, another case: keeps its place
      {8, 0, "Washer", true, false},                // "Update Recent Figures" locks the list
      {4, 24, "Nowhere", false, false},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(recent.Add(s.key, s.index, s.name, s.locked), s.changes) << s.name;
  }
  EXPECT_EQ(FileText(recent.file()), "4~0~Toilet\n1~2~Queen Bed (60 x 80)\n");
  // Two entries plus 24 doors make 26, so the cap of 24 pushes out the toilet and the queen bed,
  // the two oldest, and Door 23 ends on top.
  for (int i = 0; i < 24; ++i) {
    recent.Add(26, i, "Door " + std::to_string(i), false);
  }
  ASSERT_EQ(recent.Count(), 24);
  EXPECT_EQ(recent.Line(0), "26~23~Door 23");
  EXPECT_EQ(recent.Line(23), "26~0~Door 0");  // the two oldest were pushed out
  // A fresh list read from the file proves each Add was already saved.
  TRecentFigs reread(recent.file());
  reread.Load();
  ASSERT_EQ(reread.Count(), 24);
  EXPECT_EQ(reread.Line(23), "26~0~Door 0");
  // Nothing is left beside the list.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(RecentFigsTest, BadLinesAreDroppedAndRemovalSavesAtOnce) {
  TempDir dir;
  const fs::path file = dir / "RecentFigs.lst";
  // Of the first five lines only the twin bed (its \r trimmed) and the range survive; the 30 tree
  // lines then run the list past its cap of 24.
  std::string text = "1~0~Twin Bed\r\nnot a figure\n4~30~Past the end\n\n2~5~Range (30 x 26)\n";
  for (int i = 0; i < 30; ++i) {
    text += "6~" + std::to_string(i % 24) + "~Tree\n";
  }
  WriteText(file, text);
  TRecentFigs recent(file);
  recent.Load();
  ASSERT_EQ(recent.Count(), 24);
  EXPECT_EQ(recent.Line(0), "1~0~Twin Bed");
  EXPECT_EQ(recent.Line(1), "2~5~Range (30 x 26)");
  ASSERT_TRUE(recent.Entry(1));
  EXPECT_EQ(recent.Entry(1)->Key, 2);
  EXPECT_EQ(recent.Entry(1)->Index, 5);
  EXPECT_FALSE(recent.Entry(24));
  EXPECT_TRUE(recent.Remove(0));
  // After Remove(0) only 23 entries are left, so index 23 no longer exists and Remove returns
  // false.
  EXPECT_FALSE(recent.Remove(23));
  EXPECT_EQ(recent.Count(), 23);
  TRecentFigs reread(file);
  reread.Load();
  EXPECT_EQ(reread.Count(), 23);
  EXPECT_EQ(reread.Line(0), "2~5~Range (30 x 26)");
  // A missing or unreadable list reads as empty.
  TRecentFigs missing(dir / "none" / "RecentFigs.lst");
  missing.Load();
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_FALSE(missing.Save());
}

TEST(RecentFigsTest, OnlyAPlacedFigureIsAdded) {
  TempDir dir;
  TRecentFigs recent(dir / "RecentFigs.lst");
  TMasterFigList figures;
  TRecs plan;
  EXPECT_FALSE(recent.AddLastElement(plan, figures, false));
  test::AddRecords(plan, {test::LineRecord(0, 0, 5, 5)});
  EXPECT_FALSE(recent.AddLastElement(plan, figures, false));
  // Task 14 with key 4 and index 3 in the first point is what AddLastElement reads as a placed
  // figure.
  TPlnRec figure = test::LineRecord(0, 0, 0, 0);
  figure.Task = 14;
  figure.Points.pts[0] = {4, 3};
  test::AddRecords(plan, {figure});
  EXPECT_TRUE(recent.AddLastElement(plan, figures, false));
  EXPECT_EQ(recent.Line(0), "4~3~");  // its library is not loaded: no name
}

}  // namespace
}  // namespace plandera
