/*
 * Checks the twelve recent colours kept in edLstCol.Dat. A file of exactly twelve lines, each a
 * '#' and six hex digits, is loaded as written with either line ending, and anything else gives
 * the built-in defaults. Choose puts a new colour at the front, drops the last one and saves the
 * list for the next loader.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/settings/RecentColours.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

std::vector<std::string> Defaults() {
  return {RecentColours::kDefaults.begin(), RecentColours::kDefaults.end()};
}

// The first line is followed by eleven filler colours, #000011 through #000021.
std::string TwelveLines(const std::string& first, const std::string& lineEnd = "\n") {
  std::string text = first + lineEnd;
  for (int i = 1; i < 12; ++i) {
    text += "#0000" + std::to_string(10 + i) + lineEnd;
  }
  return text;
}

TEST(RecentColours, AValidFileIsTakenAsItIs) {
  test::TempDir dir;
  for (const char* lineEnd : {"\n", "\r\n"}) {
    test::WriteText(dir / "edLstCol.Dat", TwelveLines("#abcdef", lineEnd));
    RecentColours recent(dir.path());
    recent.Load();
    ASSERT_EQ(recent.colours().size(), 12u);
    EXPECT_EQ(recent.colours()[0], "#abcdef");
    EXPECT_EQ(recent.colours()[11], "#000021");
  }
}

TEST(RecentColours, AnInvalidFileGivesTheTwelveDefaults) {
  test::TempDir dir;
  std::string eleven = TwelveLines("#abcdef");
  // Cuts from the last filler onward, which leaves eleven lines that still end with a newline.
  eleven.erase(eleven.rfind("#000021"));
  // The rejected bodies are, in order: eleven lines, thirteen lines, a colour without '#', a
  // non-hex digit, an empty file and three stray bytes.
  for (const std::string& body : {eleven, TwelveLines("#abcdef") + "#123456\n", TwelveLines("abcdef"),
                                  TwelveLines("#abcdeg"), std::string(), std::string("\xFF\xFE\x00", 3)}) {
    test::WriteText(dir / "edLstCol.Dat", body);
    RecentColours recent(dir.path());
    recent.Load();
    EXPECT_EQ(recent.colours(), Defaults());
  }
  RecentColours missing(dir / "nowhere");
  missing.Load();
  EXPECT_EQ(missing.colours(), Defaults());
  EXPECT_EQ(Defaults().front(), "#ff0000");
  EXPECT_EQ(Defaults().back(), "#000000");
}

TEST(RecentColours, ANewColourGoesFirstAndTheOldestFallsOut) {
  test::TempDir dir;
  RecentColours recent(dir.path());
  recent.Load();
  // Load on an empty folder gives the defaults, so Choose works on them and returns true because
  // the list changed.
  EXPECT_TRUE(recent.Choose("#336699"));
  ASSERT_EQ(recent.colours().size(), 12u);
  EXPECT_EQ(recent.colours()[0], "#336699");
  EXPECT_EQ(recent.colours()[1], "#ff0000");
  EXPECT_EQ(recent.colours()[11], "#6600FF");  // "#000000" fell out

  RecentColours next(dir.path());  // the next dialog sees the file
  next.Load();
  EXPECT_EQ(next.colours(), recent.colours());
  // The first sixteen bytes hold the first two colours, each seven characters and a newline.
  EXPECT_EQ(test::ReadText(dir / "edLstCol.Dat").substr(0, 16), "#336699\n#ff0000\n");
}

TEST(RecentColours, AKnownColourChangesNothing) {
  test::TempDir dir;
  RecentColours recent(dir.path());
  recent.Load();
  // For a colour already listed in any case, and for text that is not a colour, Choose returns
  // false, the list stays as loaded and no file is created.
  EXPECT_FALSE(recent.Choose("#0000CC"));
  EXPECT_FALSE(recent.Choose("#FF0000"));  // "#ff0000" in another case is the same colour
  EXPECT_FALSE(recent.Choose("not a colour"));
  EXPECT_EQ(recent.colours(), Defaults());
  EXPECT_FALSE(std::filesystem::exists(dir / "edLstCol.Dat"));
}

}  // namespace
}  // namespace plandera
