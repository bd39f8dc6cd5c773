/*
 * Tests the one-line font setting 'name,colour,size,styles'. The colour is a named colour or $
 * with eight hex digits, the size is a number within limits, and the styles are any of the letters
 * b, i, u and s. Parsing and formatting must round-trip. The named colours include system colours,
 * which are resolved to plain colours before use.
 */
#include <gtest/gtest.h>

#include "core/settings/FontSetting.h"

namespace plandera {
namespace {

TEST(FontSetting, ReadsNamedAndHexadecimalColoursSizesAndStyles) {
  auto navy = ParseFontSetting("Arial,clNavy,10,");
  ASSERT_TRUE(navy);
  // The fourth field is empty but its comma is required, and clNavy reads as 0x800000, with blue
  // in the high byte.
  EXPECT_EQ(*navy, (FontSetting{"Arial", 0x800000, 10}));

  auto styled = ParseFontSetting("Times New Roman,$000080FF,12,usib");
  ASSERT_TRUE(styled);
  EXPECT_EQ(styled->Name, "Times New Roman");
  EXPECT_EQ(styled->Color, 0x0080FF);
  EXPECT_EQ(styled->Size, 12);
  EXPECT_TRUE(styled->Bold && styled->Italic && styled->Underline && styled->StrikeOut);

  // Colour names match without regard to case, and only the listed style letters are set.
  auto lower = ParseFontSetting("Courier New,CLRED,8,i");
  ASSERT_TRUE(lower);
  EXPECT_EQ(lower->Color, 0x0000FF);
  EXPECT_FALSE(lower->Bold);
  EXPECT_TRUE(lower->Italic);
}

TEST(FontSetting, MalformedTextsAreRefused) {
  // A setting is refused unless it has all four fields, a known colour name or valid hex, and a
  // non-empty name and colour. The size must be a number, and 0 or 99999 is refused.
  for (const char* bad : {"", "Arial", "Arial,clNavy", "Arial,clNavy,10", "Arial,clNavi,10,b",
                          "Arial,clNavy,ten,b", "Arial,clNavy,0,", "Arial,clNavy,99999,", ",clNavy,10,",
                          "Arial,$GG,10,", "Arial,clNavy,1", "Arial,,10,b"}) {
    EXPECT_FALSE(ParseFontSetting(bad)) << bad;
  }
}

TEST(FontSetting, WritesWhatItReads) {
  const FontSetting fonts[] = {
      {"Arial", 0x800000, 10},
      {"Liberation Sans", 0x123456, 14, true, false, true, false},
      {"Arial", 0x808080, 7, false, true, false, true},
      {"Arial", static_cast<std::int32_t>(0xFF00000Fu), 9},  // a system colour
  };
  // System colours have 0xFF in the top byte and must survive a write and a read.
  for (const auto& font : fonts) {
    std::string text = FormatFontSetting(font);
    auto back = ParseFontSetting(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(*back, font) << text;
  }
  EXPECT_EQ(FormatFontSetting({"Arial", 0x800000, 10}), "Arial,clNavy,10,");
  // Colours without a name are written as $ and eight hex digits. Styles are written in the order
  // b, i, u, s, whatever order they were read in.
  EXPECT_EQ(FormatFontSetting({"Arial", 0x123456, 10, true, true, true, true}), "Arial,$00123456,10,bius");
  EXPECT_EQ(FormatFontSetting({"Arial", 0x808080, 7}), "Arial,clGray,7,");
}

TEST(ColourName, EveryBasicNameAndTheSystemColours) {
  struct Case {
    const char* name;
    std::uint32_t value;
  };
  for (const Case& c :
       {Case{"clBlack", 0x000000}, Case{"clMaroon", 0x000080}, Case{"clGreen", 0x008000},
        Case{"clOlive", 0x008080}, Case{"clNavy", 0x800000}, Case{"clPurple", 0x800080},
        Case{"clTeal", 0x808000}, Case{"clGray", 0x808080}, Case{"clSilver", 0xC0C0C0},
        Case{"clRed", 0x0000FF}, Case{"clLime", 0x00FF00}, Case{"clYellow", 0x00FFFF},
        Case{"clBlue", 0xFF0000}, Case{"clFuchsia", 0xFF00FF}, Case{"clAqua", 0xFFFF00},
        Case{"clWhite", 0xFFFFFF}, Case{"clBtnFace", 0xFF00000F}, Case{"clWindowText", 0xFF000008}}) {
    auto colour = ParseColourName(c.name);
    ASSERT_TRUE(colour) << c.name;
    EXPECT_EQ(static_cast<std::uint32_t>(*colour), c.value) << c.name;
    EXPECT_EQ(FormatColourName(*colour), c.name);
  }
  // clLtGray is accepted as a second name for silver, and plain decimal and 0x numbers are also
  // read as colours.
  EXPECT_EQ(ParseColourName("clLtGray"), 0xC0C0C0);
  EXPECT_EQ(ParseColourName("255"), 255);
  EXPECT_EQ(ParseColourName("0xFF"), 255);
  // A system colour resolves to a fixed plain colour, and an unknown index resolves to black. A
  // plain colour is returned unchanged.
  EXPECT_EQ(ResolveSystemColour(static_cast<std::int32_t>(0xFF000008u)), 0);
  EXPECT_EQ(ResolveSystemColour(static_cast<std::int32_t>(0xFF000005u)), 0xFFFFFF);
  EXPECT_EQ(ResolveSystemColour(static_cast<std::int32_t>(0xFF0000EEu)), 0);
  EXPECT_EQ(ResolveSystemColour(0x123456), 0x123456);
}

}  // namespace
}  // namespace plandera
