/*
 * Tests SettingsFile, which reads the settings file into a TSettings and writes it back one
 * SettingsGroup at a time, driven by the key table from AllSettingKeys. ReadAll is the start-up
 * read and skips the paper margin, metes-and-bounds and drawing font sections, which only
 * ReadGroup loads. WriteGroup rewrites just its own group's keys and keeps every other line,
 * unknown sections included. A bad value falls back for that key alone, and a failed write leaves
 * the file untouched.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestFiles.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsKeys.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

TSettings BuiltIn(const test::TempDir& dir) {
  // The first path is where the Data folder goes, the second holds BitmapImages, and the name
  // becomes the user name, as the fresh-start test shows.
  return MakeBuiltInSettings({dir.path(), dir / "program", "Pat Smith"});
}

// A value other than the current one that the key accepts.
void ChangeKey(const SettingKey& key, TSettings& settings) {
  switch (key.Type) {
    case KeyType::Bool:
      key.BoolRef(settings) = !key.BoolRef(settings);
      break;
    case KeyType::Int: {
      int& value = key.IntRef(settings);
      if (key.Validate != nullptr) {
        // A drawing cursor at its built-in value becomes -2 and a -2 becomes -4; any other
        // validated key becomes 15, or 17 when it is already 15. The validation test shows these
        // values are accepted.
        value = value == 15 ? 17 : (value == -2 ? -4 : (std::string(key.Key) == "Drawing Cursor" ? -2 : 15));
      } else if (!key.Allowed.empty()) {
        // The last allowed value, or the first one when the last is already set, so the value
        // changes whenever the two ends of the list differ.
        value = key.Allowed.back() != value ? key.Allowed.back() : key.Allowed.front();
      } else {
        value = value != key.Max ? key.Max : key.Min;
      }
      break;
    }
    case KeyType::String:
      key.StringRef(settings) = std::string("changed ") + key.Key;
      break;
    case KeyType::Font:
      // The round-trip test expects this written as the name, then $00123456, then 11, then the
      // style letters bu.
      key.FontRef(settings) = {"Verdana", 0x123456, 11, true, false, true, false};
      break;
  }
}

// Takes a copy, so the caller's settings stay as they were.
TSettings EveryKeyChanged(TSettings settings) {
  for (const auto& key : AllSettingKeys()) {
    ChangeKey(key, settings);
  }
  return settings;
}

void WriteEveryGroup(const SettingsFile& file, const TSettings& settings) {
  // A set, so each group is written once however many keys it has; an ASSERT failure here ends
  // only this helper, not the test.
  std::set<SettingsGroup> groups;
  for (const auto& key : AllSettingKeys()) {
    groups.insert(key.Group);
  }
  for (SettingsGroup group : groups) {
    ASSERT_TRUE(file.WriteGroup(settings, group));
  }
}

// Reads everything the program reads: the start-up keys and the groups read on demand.
void ReadEverything(const SettingsFile& file, TSettings& settings) {
  file.ReadAll(settings);
  file.ReadGroup(settings, SettingsGroup::PaperMargins);
  file.ReadGroup(settings, SettingsGroup::MetesBounds);
  // Without these three reads, their groups would keep the caller's values and the round trip
  // would not match.
  file.ReadGroup(settings, SettingsGroup::DrawingFont);
}

TEST(SettingsKeys, EveryKeyHasItsOwnSetting) {
  TSettings settings;
  std::set<const void*> addresses;
  std::set<std::string> names;
  for (const auto& key : AllSettingKeys()) {
    // The chain takes the first reference the key has and falls back to FontRef.
    const void* address = key.BoolRef     ? static_cast<const void*>(&key.BoolRef(settings))
                          : key.IntRef    ? static_cast<const void*>(&key.IntRef(settings))
                          : key.StringRef ? static_cast<const void*>(&key.StringRef(settings))
                                          : static_cast<const void*>(&key.FontRef(settings));
    // Two keys bound to the same member, or the same section and name pair used twice, would fail
    // here.
    EXPECT_TRUE(addresses.insert(address).second) << key.Key;
    EXPECT_TRUE(names.insert(std::string(key.Section) + "/" + key.Key).second) << key.Key;
    // Only ints checked by range or allowed list are tested here; keys with their own validator
    // are left to the validation test.
    if (key.Type == KeyType::Int && key.Validate == nullptr) {
      EXPECT_TRUE(key.Accepts(key.IntRef(settings))) << "default out of range: " << key.Key;
    }
  }
  EXPECT_EQ(names.size(), 124u);  // 118, "Mark Element Points" and the five of [PRINTER PROFILE]
}

TEST(SettingsFile, AFreshStartKeepsTheBuiltInDefaults) {
  test::TempDir dir;
  SettingsFile file(SettingsFile::PathFor(dir.path(), "plandera"));
  EXPECT_EQ(file.path(), dir / "plandera.ini");
  TSettings settings = BuiltIn(dir);
  // With no file at all, the read changes nothing and creates nothing.
  file.ReadAll(settings);
  EXPECT_EQ(settings, BuiltIn(dir));
  EXPECT_EQ(settings.General.LoadOnStartup, 3);
  EXPECT_EQ(settings.DrawingCursor, kCursorCrossPointer);
  EXPECT_TRUE(settings.General.TopToolBarVisible);
  EXPECT_TRUE(settings.General.PromptBarVisible);
  EXPECT_EQ(settings.Drawing.DefaultDrawingTool, kToolNone);
  EXPECT_EQ(settings.Windows.OutlineColor, 32768);
  EXPECT_EQ(settings.Directories.OpenFile, (dir / "Data").string() + "/");
  EXPECT_EQ(settings.Directories.BitmapFile, (dir / "program" / "BitmapImages").string() + "/");
  EXPECT_EQ(settings.General.UserName, "Pat Smith");
  EXPECT_EQ(settings.General.SupportContact, "Support: support@plandera.example");
  // The built-in font is written with a named colour and an empty style field after the last
  // comma.
  EXPECT_EQ(FormatFontSetting(settings.DrawingFont), "Arial,clNavy,10,");
  EXPECT_FALSE(std::filesystem::exists(file.path()));
}

TEST(SettingsFile, EveryKeyIsWrittenAndReadBack) {
  test::TempDir dir;
  SettingsFile file(dir / "plandera.ini");
  TSettings changed = EveryKeyChanged(BuiltIn(dir));
  WriteEveryGroup(file, changed);
  TSettings read = BuiltIn(dir);
  ReadEverything(file, read);
  EXPECT_EQ(read, changed);

  std::string text = test::ReadText(file.path());
  // Key names are matched as written, spelling included.
  for (const char* line :
       {"[GENERAL PREFERENCES]\n",
        "\nPreferred Speed =", "\nWindow Fill Patern=", "\nLog Unamed Files=", "[METES_BOUNDS]\n",
        "[DRAWING FONT]\nDrawing Font=Verdana,$00123456,11,bu\n", "[CURSORS]\nDrawing Cursor=-2\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST(SettingsFile, TheStartUpReadLeavesTheOnDemandSectionsAlone) {
  test::TempDir dir;
  test::WriteText(dir / "p.ini",
                  "[PAPER MARGINS]\nLeft=75\n[METES_BOUNDS]\nShow Text=0\n[DRAWING FONT]\nDrawing "
                  "Font=Verdana,clRed,12,b\n");
  SettingsFile file(dir / "p.ini");
  TSettings settings = BuiltIn(dir);
  file.ReadAll(settings);
  EXPECT_EQ(settings, BuiltIn(dir));
  file.ReadGroup(settings, SettingsGroup::DrawingFont);
  // clRed reads as 0x0000FF, and the trailing b sets the first style flag.
  EXPECT_EQ(settings.DrawingFont, (FontSetting{"Verdana", 0x0000FF, 12, true}));
  file.ReadGroup(settings, SettingsGroup::PaperMargins);
  EXPECT_EQ(settings.PaperMargins.Left, 75);
  EXPECT_EQ(settings.PaperMargins.Top, 50);  // missing: the caller's value stays
}

TEST(SettingsFile, DefaultToolAndCursorAreValidated) {
  struct Case {
    const char* tool;
    int expectedTool;
    const char* cursor;
    int expectedCursor;
  };
  // Tool numbers the check rejects, 5 and -1, become 0, while text that is not a number or
  // overflows an int becomes 16. The cursor turns every rejected value, the empty one included,
  // into 41, while -2, -3, -4 and 41 pass.
  for (const Case& c : {Case{"5", 0, "1", 41}, Case{"16", 16, "-3", -3}, Case{"15", 15, "-2", -2},
                        Case{"17", 17, "-4", -4}, Case{"0", 0, "41", 41}, Case{"-1", 0, "7", 41},
                        Case{"abc", 16, "abc", 41}, Case{"99999999999", 16, "", 41}}) {
    test::TempDir dir;
    test::WriteText(dir / "v.ini", std::string("[DRAWING OPTIONS]\nDefault Drawing Tool=") + c.tool +
                                       "\n[CURSORS]\nDrawing Cursor=" + c.cursor + "\n");
    TSettings settings = BuiltIn(dir);
    SettingsFile(dir / "v.ini").ReadAll(settings);
    EXPECT_EQ(settings.Drawing.DefaultDrawingTool, c.expectedTool) << c.tool;
    EXPECT_EQ(settings.DrawingCursor, c.expectedCursor) << c.cursor;
  }
}

TEST(SettingsFile, AWriteGroupChangesOnlyItsOwnKeys) {
  test::TempDir dir;
  SettingsFile file(dir / "g.ini");
  TSettings original = BuiltIn(dir);
  WriteEveryGroup(file, original);
  // A section that no key knows must survive every later WriteGroup.
  test::WriteText(dir / "g.ini", test::ReadText(dir / "g.ini") + "[SOMEONE ELSE]\nTheir Key=theirs\n");

  TSettings changed = EveryKeyChanged(original);
  // Each group is written in turn, and its expected result adds only that group's keys, so a write
  // that touched another group's keys would show as a mismatch.
  for (SettingsGroup group : {SettingsGroup::Walls, SettingsGroup::Rotation, SettingsGroup::General,
                              SettingsGroup::Doors, SettingsGroup::PreferredSpeed}) {
    ASSERT_TRUE(file.WriteGroup(changed, group));
    TSettings expected = original;
    CopyGroup(changed, expected, group);
    TSettings read = BuiltIn(dir);
    ReadEverything(file, read);
    EXPECT_EQ(read, expected) << static_cast<int>(group);
    original = expected;
  }
  // Both fields live in General, yet one group in the loop wrote ClockwiseRotation and none wrote
  // UsePrinterManager, so groups do not follow the struct layout.
  EXPECT_EQ(original.General.ClockwiseRotation, changed.General.ClockwiseRotation);
  EXPECT_NE(original.General.UsePrinterManager, changed.General.UsePrinterManager);
  EXPECT_NE(test::ReadText(dir / "g.ini").find("[SOMEONE ELSE]\nTheir Key=theirs\n"), std::string::npos);
}

TEST(SettingsFile, BadValuesFallBackKeyByKey) {
  test::TempDir dir;
  std::string longName(300, 'x');
  // Non-numeric and out-of-range values fall back key by key, while 24, 255, 4 and the
  // 300-character name are kept. A Drawing Font line with only two fields is rejected as a whole.
  std::string text =
      "[WALL SETTINGS]\r\nThickness=abc\r\nStyle=9\r\nFrame Spacing=24\r\nFill Color=255\r\n"
      "[PRINTING]\r\nText Size Factor=80\r\nPrint Line Boldness=4\r\n"
      "[GENERAL PREFERENCES]\r\nLoad on Startup=7\r\nUse Cross Hairs=abc\r\nRulers=0\r\n"
      "Clockwise Rotation=-1\r\nPrompt on Shutdown=2\r\nLast Plan Name=" +
      longName +
      "\r\n"
      "[DRAWING FONT]\r\nDrawing Font=Verdana,clRed\r\n"
      "[LAYERS]\r\nMake New Layers Active=3\r\n"
      "[WINDOW SETTINGS]\r\nWindow Thickness=0\r\nWindow Color=-5\r\n";
  for (const std::string& lineEnd : {std::string("\r\n"), std::string("\n")}) {
    std::string body = text;
    if (lineEnd == "\n") {
      // The same text with bare newlines must read the same way.
      std::erase(body, '\r');
    }
    test::WriteText(dir / "bad.ini", body);
    SettingsFile file(dir / "bad.ini");
    TSettings settings = BuiltIn(dir);
    file.ReadAll(settings);
    file.ReadGroup(settings, SettingsGroup::DrawingFont);
    EXPECT_EQ(settings.Walls.Thickness, 6);
    EXPECT_EQ(settings.Walls.Style, 4);
    EXPECT_EQ(settings.Walls.FrameSpacing, 24);
    EXPECT_EQ(settings.Windows.Color, 0xFFFF00);
    EXPECT_EQ(settings.Walls.FillColor, 255);
    EXPECT_EQ(settings.Printing.TextSizeFactor, 100);
    EXPECT_EQ(settings.Printing.PrintLineBoldness, 4);
    EXPECT_EQ(settings.General.LoadOnStartup, 3);
    EXPECT_TRUE(settings.General.UseCrossHairs);
    EXPECT_TRUE(settings.General.ClockwiseRotation);
    EXPECT_TRUE(settings.General.PromptOnShutdown);
    EXPECT_EQ(settings.General.LastPlanName, longName);
    EXPECT_EQ(settings.DrawingFont, FontSetting{});
    EXPECT_EQ(settings.Layers.MakeNewLayersActive, 0);
    EXPECT_EQ(settings.Windows.Thickness, 2);
    EXPECT_TRUE(settings.View.Rulers);  // "Rulers" under the wrong section is not the view key
  }
}

TEST(SettingsFile, AWallThicknessBelowOneSettingUnitGivesTheDefault) {
  test::TempDir dir;
  // 0 and -6 are below one setting unit, and 101 is rejected as well; each gives 6.
  for (const char* value : {"0", "-6", "101"}) {
    test::WriteText(dir / "walls.ini", std::string("[WALL SETTINGS]\nThickness=") + value + "\n");
    SettingsFile file(dir / "walls.ini");
    TSettings settings = BuiltIn(dir);  // read at start-up over the built-in 6
    file.ReadAll(settings);
    EXPECT_EQ(settings.Walls.Thickness, 6) << value;
  }
}

TEST(SettingsFile, AnEmptyOrGarbageFileGivesTheDefaults) {
  test::TempDir dir;
  for (const std::string& body :
       {std::string(), std::string("\0\0\xFF\xFE garbage [[[ ===\n=\n[", 24), std::string("Thickness=3\n")}) {
    test::WriteText(dir / "e.ini", body);
    TSettings settings = BuiltIn(dir);
    SettingsFile(dir / "e.ini").ReadAll(settings);
    EXPECT_EQ(settings, BuiltIn(dir));
  }
}

TEST(SettingsFile, AReadOnlyFileIsMadeWritableAndKept) {
  test::TempDir dir;
  SettingsFile file(dir / "r.ini");
  test::WriteText(file.path(), "[WALL SETTINGS]\nThickness=8\n[OTHER]\nA=1\n");
  std::filesystem::permissions(file.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  // Restores owner write, so the group write below can replace the file.
  file.ClearReadOnly();
  auto perms = std::filesystem::status(file.path()).permissions();
  EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
  TSettings settings = BuiltIn(dir);
  file.ReadAll(settings);
  EXPECT_EQ(settings.Walls.Thickness, 8);
  settings.View.Rulers = false;
  // Rewriting the view group keeps the wall key and the unknown section, and writes false as
  // Rulers=0.
  ASSERT_TRUE(file.WriteGroup(settings, SettingsGroup::ViewBars));
  std::string text = test::ReadText(file.path());
  EXPECT_NE(text.find("Thickness=8"), std::string::npos);
  EXPECT_NE(text.find("[OTHER]\nA=1\n"), std::string::npos);
  EXPECT_NE(text.find("Rulers=0"), std::string::npos);
}

TEST(SettingsFile, AFailedWriteKeepsTheFile) {
  test::TempDir dir;
  SettingsFile file(dir / "f.ini");
  test::WriteText(file.path(), "[WALL SETTINGS]\nThickness=8\n");
  // A directory at the file's name plus .tmp makes the write fail, and the original text must
  // survive unchanged.
  std::filesystem::create_directory(dir / "f.ini.tmp");
  TSettings settings = BuiltIn(dir);
  EXPECT_FALSE(file.WriteGroup(settings, SettingsGroup::Walls));
  EXPECT_EQ(test::ReadText(file.path()), "[WALL SETTINGS]\nThickness=8\n");
  // A folder that does not exist cannot take the file either.
  EXPECT_FALSE(SettingsFile(dir / "missing" / "x.ini").WriteGroup(settings, SettingsGroup::Walls));
}

TEST(SettingsFile, WindowPlacementsLiveInTheirOwnSection) {
  test::TempDir dir;
  SettingsFile file(dir / "w.ini");
  TSettings settings = BuiltIn(dir);
  ASSERT_TRUE(file.WriteGroup(settings, SettingsGroup::Walls));
  // Gives an empty result for a form that was never written.
  EXPECT_FALSE(file.ReadPlacement("TMainForm"));
  ASSERT_TRUE(file.WritePlacement("TMainForm", "AdnQywADAAAAAAA+AAAAKw=="));
  ASSERT_TRUE(file.WritePlacement("TPrefForm", "AQID"));
  EXPECT_EQ(file.ReadPlacement("TMainForm"), "AdnQywADAAAAAAA+AAAAKw==");
  EXPECT_EQ(file.ReadPlacement("TPrefForm"), "AQID");
  std::string text = test::ReadText(file.path());
  // Each placement string is stored as written, keyed by form name, in write order under one
  // section beside the group written earlier.
  EXPECT_NE(text.find("[PLACEMENT]\nTMainForm=AdnQywADAAAAAAA+AAAAKw==\nTPrefForm=AQID\n"),
            std::string::npos);
  EXPECT_NE(text.find("[WALL SETTINGS]"), std::string::npos);
}

}  // namespace
}  // namespace plandera
