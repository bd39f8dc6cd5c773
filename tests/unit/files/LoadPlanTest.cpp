/*
 * Tests LoadPlan and the file-kind check that decides how a file is read: its first bytes send it
 * to the direct reader, to a converter or to an invalid-file message. Each test writes bytes into
 * the fixture's temporary folder, loads them into the fixture's TRecs and then checks the plan's
 * elements, layer table and drawing area together with the messages the ScriptedPrompter recorded.
 * A failure either shows one message and returns false, or throws. The tests also check what each
 * failure leaves of the plan that was already there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "core/files/LoadPlan.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/PlanFileKind.h"
#include "core/model/RecBlock.h"
#include "core/model/Windows1252.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::LineRecord;
using test::ScriptedPrompter;
using test::TempDir;
using test::TextRecord;

// Each test gets a fresh temporary folder, a prompter that records every message instead of
// showing it, and an empty plan that the loads fill.
class LoadPlanTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompter prompter;
  TRecs plan;

  // Writes the bytes under name inside the temporary folder and returns the full path; the loops
  // below reuse one name for every case.
  std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto path = dir / name;
    test::WriteFileBytes(path, bytes);
    return path;
  }
};

// Each recognised kind is given twelve bytes. Eleven bytes of the current signature, only the four
// bytes of a zip start, and a PK start followed by other bytes all come out Unknown.
TEST(PlanFileKindTest, KindsByTheirFirstBytes) {
  std::vector<uint8_t> current(kPlanSignature.begin(), kPlanSignature.end());
  // kOldPlanSignature is a plain array, so twelve of its bytes are copied by pointer.
  std::vector<uint8_t> old(kOldPlanSignature, kOldPlanSignature + 12);
  std::vector<uint8_t> zip = {'P', 'K', 3, 4, 0x14, 0, 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> otherPk = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> shortCurrent(current.begin(), current.begin() + 11);
  struct Case {
    std::vector<uint8_t> bytes;
    PlanFileKind kind;
  } cases[] = {
      {current, PlanFileKind::Current},
      {old, PlanFileKind::Old196},
      {zip, PlanFileKind::Zip},
      {otherPk, PlanFileKind::Unknown},
      {shortCurrent, PlanFileKind::Unknown},
      {{}, PlanFileKind::Unknown},
      {{'P', 'K', 3, 4}, PlanFileKind::Unknown},
  };
  for (const Case& c : cases) {
    // HexBytes prints the case's bytes, so a failing case names itself.
    EXPECT_EQ(KindOfBytes(c.bytes), c.kind) << HexBytes(c.bytes);
  }
  // HexBytes writes each byte as two capital hex digits and separates them with spaces.
  EXPECT_EQ(HexBytes(current), "10 40 42 0F 00 80 84 1E 00 01 00 00");
  // A path that does not exist is classed as Current, not Unknown; the failure test below expects
  // File not found for such a path.
  EXPECT_EQ(KindOfFile("/nonexistent/plan.pln"), PlanFileKind::Current);
}

TEST_F(LoadPlanTest, ElementsLayersAndDrawingAreaComeFromTheFile) {
  auto path = Write("p.pln", test::PlanFileBytes(64, 96,
                                                 {LineRecord(0, 0, 9, 9, "Walls"), TextRecord("a"),
                                                  LineRecord(1, 1, 5, 5, "Electric")}));
  // The old element and the set Modified flag show that loading replaces the elements (three in
  // the end, not four) but keeps the flag.
  test::AddRecords(plan, {LineRecord(7, 7, 8, 8, "Old")});
  plan.Modified = true;
  ASSERT_TRUE(LoadPlan(plan, path, prompter));
  EXPECT_EQ(plan.Count(), 3);
  EXPECT_EQ(plan.DrawArea, 64);
  EXPECT_EQ(plan.ZoomOut, 96);
  // Layer names come back sorted. Base Layer is listed and made active even though neither line
  // names it.
  EXPECT_EQ(plan.Layers().Names(), (std::vector<std::string>{"Base Layer", "Electric", "Walls"}));
  EXPECT_EQ(plan.Layers().ActiveName(), "Base Layer");
  EXPECT_TRUE(plan.Modified);  // loading never clears the flag
  EXPECT_TRUE(prompter.shown().empty());
}

// Stored values above 1 (area) and above 2 (zoom-out) are divided by a factor taken from
// bitmapWidth. The cases give a factor of 2 at 2400, so 64 → 32, 96 → 48 and 3 → 1 by integer
// division, and a factor of 1 at both 1200 and 600.
TEST_F(LoadPlanTest, DrawingAreaValuesAreDividedByTheBitmapWidthFactor) {
  struct Case {
    int32_t storedArea, storedZoomOut, bitmapWidth, area, zoomOut;
  } cases[] = {
      {1, 2, 2400, 1, 2},      // 1 and 2 are never divided
      {2, 3, 2400, 1, 1},      // above 1 / above 2: divided
      {64, 96, 2400, 32, 48},  //
      {64, 96, 1200, 64, 96},  // factor 1
      {64, 96, 600, 64, 96},   // a narrower bitmap still divides by 1, never by 0
      {-8, -8, 2400, -8, -8},  // damaged values stay as they are, to be checked after loading
  };
  for (const Case& c : cases) {
    auto path = Write("p.pln", test::PlanFileBytes(c.storedArea, c.storedZoomOut, {}));
    PlanLoadOptions options;
    options.bitmapWidth = c.bitmapWidth;
    ASSERT_TRUE(LoadPlan(plan, path, prompter, options));
    EXPECT_EQ(plan.DrawArea, c.area) << c.storedArea << " at " << c.bitmapWidth;
    EXPECT_EQ(plan.ZoomOut, c.zoomOut) << c.storedZoomOut << " at " << c.bitmapWidth;
  }
}

TEST_F(LoadPlanTest, PartialLastRecordIsIgnored) {
  std::vector<uint8_t> bytes = test::PlanFileBytes(32, 64, {LineRecord(0, 0, 9, 9), LineRecord(0, 0, 5, 5)});
  // Cutting 100 bytes off leaves the second line record incomplete. The load keeps the whole first
  // record and shows no message.
  bytes.resize(bytes.size() - 100);
  ASSERT_TRUE(LoadPlan(plan, Write("p.pln", bytes), prompter));
  EXPECT_EQ(plan.Count(), 1);
  EXPECT_TRUE(prompter.shown().empty());
}

// Every unreadable file gets the same heading and text, whatever its name or contents. A folder
// and a missing file are checked after the table.
TEST_F(LoadPlanTest, EachLoadFailureHasItsMessage) {
  std::vector<uint8_t> garbage(5000, 0xA5);
  std::vector<uint8_t> tooShort(kPlanSignature.begin(), kPlanSignature.begin() + 11);
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string heading;
    std::string text;
  } cases[] = {
      {"garbage.pln", garbage, "Invalid file", "Not a valid Plandera file"},
      {"short.pln", tooShort, "Invalid file", "Not a valid Plandera file"},
      {"empty.pln", {}, "Invalid file", "Not a valid Plandera file"},
      {"odd name \t ~ é.pln", {1, 2, 3}, "Invalid file", "Not a valid Plandera file"},
  };
  for (const Case& c : cases) {
    // Each round resets the prompter and the plan's name and adds an element, so the plan is never
    // empty when the load fails.
    prompter.Clear();
    plan.FileName = "/somewhere/p.pln";
    test::AddRecords(plan, {LineRecord(0, 0, 1, 1)});
    EXPECT_FALSE(LoadPlan(plan, Write(c.name, c.bytes), prompter)) << c.name;
    ASSERT_EQ(prompter.shown().size(), 1u) << c.name;
    EXPECT_EQ(prompter.last().heading, c.heading);
    EXPECT_EQ(prompter.last().text, c.text);
    EXPECT_EQ(plan.FileName, "");  // the current file name is forgotten
    EXPECT_GT(plan.Count(), 0);    // the plan's elements stay
  }

  prompter.Clear();
  std::filesystem::create_directory(dir / "folder.pln");
  // A folder with a plan extension is reported as an invalid file, not as a missing one.
  EXPECT_FALSE(LoadPlan(plan, dir / "folder.pln", prompter));
  EXPECT_EQ(prompter.last().heading, "Invalid file");

  prompter.Clear();
  auto missing = dir / "missing.pln";
  EXPECT_FALSE(LoadPlan(plan, missing, prompter));
  EXPECT_EQ(prompter.last().heading, "File not found");
  // The missing-file text holds the full path, then two CR LF pairs, then the reason.
  EXPECT_EQ(prompter.last().text, "Trying to load " + missing.string() + "\r\n\r\nFile doesn't exist.");
}

TEST_F(LoadPlanTest, UnreadableHeaderRaisesAndLeavesThePlanAlone) {
  std::vector<uint8_t> bytes = test::PlanFileBytes(32, 64, {});
  // 200 bytes keep the signature, so the file passes the kind check, but they are too few for the
  // whole header record. The load throws EReadRecord0Error, and the element already in the plan
  // stays.
  bytes.resize(200);
  test::AddRecords(plan, {LineRecord(0, 0, 1, 1)});
  try {
    LoadPlan(plan, Write("p.pln", bytes), prompter);
    ADD_FAILURE() << "no error";
  } catch (const EReadRecord0Error& error) {
    EXPECT_EQ(std::string(error.what()), "100:  error reading record# 0");
  }
  EXPECT_EQ(plan.Count(), 1);
}

TEST_F(LoadPlanTest, UnknownKindGoesToTheSinglePlanConverterFirst) {
  // 249 bytes of 7 match no known signature, so LoadPlan hands the file and its path to
  // singlePlanConverter. A true result counts as a loaded plan with no message; an empty optional
  // falls back to the Invalid file message.
  auto path = Write("old.pln", std::vector<uint8_t>(83 * 3, 7));
  PlanLoadOptions options;
  int asked = 0;
  options.singlePlanConverter = [&](TRecs&, const std::filesystem::path& p) -> std::optional<bool> {
    ++asked;
    EXPECT_EQ(p, path);
    return true;
  };
  EXPECT_TRUE(LoadPlan(plan, path, prompter, options));
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(prompter.shown().empty());

  options.singlePlanConverter = [](TRecs&, const std::filesystem::path&) { return std::optional<bool>(); };
  EXPECT_FALSE(LoadPlan(plan, path, prompter, options));
  EXPECT_EQ(prompter.last().heading, "Invalid file");
}

TEST_F(LoadPlanTest, ReadOnlyFileOfTheUserIsMadeWritable) {
  auto path = Write("p.pln", test::PlanFileBytes(32, 64, {LineRecord(0, 0, 9, 9)}));
  // A 0444 file owned by the running user comes back as 0644 after the load, so only the owner's
  // write bit is added.
  chmod(path.c_str(), 0444);
  ASSERT_TRUE(LoadPlan(plan, path, prompter));
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0644u);

  // With the check off the file is left as it is.
  chmod(path.c_str(), 0444);
  PlanLoadOptions options;
  options.checkReadOnly = false;
  ASSERT_TRUE(LoadPlan(plan, path, prompter, options));
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(LoadPlanTest, ReadOnlyFileOfAnotherUserRaises) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "giving a file to another user needs root";
  }
  auto path = Write("p.pln", test::PlanFileBytes(32, 64, {}));
  // Giving the file to uid and gid 65534 needs root. The load then throws EReadOnlyError naming
  // the path and leaves the mode at 0444.
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  chmod(path.c_str(), 0444);
  try {
    LoadPlan(plan, path, prompter);
    ADD_FAILURE() << "no error";
  } catch (const EReadOnlyError& error) {
    EXPECT_EQ(std::string(error.what()), "error: " + path.string() + " is a read-only file");
  }
  struct stat st {};
  stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST_F(LoadPlanTest, ElementsOfALargePlanOutliveItAndReloadsFreeTheOldOnes) {
  // Enough elements for several blocks, on layers whose runs cross the blocks' edges.
  const char* layers[] = {"Base Layer", "Walls", "Electric"};
  std::vector<TPlnRec> records;
  for (int i = 0; i < 5000; ++i) {
    records.push_back(i % 7 == 0 ? TextRecord(std::to_string(i), layers[(i / 1500) % 3])
                                 : LineRecord(i, -i, i + 1, 2 * i, layers[(i / 1500) % 3]));
  }
  auto path = Write("big.pln", test::PlanFileBytes(32, 64, records));
  // RecBlocksInUse is not tied to one plan, so every check takes the difference from this starting
  // count.
  const size_t before = RecBlocksInUse();

  std::vector<std::unique_ptr<TRecObj>> kept;
  {
    auto loaded = std::make_unique<TRecs>();
    ASSERT_TRUE(LoadPlan(*loaded, path, prompter));
    const size_t blocksOfOneLoad = RecBlocksInUse() - before;
    EXPECT_GE(blocksOfOneLoad, 2u);
    // A second load into the same plan must add no blocks: the count after the first load comes
    // back exactly.
    ASSERT_TRUE(LoadPlan(*loaded, path, prompter));  // loading again frees the first load's elements
    EXPECT_EQ(RecBlocksInUse() - before, blocksOfOneLoad);

    std::vector<TPlnRec> read = test::Records(*loaded);
    ASSERT_EQ(read.size(), records.size());
    for (size_t i = 0; i < read.size(); ++i) {
      ASSERT_TRUE(test::SameBytes(read[i], records[i])) << "element " << i;
    }
    EXPECT_EQ(loaded->Layers().Names(), (std::vector<std::string>{"Base Layer", "Electric", "Walls"}));
    EXPECT_EQ(loaded->Layers().ActiveName(), "Base Layer");
    // Indexes go from highest to lowest, so each one still names the element it held in the file,
    // whether or not Extract shifts the elements after it.
    for (int index : {4999, 2048, 2047, 0}) {
      kept.push_back(loaded->Extract(index));
    }
    // Element 0 goes back to the end of the plan, so kept ends with elements 4999, 2048 and 2047.
    loaded->Append(std::move(kept.back()));  // and one goes back, to the end
    kept.pop_back();
  }
  ASSERT_EQ(kept.size(), 3u);
  // Once the plan is destroyed, the three extracted elements still hold at least one block, and
  // their bytes are unchanged.
  EXPECT_GE(RecBlocksInUse() - before, 1u);  // the blocks of the elements kept
  EXPECT_TRUE(test::SameBytes(kept[0]->Rec, records[4999]));
  EXPECT_TRUE(test::SameBytes(kept[1]->Rec, records[2048]));
  EXPECT_TRUE(test::SameBytes(kept[2]->Rec, records[2047]));
  // Dropping the kept elements frees their blocks, and the count returns to where it started.
  kept.clear();
  EXPECT_EQ(RecBlocksInUse(), before);
}

TEST_F(LoadPlanTest, ThousandsOfLayerNamesRegisterAsInTurn) {
  // 10,000 layer names, each on two elements far apart in an order unlike the sorted one, the
  // two spelt alike or in another case; the first spelling met is the one kept.
  std::vector<TPlnRec> records;
  std::map<int, std::string> firstSpelling;
  for (int i = 0; i < 20000; ++i) {
    // 7919 shares no factor with 10000, so i from 0 to 9999 meets every n once, and i from 10000
    // to 19999 meets each n again. For example, i = 0 gives n = 0, i = 1 gives 7919 and i = 2
    // gives 5838.
    int n = (i * 7919) % 10000;
    // The case flips every seven elements: i 0–6 write L, and i 7–13 write l.
    std::string name = ((i / 7) % 2 == 0 ? "L" : "l") + std::to_string(n);
    firstSpelling.emplace(n, name);
    records.push_back(LineRecord(i, 0, i + 1, 1, name));
  }
  ASSERT_TRUE(LoadPlan(plan, Write("layers.pln", test::PlanFileBytes(32, 64, records)), prompter));
  const TLayerObj& layers = plan.Layers();
  ASSERT_EQ(layers.Count(), 10000);
  for (int i = 0; i < layers.Count(); ++i) {
    const std::string& name = layers.At(i).Name;
    // The kept spelling must be the first one met, so names that differ only in case count as one
    // layer.
    ASSERT_EQ(name, firstSpelling[std::stoi(name.substr(1))]);
    if (i > 0) {
      // Each name must sort strictly after the one before it under the Windows-1252 compare, so
      // the table is sorted and holds no duplicates.
      ASSERT_LT(CompareTextWindows1252(layers.At(i - 1).Name, name), 0) << name;
    }
  }
  // IndexOfName finds L0 and L7919 through lower-case names. Number follows the order in which
  // layers were first met: i = 0 comes first and i = 1 second.
  EXPECT_EQ(layers.At(layers.IndexOfName("l0")).Number, 0);
  EXPECT_EQ(layers.At(layers.IndexOfName("l7919")).Number, 1);
  EXPECT_EQ(layers.ActiveName(), "L0");

  // A smaller plan's table is the same as registering its elements' layers one by one.
  records.resize(300);
  TRecs inTurn;
  test::AddRecords(inTurn, records);
  inTurn.RebuildLayerTable();
  inTurn.Layers().MakeFirstActive();
  ASSERT_TRUE(LoadPlan(plan, Write("some.pln", test::PlanFileBytes(32, 64, records)), prompter));
  ASSERT_EQ(plan.Layers().Count(), inTurn.Layers().Count());
  for (int i = 0; i < plan.Layers().Count(); ++i) {
    EXPECT_EQ(plan.Layers().At(i).Name, inTurn.Layers().At(i).Name);
    EXPECT_EQ(plan.Layers().At(i).Number, inTurn.Layers().At(i).Number);
    EXPECT_EQ(plan.Layers().At(i).Active, inTurn.Layers().At(i).Active);
  }
}

TEST_F(LoadPlanTest, AMillionRecordsLoad) {
  // Blank records after the header: the file is made by growing it, which keeps the test quick.
  auto path = Write("big.pln", test::PlanFileBytes(32, 64, {}));
  // resize_file pads the file with zero bytes, so it holds the header and one million all-zero
  // records. Each counts as an element, and together they make a single layer.
  std::filesystem::resize_file(path, 1000001u * kRecordSize);
  ASSERT_TRUE(LoadPlan(plan, path, prompter));
  EXPECT_EQ(plan.Count(), 1000000);
  EXPECT_EQ(plan.Layers().Count(), 1);
}

}  // namespace
}  // namespace plandera
