/*
 * Checks that a plan loads the same in three ways: by LoadPlan from a disk copy, by LoadPlanBytes
 * from memory, and by LoadPlanUnchanged from a file it must leave untouched. RunLoad gathers
 * everything visible after one load into an Outcome, keeping any EPlanFileError as text and
 * masking the temporary folder in every message. The main test compares the three Outcomes for
 * each kind of input, from current, older and zipped plans to damaged and unknown bytes. A further
 * test checks that the in-memory conversion of an older plan gives the same bytes as converting
 * the file.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>

#include "core/files/LoadPlan.h"
#include "core/files/OldPlanFile.h"
#include "core/files/PlanFileErrors.h"
#include "core/files/PlanFileKind.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::LineRecord;
using test::ScriptedPrompter;
using test::TempDir;
using Bytes = std::vector<uint8_t>;

// An older plan: header with the old signature and drawing-area bytes, then count line records
// (each with its index in BegPt.X so that order shows), then extra bytes of a partial record.
Bytes OldPlanBytes(int count, size_t extraBytes = 0) {
  // Record 0 is the header, so count records need count + 1 slots.
  Bytes bytes(static_cast<size_t>(count + 1) * kOldRecordSize, 0);
  auto put32 = [&bytes](size_t offset, int32_t value) { std::memcpy(bytes.data() + offset, &value, 4); };
  std::memcpy(bytes.data(), kOldPlanSignature, sizeof kOldPlanSignature);
  put32(56, 64);
  put32(60, 96);
  for (int i = 1; i <= count; ++i) {
    const size_t at = static_cast<size_t>(i) * kOldRecordSize;
    put32(at + 4, i);
    put32(at + 8, 2 * i);
    put32(at + 12, 3 * i + 5);
    // At offset 32 a length byte of 5 precedes the five letters copied at 33.
    bytes[at + 32] = 5;
    std::memcpy(bytes.data() + at + 33, "Walls", 5);
  }
  // The 0x55 filler after the last whole record forms the partial record.
  bytes.resize(bytes.size() + extraBytes, 0x55);
  return bytes;
}

// A zip archive of the given entries (name, bytes), built through a file.
Bytes ZipBytes(const TempDir& dir, const std::vector<std::pair<std::string, Bytes>>& entries) {
  const auto path = dir / "built.zip";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, bytes] : entries) {
    // With freep 0 the archive only borrows each buffer and reads it when zip_close runs, so the
    // entries must outlive the close, as they do here.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0),
                 ZIP_FL_ENC_UTF_8);
  }
  zip_close(archive);
  Bytes zipped = test::ReadFileBytes(path);
  // The temporary archive is removed and only its bytes are returned.
  std::filesystem::remove(path);
  return zipped;
}

// Everything a load leaves behind that a user or the program could see.
struct Outcome {
  bool loaded = false;
  std::string raised;  // the message of a plan-file error
  std::vector<std::string> messages;
  std::vector<TPlnRec> records;
  int32_t drawArea = 0, zoomOut = 0;
  std::vector<std::string> layers;

  bool operator==(const Outcome& o) const {
    // Records compare by their bytes, so a difference in any field counts.
    if (records.size() != o.records.size()) {
      return false;
    }
    for (size_t i = 0; i < records.size(); ++i) {
      if (!test::SameBytes(records[i], o.records[i])) {
        return false;
      }
    }
    return loaded == o.loaded && raised == o.raised && messages == o.messages && drawArea == o.drawArea &&
           zoomOut == o.zoomOut && layers == o.layers;
  }
};

template <typename Load>
Outcome RunLoad(Load load, const std::string& folder) {
  ScriptedPrompter prompter;
  TRecs plan;
  Outcome out;
  try {
    out.loaded = load(plan, prompter);
  } catch (const EPlanFileError& error) {
    out.raised = error.what();
  }
  for (const auto& shown : prompter.shown()) {
    std::string text = shown.heading + " / " + shown.text;
    // The folder differs between the loads; the rest of each message must not.
    for (size_t at; (at = text.find(folder)) != std::string::npos;) {
      text.replace(at, folder.size(), "<folder>");
    }
    out.messages.push_back(text);
  }
  out.records = test::Records(plan);
  out.drawArea = plan.DrawArea;
  out.zoomOut = plan.ZoomOut;
  out.layers = plan.Layers().Names();
  return out;
}

std::vector<std::string> FolderNames(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Every kind of file loads from memory, and from a file left unchanged, exactly as the Open
// command loads it from disk: same result, records, drawing area, layers, messages and errors.
TEST(LoadPlanBytesTest, EveryKindLoadsAsFromDiskAndTheFileStaysAsItWas) {
  TempDir scratch;
  const Bytes plan = test::PlanFileBytes(
      32, 64, {LineRecord(0, 0, 90, 90, "Walls"), LineRecord(5, 5, 9, 9), LineRecord(1, 2, 3, 4, "Doors")});
  Bytes partial = plan;
  partial.resize(partial.size() + 100, 0x33);
  const Bytes old = OldPlanBytes(2, 50);
  const Bytes bigOld = OldPlanBytes(5000);  // more records than the on-disk conversion reads at once
  // The plan is stored under another name and case, next to a folder entry and a non-plan file,
  // and still loads.
  const Bytes zipped = ZipBytes(scratch, {{"dir/", {}}, {"Other Name.PLN", plan}, {"notes.txt", {1, 2}}});
  const Bytes shortHeader(kPlanSignature.begin(), kPlanSignature.end());
  Bytes damagedZip = zipped;
  damagedZip.resize(damagedZip.size() / 2);
  // Refused cases show one message and load nothing. The signature alone, with no full header,
  // raises EPlanFileError instead.
  struct Case {
    const char* what;
    Bytes bytes;
    int elements;  // loaded; -1: refused with a message; -2: raised
    uint64_t maxUnzipped = kMaxUnzippedPlanBytes;
  } cases[] = {
      {"current plan", plan, 3},
      {"partial last record", partial, 3},
      {"older plan", old, 2},
      {"older plan of many records", bigOld, 5000},
      {"zipped plan", zipped, 3},
      {"zipped older plan", ZipBytes(scratch, {{"a.pln", old}}), 2},
      {"zip in a zip", ZipBytes(scratch, {{"inner.zip", zipped}}), -1},
      {"zipped plan larger than allowed", zipped, -1, 100},
      {"damaged zip", damagedZip, -1},
      {"zip without a plan", ZipBytes(scratch, {{"only/", {}}}), -1},
      {"zipped entry leaving the folder", ZipBytes(scratch, {{"../up.pln", plan}}), -1},
      {"unknown bytes", Bytes(400, 7), -1},
      {"too short to tell", Bytes{'P', 'K', 3}, -1},
      {"header cut short", shortHeader, -2},
  };
  for (const Case& c : cases) {
    // Each case gets two fresh folders: one for LoadPlan, and one shared by the two loads that
    // must leave their file as it was.
    TempDir onDisk, unchanged;
    const auto diskPath = onDisk / "house.pln";
    const auto path = unchanged / "house.pln";
    test::WriteFileBytes(diskPath, c.bytes);
    test::WriteFileBytes(path, c.bytes);
    PlanLoadOptions options;
    options.maxUnzippedBytes = c.maxUnzipped;

    Outcome fromDisk = RunLoad([&](TRecs& p, Prompter& pr) { return LoadPlan(p, diskPath, pr, options); },
                               onDisk.path().string());
    Outcome fromBytes =
        RunLoad([&](TRecs& p, Prompter& pr) { return LoadPlanBytes(p, c.bytes, path, pr, options); },
                unchanged.path().string());
    Outcome fromFile =
        RunLoad([&](TRecs& p, Prompter& pr) { return LoadPlanUnchanged(p, path, pr, options); },
                unchanged.path().string());
    // For example, "header cut short" loads nothing and raises, so it maps to -2, while "damaged
    // zip" loads nothing without raising and maps to -1.
    const int elements = fromDisk.loaded           ? static_cast<int>(fromDisk.records.size())
                         : fromDisk.raised.empty() ? -1
                                                   : -2;
    EXPECT_EQ(elements, c.elements) << c.what;
    EXPECT_EQ(fromDisk.messages.size(), c.elements == -1 ? 1u : 0u) << c.what;
    // Equality includes the messages with the folder masked, so all three loads must prompt alike.
    EXPECT_TRUE(fromBytes == fromDisk) << c.what;
    EXPECT_TRUE(fromFile == fromDisk) << c.what;
    EXPECT_EQ(test::ReadFileBytes(path), c.bytes) << c.what;
    // No unzipped or converted copy may be left beside the file.
    EXPECT_EQ(FolderNames(unchanged), std::vector<std::string>{"house.pln"}) << c.what;
  }
}

TEST(LoadPlanBytesTest, ConvertedOlderRecordsAreThoseTheDiskConversionWrites) {
  TempDir dir;
  // The 7 extra bytes of a partial record are dropped, so the converted plan holds the header plus
  // the 5000 records.
  const Bytes old = OldPlanBytes(5000, 7);
  test::WriteFileBytes(dir / "p.pln", old);
  ScriptedPrompter prompter;
  // ConvertOldPlanFile rewrites the file in place, and the comparison below reads it back.
  ASSERT_TRUE(ConvertOldPlanFile(dir / "p.pln", prompter));
  const Bytes converted = ConvertOldPlanBytes(old);
  EXPECT_EQ(converted, test::ReadFileBytes(dir / "p.pln"));
  EXPECT_EQ(converted.size(), 5001u * kRecordSize);
  EXPECT_EQ(KindOfBytes(converted), PlanFileKind::Current);
}

TEST(LoadPlanBytesTest, MissingFileIsReportedAndNothingIsCreated) {
  TempDir dir;
  ScriptedPrompter prompter;
  TRecs plan;
  // A missing file returns false with a "File not found" prompt instead of raising, and nothing is
  // created in the folder.
  EXPECT_FALSE(LoadPlanUnchanged(plan, dir / "none.pln", prompter));
  EXPECT_EQ(prompter.last().heading, "File not found");
  EXPECT_TRUE(FolderNames(dir).empty());
}

}  // namespace
}  // namespace plandera
