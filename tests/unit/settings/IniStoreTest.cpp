/*
 * Tests number parsing for settings files and the ini store. The store loads a file into sections
 * and keys, answers lookups without regard to case, and on saving keeps everything it did not
 * change: foreign sections, unknown keys, comments and the exact spelling of names. Lines are read
 * as UTF-8 or, failing that, as Windows-1252, and are written back as UTF-8 with plain newlines.
 * Saving goes through a temporary file.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/settings/IniNumber.h"
#include "core/settings/IniStore.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

TEST(IniNumber, ReadsDecimalAndHexadecimalAndRefusesTheRest) {
  EXPECT_EQ(ParseIniInteger("12"), 12);
  // Surrounding spaces and a leading + or - are allowed.
  EXPECT_EQ(ParseIniInteger(" -4 "), -4);
  EXPECT_EQ(ParseIniInteger("+7"), 7);
  EXPECT_EQ(ParseIniInteger("$FF"), 255);
  EXPECT_EQ(ParseIniInteger("0x10"), 16);
  // Hexadecimal takes up to eight digits as a 32-bit pattern, so $FF000000 comes back negative.
  // Decimal beyond the int32 range is refused.
  EXPECT_EQ(ParseIniInteger("$FF000000"), static_cast<std::int32_t>(0xFF000000u));
  EXPECT_EQ(ParseIniInteger("2147483647"), 2147483647);
  EXPECT_EQ(ParseIniInteger("-2147483648"), -2147483647 - 1);
  for (const char* bad : {"", "abc", "12abc", "1 2", "2147483648", "$", "$123456789", "0x", "--1", "1.5"}) {
    EXPECT_FALSE(ParseIniInteger(bad)) << bad;
  }
}

TEST(IniStore, KeepsUnknownSectionsKeysCommentsAndExactNames) {
  test::TempDir dir;
  test::WriteText(dir / "a.ini",
                  "; made elsewhere\r\n[OTHER PROGRAM]\r\nColour Depth=24\r\n"
                  "[GENERAL PREFERENCES]\r\nPreferred Speed =9\r\nUnknown Key=keep me\r\n");
  IniStore store(dir / "a.ini");
  ASSERT_TRUE(store.Load());
  // The key keeps its trailing space, and lookups match names exactly apart from letter case.
  EXPECT_EQ(store.Value("GENERAL PREFERENCES", "Preferred Speed "), "9");
  EXPECT_EQ(store.Value("general preferences", "unknown key"), "keep me");
  store.SetValue("GENERAL PREFERENCES", "Preferred Speed ", "7");
  store.SetValue("NEW SECTION", "Key With Spaces", "a value = with equals");
  ASSERT_TRUE(store.Save());

  std::string text = test::ReadText(dir / "a.ini");
  EXPECT_NE(text.find("; made elsewhere"), std::string::npos);
  // CRLF line endings are written back as LF.
  EXPECT_NE(text.find("[OTHER PROGRAM]\nColour Depth=24\n"), std::string::npos);
  EXPECT_NE(text.find("Unknown Key=keep me\n"), std::string::npos);
  EXPECT_NE(text.find("Preferred Speed =7\n"), std::string::npos);
  EXPECT_EQ(text.find("Preferred Speed=9"), std::string::npos);
  // Only the first '=' separates key from value, so later ones stay in the value. A new section is
  // written with its key.
  EXPECT_NE(text.find("[NEW SECTION]\nKey With Spaces=a value = with equals\n"), std::string::npos);

  IniStore again(dir / "a.ini");
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Value("NEW SECTION", "Key With Spaces"), "a value = with equals");
  EXPECT_EQ(again.Keys("GENERAL PREFERENCES").size(), 2u);
}

TEST(IniStore, ReadsWindowsTextAndWritesUtf8) {
  test::TempDir dir;
  // "Café Ü" and a euro sign in Windows-1252 on one line, UTF-8 on another.
  test::WriteText(dir / "w.ini", "[S]\nName=Caf\xE9 \xDC \x80\nOther=Gr\xC3\xBC\xC3\x9F\n");
  IniStore store(dir / "w.ini");
  ASSERT_TRUE(store.Load());
  // The Windows-1252 line is converted byte by byte, with 0x80 becoming the euro sign. The line
  // already in UTF-8 is kept as it is.
  EXPECT_EQ(store.Value("S", "Name"), "Caf\xC3\xA9 \xC3\x9C \xE2\x82\xAC");
  EXPECT_EQ(store.Value("S", "Other"), "Gr\xC3\xBC\xC3\x9F");
  ASSERT_TRUE(store.Save());
  EXPECT_NE(test::ReadText(dir / "w.ini").find("Name=Caf\xC3\xA9 \xC3\x9C \xE2\x82\xAC\n"),
            std::string::npos);
}

TEST(IniStore, ValuesStayOnOneLine) {
  test::TempDir dir;
  IniStore store(dir / "l.ini");
  EXPECT_FALSE(store.Load());  // no file yet
  // The line breaks in the value must not give the file a second section when it is read back.
  store.SetValue("S", "Name", "first\r\n[EVIL]\nKey=1");
  ASSERT_TRUE(store.Save());
  IniStore again(dir / "l.ini");
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Sections(), std::vector<std::string>{"S"});
}

TEST(IniStore, AFailedWriteLeavesTheOldFile) {
  test::TempDir dir;
  test::WriteText(dir / "k.ini", "[S]\nKey=old\n");
  // A directory with the temporary file's name makes Save fail, and the real file keeps its old
  // text.
  std::filesystem::create_directory(dir / "k.ini.tmp");  // the temporary file cannot be made
  IniStore store(dir / "k.ini");
  ASSERT_TRUE(store.Load());
  store.SetValue("S", "Key", "new");
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(test::ReadText(dir / "k.ini"), "[S]\nKey=old\n");
}

}  // namespace
}  // namespace plandera
