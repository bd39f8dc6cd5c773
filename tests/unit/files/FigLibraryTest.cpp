/*
 * Tests reading figure libraries and loading them from the user's and shipped folders.
 * ReadFigureLibrary takes the key and name from the first Task 16 record and splits the rest into
 * figures at each further Task 16 header. LoadFigureLibraries scans both folders, unpacks .fgz
 * archives and converts libraries in the older layout. It fills a TMasterFigList in which the
 * first library of a key wins. A scripted prompter records every message shown.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>

#include "core/figures/FigLibraryReader.h"
#include "core/figures/LoadFigures.h"
#include "core/files/OldPlanFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

namespace fs = std::filesystem;
using test::LineRecord;
using test::ScriptedPrompter;
using test::TempDir;

// The library header carries the key in BegPt.X, the value the reader exposes as Second in
// BegPt.Y, and the library name as its text.
TPlnRec LibraryHeader(int32_t key, const std::string& name) {
  TPlnRec rec = BlankRecord();
  rec.Task = 16;
  rec.BegPt = {key, 7};
  rec.Text.txt.SetBytes(name);
  return rec;
}

// A figure header carries its size in EndPt and the layer that every record of the library is
// given.
TPlnRec FigureHeader(const std::string& name, int32_t width, int32_t height, const std::string& layer = "") {
  TPlnRec rec = BlankRecord();
  rec.Task = 16;
  rec.EndPt = {width, height};
  rec.Layer.Lname.SetBytes(layer);
  rec.Text.txt.SetBytes(name);
  return rec;
}

// A Task 14 record with a first point of {1, 0}, which the reader drops when it is found inside a
// library.
TPlnRec Nested() {
  TPlnRec rec = LineRecord(0, 0, 0, 0);
  rec.Task = 14;
  rec.Points.pts[0] = {1, 0};
  return rec;
}

std::vector<uint8_t> Bytes(const std::vector<TPlnRec>& records) {
  std::vector<uint8_t> bytes;
  for (const TPlnRec& rec : records) {
    const TRecordBytes b = ToBytes(rec);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  return bytes;
}

// A library of one key whose figure i ("Fig i") holds i + 1 lines.
std::vector<TPlnRec> Library(int32_t key, int figures) {
  std::vector<TPlnRec> records{LibraryHeader(key, "Lib " + std::to_string(key))};
  for (int i = 0; i < figures; ++i) {
    records.push_back(FigureHeader("Fig " + std::to_string(i), 100 + i, 50 + i, "Furniture"));
    for (int j = 0; j <= i % 3; ++j) {
      records.push_back(LineRecord(j, 0, 100, 50, "Other"));
    }
  }
  return records;
}

struct ReadCase {
  std::string what;
  std::vector<uint8_t> bytes;
  std::vector<int> counts;  // records per figure, figure 0 first; figures beyond are empty
  std::string heading;      // the one message shown, if any
  bool loads = true;
};

TEST(FigLibraryReaderTest, ReadsFiguresAndStopsWhereTheFileSays) {
  // The final empty header ends Sink and is counted inside it, giving Sink three records.
  std::vector<TPlnRec> terminated = {LibraryHeader(4, "Bath"), FigureHeader("Tub", 960, 1920, "Bath"),
                                     LineRecord(0, 0, 1, 1),   FigureHeader("Sink", 640, 640),
                                     LineRecord(0, 0, 2, 2),   LineRecord(0, 0, 3, 3),
                                     FigureHeader("", 0, 0)};
  // The last header is followed by 100 bytes, fewer than a record. Tub keeps its one line, Sink
  // stays empty, and "Can't read" is shown.
  std::vector<uint8_t> cut = Bytes({LibraryHeader(4, "Bath"), FigureHeader("Tub", 960, 1920, "Bath"),
                                    LineRecord(0, 0, 1, 1), FigureHeader("Sink", 640, 640)});
  cut.resize(cut.size() + 100, 0xAB);
  std::vector<TPlnRec> nested = {LibraryHeader(4, "Bath"), FigureHeader("Tub", 960, 1920, "Bath"), Nested(),
                                 LineRecord(0, 0, 1, 1), Nested()};
  std::vector<TPlnRec> emptyBetween = {LibraryHeader(4, "Bath"), FigureHeader("A", 1, 1),
                                       LineRecord(0, 0, 1, 1),   FigureHeader("B", 1, 1),
                                       FigureHeader("C", 1, 1),  LineRecord(0, 0, 1, 1)};
  // Of 30 figures in the file only the first 24 are read, with counts cycling like Library's.
  std::vector<int> twentyFour;
  for (int i = 0; i < 24; ++i) {
    twentyFour.push_back(i % 3 + 1);
  }
  const std::vector<ReadCase> cases = {
      {"a last Task 16 ends the last figure and stays in it", Bytes(terminated), {1, 3}, ""},
      {"a 25th figure header stops reading", Bytes(Library(4, 30)), twentyFour, ""},
      {"a record cut short keeps what came before", cut, {1, 0}, "Can't read"},
      {"figure elements inside a library are dropped", Bytes(nested), {1}, ""},
      {"two headers in a row leave an empty figure", Bytes(emptyBetween), {1, 0, 1}, ""},
      {"only the library header", Bytes({LibraryHeader(4, "Bath")}), {}, ""},
      {"shorter than one record", std::vector<uint8_t>(200, 1), {}, "Invalid figure file", false},
      {"nothing at all", {}, {}, "Invalid figure file", false},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter prompter;
    std::unique_ptr<TFigLibrary> library = ReadFigureLibrary(c.bytes, "/f/Bath.fg", prompter);
    // Only the two inputs shorter than one record give no library; the cut file loads despite its
    // message.
    ASSERT_EQ(library != nullptr, c.loads);
    if (c.heading.empty()) {
      EXPECT_TRUE(prompter.shown().empty());
    } else {
      ASSERT_EQ(prompter.shown().size(), 1u);
      EXPECT_EQ(prompter.last().heading, c.heading);
      EXPECT_EQ(prompter.last().text,
                c.heading == "Can't read" ? "Unable to read /f/Bath.fg" : "Not a valid Figure File");
    }
    if (!library) {
      continue;
    }
    EXPECT_EQ(library->Key, 4);
    // Every figure slot past the listed counts must be empty.
    for (size_t i = 0; i < library->Figs.size(); ++i) {
      EXPECT_EQ(library->Figs[i].Count(), i < c.counts.size() ? c.counts[i] : 0) << "figure " << i;
    }
  }
}

TEST(FigLibraryReaderTest, HeadersGiveNamesSizesAndTheLayerOfEveryRecord) {
  ScriptedPrompter prompter;
  std::vector<uint8_t> bytes = Bytes(Library(1, 30));
  std::unique_ptr<TFigLibrary> library = ReadFigureLibrary(bytes, "lib.fg", prompter);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Name, "Lib 1");
  EXPECT_EQ(library->Second, 7);
  // The library's layer comes from the figure headers, and each record carries it in place of its
  // own "Other".
  EXPECT_EQ(library->LayerName, "Furniture");
  EXPECT_EQ(library->Figs[23].Name, "Fig 23");
  EXPECT_EQ(library->Figs[23].Width, 123);
  EXPECT_EQ(library->Figs[23].Height, 73);
  for (const TFig& fig : library->Figs) {
    for (const TPlnRec& rec : fig.Records) {
      EXPECT_EQ(rec.Layer.Lname.Bytes(), "Furniture");
    }
  }
  // A layer name longer than a record holds is cut.
  std::vector<TPlnRec> records = {LibraryHeader(2, "K"), FigureHeader("A", 1, 1, "Kitchen appliances"),
                                  LineRecord(0, 0, 1, 1)};
  bytes = Bytes(records);
  // The layer field holds ten bytes, so "Kitchen appliances" comes back as "Kitchen ap".
  bytes[kRecordSize + 37] = 200;  // a damaged length byte reads as the capacity
  library = ReadFigureLibrary(bytes, "lib.fg", prompter);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->Figs[0].Records[0].Layer.Lname.Bytes(), "Kitchen ap");
}

TEST(FigLibraryReaderTest, OlderLayoutIsKnownBySignatureNotBySizeAlone) {
  // A current library of 196 records is 196 × 323 bytes, a multiple of 196.
  std::vector<TPlnRec> records = {LibraryHeader(3, "Cabinets"), FigureHeader("Base", 960, 768)};
  while (records.size() < 196) {
    records.push_back(LineRecord(0, 0, 10, 10));
  }
  const std::vector<uint8_t> current = Bytes(records);
  // The size alone would pass as the older layout, so IsOlderFigureLayout must also check the
  // content.
  ASSERT_EQ(current.size() % kOldRecordSize, 0u);
  EXPECT_FALSE(IsOlderFigureLayout(current));
  std::vector<uint8_t> older(2 * kOldRecordSize, 0);
  // Two older records with Task 16 and a key at byte 4 are detected. One extra byte or a key byte
  // of 100 each turns detection off.
  older[0] = 16;
  older[4] = 3;  // the key at the older offset
  EXPECT_TRUE(IsOlderFigureLayout(older));
  older.push_back(0);
  EXPECT_FALSE(IsOlderFigureLayout(older));
  older.pop_back();
  older[4] = 100;  // not a key
  EXPECT_FALSE(IsOlderFigureLayout(older));
}

// ---- loading from folders ----

using OldRecord = std::array<uint8_t, kOldRecordSize>;

// One older record: task in byte 0, x and y at bytes 4 and 8, and text as a length byte at 92
// followed by its bytes.
OldRecord OldRecordOf(uint8_t task, int32_t x, int32_t y, const std::string& text) {
  OldRecord rec{};
  rec[0] = task;
  std::memcpy(rec.data() + 4, &x, 4);
  std::memcpy(rec.data() + 8, &y, 4);
  rec[92] = static_cast<uint8_t>(text.size());
  std::memcpy(rec.data() + 93, text.data(), text.size());
  return rec;
}

// An older library of `key` with one figure, "Old Tub", holding one line that starts at (5, 5).
std::vector<uint8_t> OlderLibraryBytes(int32_t key) {
  std::vector<uint8_t> bytes;
  for (const OldRecord& rec :
       {OldRecordOf(16, key, 0, "Old Bath"), OldRecordOf(16, 0, 0, "Old Tub"), OldRecordOf(0, 5, 5, "")}) {
    bytes.insert(bytes.end(), rec.begin(), rec.end());
  }
  return bytes;
}

void WriteZip(const fs::path& path,
              const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
  int error = 0;
  // ZIP_TRUNCATE replaces an archive left by an earlier case. zip_source_buffer does not copy the
  // bytes, so `entries` must live until zip_close.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is not defined, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

class LoadFiguresTest : public ::testing::Test {
 protected:
  LoadFiguresTest() {
    fs::create_directories(folders.User);
    fs::create_directories(folders.Shipped);
  }
  std::vector<int32_t> Keys() const {
    std::vector<int32_t> keys;
    for (int i = 0; i < list.Count(); ++i) {
      keys.push_back(list.Library(i).Key);
    }
    return keys;
  }

  TempDir dir;
  TFigureFolders folders{dir / "user", dir / "shipped"};
  ScriptedPrompter prompter;
  TMasterFigList list;
};

TEST_F(LoadFiguresTest, UsersLibrariesComeFirstAndTheFirstOfAKeyWins) {
  test::WriteFileBytes(folders.Shipped / "a.fg", Bytes(Library(1, 2)));
  test::WriteFileBytes(folders.Shipped / "b.FG", Bytes(Library(2, 2)));
  std::vector<TPlnRec> mine = Library(1, 3);
  mine[1].Text.txt.SetBytes("My Bed");
  test::WriteFileBytes(folders.User / "z.fg", Bytes(mine));
  std::vector<std::string> warnings;
  bool recentRead = false;
  // The first seam collects status texts and the second sets recentRead when it is called.
  TFigureLoadSeams seams{[&](const std::string& text) { warnings.push_back(text); },
                         [&] { recentRead = true; }};
  ASSERT_TRUE(LoadFigureLibraries(list, folders, prompter, seams));
  EXPECT_TRUE(list.Loaded);
  EXPECT_TRUE(prompter.shown().empty());
  // Key 1 is in both folders. The user's z.fg wins, which shows as "My Bed", and the shipped a.fg
  // is left out.
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(list.FigureName(1, 0), "My Bed");
  EXPECT_EQ(list.FigureName(1, 2), "Fig 2");
  // An unknown key, an index past the figures, or a negative index gives an empty name or no size
  // instead of failing.
  EXPECT_EQ(list.FigureName(3, 0), "");
  EXPECT_EQ(list.FigureName(1, 24), "");
  ASSERT_TRUE(list.FigureSize(2, 1));
  EXPECT_EQ(list.FigureSize(2, 1)->Width, 101);
  EXPECT_FALSE(list.FigureSize(2, -1));
  EXPECT_EQ(list.FindLibrary(2), 1);
  EXPECT_EQ(list.FindLibrary(25), -1);
  EXPECT_EQ(warnings, (std::vector<std::string>{"Loading Figures...", ""}));
  EXPECT_TRUE(recentRead);
}

TEST_F(LoadFiguresTest, NoLibrariesOrNoneLoadingLeavesTheFlagOff) {
  EXPECT_FALSE(LoadFigureLibraries(list, folders, prompter));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "No Figures");
  EXPECT_EQ(prompter.last().text, "no figure files (extension: .fg found");
  EXPECT_FALSE(list.Loaded);

  prompter.Clear();
  // Three bytes are shorter than a record, so this library is invalid and nothing loads.
  test::WriteFileBytes(folders.User / "bad.fg", {1, 2, 3});
  EXPECT_FALSE(LoadFigureLibraries(list, folders, prompter));
  EXPECT_FALSE(list.Loaded);
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Invalid figure file");

  // A broken library of the user's does not keep the sound ones out.
  prompter.Clear();
  test::WriteFileBytes(folders.Shipped / "good.fg", Bytes(Library(6, 1)));
  EXPECT_TRUE(LoadFigureLibraries(list, folders, prompter));
  EXPECT_EQ(Keys(), (std::vector<int32_t>{6}));
  // The broken user library still shows its one message while the shipped good.fg loads.
  EXPECT_EQ(prompter.shown().size(), 1u);
}

TEST_F(LoadFiguresTest, ArchivesUnpackIntoTheUsersFolderOnlyWhenNoLibraryOfTheirNameExists) {
  // The user's archive: unpacked, loaded, deleted.
  WriteZip(folders.User / "Bath.fgz", {{"readme.txt", {1}}, {"BATH.fg", Bytes(Library(4, 2))}});
  // A shipped archive: unpacked into the user's folder, kept.
  WriteZip(folders.Shipped / "kitchen.FGZ", {{"kitchen.fg", Bytes(Library(2, 2))}});
  // A shipped archive beside its own library: not opened.
  test::WriteFileBytes(folders.Shipped / "yard.fg", Bytes(Library(6, 1)));
  WriteZip(folders.Shipped / "Yard.fgz", {{"Yard.fg", Bytes(Library(7, 1))}});
  // A user's leftover archive beside its loaded library goes.
  test::WriteFileBytes(folders.User / "office.fg", Bytes(Library(8, 1)));
  WriteZip(folders.User / "office.fgz", {{"office.fg", Bytes(Library(9, 1))}});
  ASSERT_TRUE(LoadFigureLibraries(list, folders, prompter));
  EXPECT_TRUE(prompter.shown().empty());
  // On the first run the user's libraries (4 unpacked, then 8) come before those taken from the
  // shipped folder (2 unpacked, then 6). Keys 7 and 9 in the skipped archives never load.
  EXPECT_EQ(Keys(), (std::vector<int32_t>{4, 8, 2, 6}));
  EXPECT_EQ(Names(folders.User), (std::vector<std::string>{"Bath.fg", "kitchen.fg", "office.fg"}));
  EXPECT_EQ(Names(folders.Shipped), (std::vector<std::string>{"Yard.fgz", "kitchen.FGZ", "yard.fg"}));
  // The next run reads the unpacked library and leaves the shipped archive alone.
  ASSERT_TRUE(LoadFigureLibraries(list, folders, prompter));
  // On the second run kitchen.fg is an ordinary user file, so key 2 now comes between 4 and 8 in
  // file-name order.
  EXPECT_EQ(Keys(), (std::vector<int32_t>{4, 2, 8, 6}));
  EXPECT_EQ(Names(folders.User), (std::vector<std::string>{"Bath.fg", "kitchen.fg", "office.fg"}));
}

TEST_F(LoadFiguresTest, RefusedArchivesAreLeftOutAndWriteNothing) {
  // One record past the largest library accepted, so the entry is refused by its unpacked size
  // even though the archive is small.
  std::vector<uint8_t> big(kMaxFigureLibraryBytes + kRecordSize, 0);  // deflates to some 50 kB
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
  };
  const std::vector<Case> cases = {
      {"escape", {{"../escape.fg", Bytes(Library(1, 1))}, {"x/../../escape.fg", Bytes(Library(1, 1))}}},
      {"other", {{"another.fg", Bytes(Library(1, 1))}}},
      {"bomb", {{"bomb.fg", big}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folders.User);
    fs::create_directories(folders.User);
    prompter.Clear();
    const fs::path archive = folders.User / (c.name + ".fgz");
    WriteZip(archive, c.entries);
    EXPECT_FALSE(LoadFigureLibraries(list, folders, prompter));
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.last().heading, "Can't extract");
    EXPECT_EQ(prompter.last().text, "Unable to extract" + archive.string());
    // After each refusal the user's folder holds only the archive, and nothing was written beside
    // either folder.
    EXPECT_EQ(Names(folders.User), (std::vector<std::string>{c.name + ".fgz"}));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"shipped", "user"}));
  }
  prompter.Clear();
  // A zip signature followed by too few bytes to be an archive is also reported as "Can't
  // extract".
  test::WriteFileBytes(folders.User / "junk.fgz", {'P', 'K', 3, 4, 0, 0});
  EXPECT_FALSE(LoadFigureLibraries(list, folders, prompter));
  EXPECT_EQ(prompter.last().heading, "Can't extract");
}

TEST_F(LoadFiguresTest, OlderLibrariesConvertInPlaceWhenTheUsersAndInMemoryWhenShipped) {
  test::WriteFileBytes(folders.User / "bath.fg", OlderLibraryBytes(4));
  test::WriteFileBytes(folders.Shipped / "euro.fg", OlderLibraryBytes(5));
  ASSERT_TRUE(LoadFigureLibraries(list, folders, prompter));
  EXPECT_TRUE(prompter.shown().empty());
  EXPECT_EQ(Keys(), (std::vector<int32_t>{4, 5}));
  for (int32_t key : {4, 5}) {
    const TFig* fig = list.Figure(key, 0);
    ASSERT_NE(fig, nullptr);
    EXPECT_EQ(fig->Name, "Old Tub");
    ASSERT_EQ(fig->Count(), 1);
    EXPECT_EQ(fig->Records[0].BegPt.X, 5);
  }
  // The user's older library is rewritten in place as three current records, with the original
  // kept as bath.bk. The shipped one stays byte for byte and is converted only in memory.
  EXPECT_EQ(Names(folders.User), (std::vector<std::string>{"bath.bk", "bath.fg"}));
  EXPECT_EQ(fs::file_size(folders.User / "bath.fg"), 3u * kRecordSize);
  EXPECT_EQ(test::ReadFileBytes(folders.Shipped / "euro.fg"), OlderLibraryBytes(5));
}

}  // namespace
}  // namespace plandera
