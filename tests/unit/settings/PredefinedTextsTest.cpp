/*
 * Checks the predefined text list: the seven defaults built from a user name when no file exists,
 * saving a list and reading it back, how raw bytes split into lines, the size limit on reading,
 * and the sort that ignores case. The fixture gives each test its own folder under the temp
 * directory and empties it before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestFiles.h"
#include "core/settings/PredefinedTexts.h"

namespace plandera {
namespace {

using test::ReadText;
using test::WriteText;

class PredefinedTextsTest : public ::testing::Test {
 protected:
  PredefinedTextsTest() {
    // The random seed and the test name keep runs and tests from sharing a folder, and remove_all
    // clears anything an earlier run left there.
    root = std::filesystem::temp_directory_path() /
           ("plandera-texts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~PredefinedTextsTest() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(PredefinedTextsTest, MissingFileGivesTheDefaultsThenSavedListsReadBack) {
  auto first = ReadPredefinedTexts(root, "Bartholomew Q. Longname-Smythe");
  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 7u);
  // A long user name is cut: the first default line ends 29 characters in, 20 of them from the
  // name.
  EXPECT_EQ((*first)[0], "Plan by: Bartholomew Q. Longn");
  EXPECT_EQ((*first)[1], "Print date:  PrintDate");
  EXPECT_EQ((*first)[6], "CurrentTime");
  const std::vector<std::string> mine = {"Kitchen", "", "Bath \xE2\x82\xAC"};
  ASSERT_TRUE(WritePredefinedTexts(root, mine));
  EXPECT_EQ(ReadText(root / kPredefinedTextsFile), "Kitchen\n\nBath \xE2\x82\xAC\n");
  // Once the file exists, the name argument no longer matters and the saved list comes back
  // exactly, empty line included.
  EXPECT_EQ(ReadPredefinedTexts(root, "x"), mine);
}

// Empty input gives no lines, a CR before LF is dropped, a last line without a newline still
// counts, a final newline adds no extra empty line, the three leading bytes of the fifth case are
// stripped, and an embedded NUL stays in its line.
TEST(PredefinedTexts, LinesOfAnyFile) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\n\n", {"a", ""}},
      {"\xEF\xBB\xBFone\n", {"one"}},
      {"caf\xE9\ncaf\xC3\xA9\n", {"caf\xC3\xA9", "caf\xC3\xA9"}},  // a Windows line beside a UTF-8 one
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParsePredefinedTexts(c.bytes), c.lines);
  }
}

TEST_F(PredefinedTextsTest, AHugeFileIsNotRead) {
  // One byte past kMaxPredefinedTextsBytes is enough for the read to fail rather than fall back to
  // the defaults.
  WriteText(root / kPredefinedTextsFile, std::string(kMaxPredefinedTextsBytes + 1, 'a'));
  EXPECT_FALSE(ReadPredefinedTexts(root, "x"));
}

TEST(PredefinedTexts, SortedWithoutRegardToCase) {
  // The expected list keeps beta ahead of BETA, the order they were given in.
  EXPECT_EQ(SortedPredefinedTexts({"beta", "Alpha", "alpha2", "Gamma", "BETA"}),
            (std::vector<std::string>{"Alpha", "alpha2", "beta", "BETA", "Gamma"}));
}

}  // namespace
}  // namespace plandera
