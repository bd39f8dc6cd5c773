/*
 * Exercises ClipFileCommands, which saves the selected elements of a plan to a clip file, loads
 * one into a plan, and deletes one. A ScriptedPrompter queue answers every dialog, and a temporary
 * directory serves as the data root. Each test queues file choices and answers before calling a
 * command. It then reads back what the prompter showed, the files on disk, and the plan, selection
 * and snapshot. The commands remember the folder of the last successful save and report it through
 * clipFolderChanged, which the fixture records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "PlansTestSupport.h"
#include "core/files/ClipFile.h"
#include "core/model/ElementTypes.h"
#include "core/plans/ClipFileCommands.h"
#include "support/TempDir.h"

namespace plandera {
namespace {

using test::ScriptedPrompter;
using test::TempDir;

// Reads the whole file in binary mode so the size checks count exact bytes.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A diagonal line from (x, 0) to (x + 10, 10); the layer name is registered before the element is
// appended.
void AddLine(TRecs& plan, int32_t x, const std::string& layer = "Base Layer") {
  auto element = test::MakeElement(dtLine, layer);
  element->Rec.BegPt = {x, 0};
  element->Rec.EndPt = {x + 10, 10};
  plan.Layers().RegisterName(layer);
  plan.Append(std::move(element));
}

// Ten lines, element i at x = 100·i, with odd indices on Walls and even ones on Base Layer; the
// first layer is made active.
struct ClipFixture {
  TempDir root;
  ScriptedPrompter prompter;
  ClipFileCommands commands{prompter, root.path()};
  std::vector<std::string> foldersWritten;
  TRecs plan;
  TSelectedNumList selection;
  TPlanSnapshot snapshot;

  ClipFixture() {
    commands.clipFolderChanged = [this](const std::string& folder) { foldersWritten.push_back(folder); };
    for (int i = 0; i < 10; ++i) {
      AddLine(plan, 100 * i, i % 2 ? "Walls" : "Base Layer");
    }
    plan.Layers().MakeFirstActive();
  }

  void Select(std::initializer_list<int> indices) {
    selection.Clear();
    for (int index : indices) {
      selection.Add(index);
    }
  }
};

TEST(ClipFileCommandsTest, SaveWritesTheSelectionInSelectionOrder) {
  ClipFixture f;
  f.Select({5, 2, 42, 9});  // 42 names no element
  // No extension is given, so the file written is group.clp.
  f.prompter.QueueFile((f.root / "group").string());
  ASSERT_TRUE(f.commands.SaveSelected(f.plan, f.selection, 1));

  ASSERT_EQ(f.prompter.shown().size(), 1u);
  EXPECT_EQ(f.prompter.last().kind, "save");
  EXPECT_EQ(f.prompter.last().heading, "Save Clip File");
  EXPECT_EQ(f.prompter.last().text, f.root.path().string()) << "no clip folder yet: the data root";
  const auto path = f.root / "group.clp";
  ScriptedPrompter quiet;
  ClipContents clip;
  ASSERT_EQ(ReadClipFile(path, quiet, clip), ClipReadResult::Loaded);
  // Three records because index 42 is skipped. They come back in selection order (5, 2, 9), not
  // plan order.
  ASSERT_EQ(clip.records.size(), 3u);
  EXPECT_EQ(clip.records[0].BegPt.X.value(), 500);
  EXPECT_EQ(clip.records[1].BegPt.X.value(), 200);
  EXPECT_EQ(clip.records[2].BegPt.X.value(), 900);
  EXPECT_EQ(clip.metricMode, 1);
  // The clip folder is stored with a trailing separator and reported once, only after the save
  // succeeds.
  const std::string folder = f.root.path().string() + "/";
  EXPECT_EQ(f.commands.clipFolder(), folder);
  EXPECT_EQ(f.foldersWritten, std::vector<std::string>{folder});
}

TEST(ClipFileCommandsTest, VanishedClipFolderStartsInTheDataRoot) {
  ClipFixture f;
  f.commands.SetClipFolder((f.root / "gone").string() + "/");
  // A stored clip folder that does not exist is not offered; the start folder falls back to the
  // data root until the folder is created.
  EXPECT_EQ(f.commands.StartFolder(), f.root.path().string());
  std::filesystem::create_directories(f.root / "gone");
  EXPECT_EQ(f.commands.StartFolder(), (f.root / "gone").string() + "/");
}

TEST(ClipFileCommandsTest, ExtensionIsAddedOnlyToANameWithout) {
  EXPECT_EQ(WithClipExtension("/a/b"), std::filesystem::path("/a/b.clp"));
  // An existing extension is kept, whatever its case or kind.
  EXPECT_EQ(WithClipExtension("/a/b.CLP"), std::filesystem::path("/a/b.CLP"));
  EXPECT_EQ(WithClipExtension("/a/b.txt"), std::filesystem::path("/a/b.txt"));
}

TEST(ClipFileCommandsTest, OverwriteQuestion) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    ClipFixture f;
    const auto path = f.root / "old.clp";
    { std::ofstream(path) << "earlier"; }
    f.Select({1});
    f.prompter.QueueFile(path.string());
    f.prompter.QueueAnswer(answer);
    EXPECT_EQ(f.commands.SaveSelected(f.plan, f.selection, 0), answer == Answer::Yes);
    EXPECT_EQ(f.prompter.last().heading, "old.clp already exists in " + f.root.path().string());
    EXPECT_EQ(f.prompter.last().text, "Overwrite?");
    EXPECT_EQ(f.prompter.last().buttons, Buttons::YesNo);
    // A rewritten file holds one header record plus one element record.
    EXPECT_EQ(FileBytes(path).size(), answer == Answer::Yes ? size_t{2 * kRecordSize} : 7u);
  }
}

TEST(ClipFileCommandsTest, SaveIntoAVanishedFolderSaysSo) {
  ClipFixture f;
  f.Select({1});
  const auto path = f.root / "gone" / "x.clp";
  f.prompter.QueueFile(path.string());
  EXPECT_FALSE(f.commands.SaveSelected(f.plan, f.selection, 0));
  // The file chooser, then one message for the failed create and one for the failed save; the clip
  // folder is left unchanged.
  ASSERT_EQ(f.prompter.shown().size(), 3u);
  EXPECT_EQ(f.prompter.shown()[1].heading, "Can't create");
  EXPECT_EQ(f.prompter.shown()[1].text, "Unable to create " + path.string());
  EXPECT_EQ(f.prompter.shown()[2].heading, "Can't save");
  EXPECT_EQ(f.prompter.shown()[2].text, "unable to save " + path.string());
  EXPECT_TRUE(f.foldersWritten.empty());
}

TEST(ClipFileCommandsTest, LoadAppendsOnTheActiveLayerSelectedAndCentred) {
  ClipFixture f;
  f.Select({5, 2, 9});
  const auto path = f.root / "clips" / "group.clp";
  std::filesystem::create_directories(path.parent_path());
  f.prompter.QueueFile(path.string());
  ASSERT_TRUE(f.commands.SaveSelected(f.plan, f.selection, 0));

  TRecs target;
  AddLine(target, 0, "Notes");
  AddLine(target, 0, "Base Layer");
  // Only Notes is active, so loaded elements must land there and not on Base Layer.
  target.Layers().MakeOnlyActive(target.Layers().IndexOfName("Notes"));
  // Modified is cleared and the snapshot flag set beforehand, so the checks prove that Load sets
  // the one and keeps the other.
  target.Modified = false;
  f.snapshot.AlteredSinceSnapshot = true;
  f.prompter.Clear();
  f.prompter.QueueFile(path.string());
  PasteOptions placement;
  placement.area = {1, 0, 0, 0, 0, 2000, 1000};
  ASSERT_EQ(f.commands.Load(target, f.selection, f.snapshot, placement), ClipLoadResult::Loaded);

  EXPECT_EQ(f.prompter.shown().front().heading, "Select a Clip File to Open");
  // The open dialog starts in the folder remembered from the save above, with its trailing
  // separator.
  EXPECT_EQ(f.prompter.shown().front().text, path.parent_path().string() + "/") << "the clip folder";
  ASSERT_EQ(target.Count(), 5);
  // The three loaded elements follow the two already in the plan and become the whole selection.
  EXPECT_EQ(f.selection.items(), (std::vector<int>{2, 3, 4}));
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(target.ElementLayerName(i), "Notes");
  }
  // Clip order 500, 200, 900 kept; the group's extent (200 … 910, 0 … 10) has its centre
  // (555, 5) moved to the middle of the visible part (1000, 500).
  EXPECT_EQ(target.At(2).Rec.BegPt, (TPoint32{945, 495}));
  EXPECT_EQ(target.At(3).Rec.BegPt, (TPoint32{645, 495}));
  EXPECT_EQ(target.At(4).Rec.BegPt, (TPoint32{1345, 495}));
  EXPECT_TRUE(target.Modified);
  // A paste snapshots before appending, but Load snapshots after, so this snapshot holds the
  // loaded elements as well.
  EXPECT_TRUE(f.snapshot.BelongsTo(target));
  EXPECT_EQ(f.snapshot.records().size(), 5u) << "the snapshot is taken after loading";
  EXPECT_TRUE(f.snapshot.AlteredSinceSnapshot) << "and keeps the flag";
}

TEST(ClipFileCommandsTest, HeaderOnlyClipLoadsNothingAndSucceeds) {
  ClipFixture f;
  const auto path = f.root / "empty.clp";
  f.Select({});
  f.prompter.QueueFile(path.string());
  ASSERT_TRUE(f.commands.SaveSelected(f.plan, f.selection, 0));
  // An empty selection still writes the header record, giving one record in all.
  EXPECT_EQ(FileBytes(path).size(), size_t{kRecordSize});
  f.prompter.Clear();
  f.prompter.QueueFile(path.string());
  EXPECT_EQ(f.commands.Load(f.plan, f.selection, f.snapshot, {}), ClipLoadResult::Loaded);
  EXPECT_EQ(f.plan.Count(), 10);
  EXPECT_EQ(f.prompter.shown().size(), 1u) << "no message";
}

TEST(ClipFileCommandsTest, RefusedFilesChangeNothing) {
  struct Case {
    const char* name;
    const char* file;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {"missing", "missing.clp", {"Can't open", "Can't load"}},
      {"plan", "plan.clp", {"Can't load"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipFixture f;
    {
      std::ofstream plan(f.root / "plan.clp", std::ios::binary);
      // Twelve fixed header bytes followed by zeros up to exactly two records' length; for this
      // file the case expects only "Can't load".
      const uint8_t header[12] = {0x10, 0x40, 0x42, 0x0F, 0x00, 0x80, 0x84, 0x1E, 0x00, 0x01, 0x00, 0x00};
      plan.write(reinterpret_cast<const char*>(header), sizeof header);
      plan << std::string(2 * kRecordSize - 12, '\0');
    }
    f.Select({3});
    f.plan.Modified = false;
    const auto path = f.root / c.file;
    f.prompter.QueueFile(path.string());
    EXPECT_EQ(f.commands.Load(f.plan, f.selection, f.snapshot, {}), ClipLoadResult::Failed);
    std::vector<std::string> headings;
    // Index 0 is the file chooser, so the collected headings start after it.
    for (size_t i = 1; i < f.prompter.shown().size(); ++i) {
      headings.push_back(f.prompter.shown()[i].heading);
    }
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(f.prompter.last().text, "Unable to load " + path.string());
    EXPECT_EQ(f.plan.Count(), 10);
    EXPECT_FALSE(f.plan.Modified);
    EXPECT_EQ(f.selection.items(), std::vector<int>{3});
    EXPECT_FALSE(f.snapshot.Taken());
  }
}

TEST(ClipFileCommandsTest, DeleteAsksFirst) {
  for (Answer answer : {Answer::Cancel, Answer::Yes}) {
    ClipFixture f;
    const auto path = f.root / "x.clp";
    { std::ofstream(path) << "x"; }
    f.prompter.QueueFile(path.string());
    f.prompter.QueueAnswer(answer);
    // Delete returns true only when a Yes answer led to the file being removed; Cancel leaves the
    // file on disk.
    EXPECT_EQ(f.commands.Delete(), answer == Answer::Yes);
    EXPECT_EQ(f.prompter.shown().front().heading, "Select a File to DELETE");
    EXPECT_EQ(f.prompter.last().heading, "Permanently delete");
    EXPECT_EQ(f.prompter.last().text, "Permanently delete " + path.string() + " from disk?");
    EXPECT_EQ(f.prompter.last().buttons, Buttons::YesCancel);
    EXPECT_EQ(std::filesystem::exists(path), answer != Answer::Yes);
  }
}

}  // namespace
}  // namespace plandera
