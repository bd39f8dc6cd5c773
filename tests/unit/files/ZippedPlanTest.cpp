/*
 * Tests how LoadPlan and UnzipPlanFile treat a plan file that is really a zip. BuildZip writes
 * each archive with libzip from ZipEntry values. The plan entry must replace the zip under the
 * plan's own name. A refused or damaged archive must keep its bytes and give one "Can't unzip"
 * prompt. A zip held inside the zip must not be read as a plan.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include "core/files/LoadPlan.h"
#include "core/files/PlanFileKind.h"
#include "core/files/ZippedPlan.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"
#include "unit/files/PlanFileTestSupport.h"

namespace plandera {
namespace {

using test::LineRecord;
using test::ScriptedPrompter;
using test::TempDir;

// One entry of a zip built for a test.
struct ZipEntry {
  std::string name;
  std::vector<uint8_t> bytes;
  // Marks the entry as a Unix symbolic link whose target is its bytes.
  bool link = false;
  bool encrypted = false;
};

void BuildZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    // A name ending in '/' becomes a folder entry and its bytes are not used.
    if (!entry.name.empty() && entry.name.back() == '/') {
      ASSERT_GE(zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
      continue;
    }
    // With freep 0 libzip does not take the buffer and reads it at zip_close, so the entries'
    // bytes must stay alive until then, as they do here.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << zip_strerror(archive);
    if (entry.link) {
      // The Unix file mode goes in the upper 16 bits of the external attributes; S_IFLNK there
      // marks a symbolic link.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    if (entry.encrypted) {
      ASSERT_EQ(zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, "secret"),
                0)
          << zip_strerror(archive);
    }
  }
  ASSERT_EQ(zip_close(archive), 0);
}

class ZippedPlanTest : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompter prompter;
  // A header with drawing area 32 and zoom 64 and two line records, so a plan loaded from it has
  // Count 2.
  std::vector<uint8_t> planBytes =
      test::PlanFileBytes(32, 64, {LineRecord(0, 0, 90, 90), LineRecord(5, 5, 9, 9)});
};

TEST_F(ZippedPlanTest, EntryOfAnotherNameIsExtractedUnderThePlansName) {
  auto path = dir / "house.pln";
  BuildZip(path, {{"folder/", {}}, {"Old Name.PLN", planBytes}, {"notes.txt", {1, 2, 3}}});
  ASSERT_EQ(KindOfFile(path), PlanFileKind::Zip);
  TRecs plan;
  ASSERT_TRUE(LoadPlan(plan, path, prompter));
  EXPECT_EQ(plan.Count(), 2);
  EXPECT_TRUE(prompter.shown().empty());
  // The file now holds the plan bytes in place of the zip; the entry's own name, Old Name.PLN, is
  // not used.
  EXPECT_EQ(test::ReadFileBytes(path), planBytes);
  // Nothing else was extracted and no temporary file is left.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"house.pln"}));
}

TEST_F(ZippedPlanTest, RefusedEntriesLeaveTheZipAsItWas) {
  // 3 MiB of zeros is over the 1 MiB limit passed below, though the zip itself is small, so only
  // the unpacked size can refuse it.
  std::vector<uint8_t> zeros(3 * 1024 * 1024, 0);  // compresses to a few kilobytes
  struct Case {
    std::string what;
    std::vector<ZipEntry> entries;
    std::string reason;
  } cases[] = {
      {"leaving the folder", {{"../house.pln", planBytes}}, "outside the plan's folder"},
      {"absolute", {{"/tmp/house.pln", planBytes}}, "outside the plan's folder"},
      {"link", {{"house.pln", {'/', 'e', 't', 'c'}, true}}, "a link"},
      {"encrypted", {{"house.pln", planBytes, false, true}}, "encrypted"},
      {"bomb", {{"house.pln", zeros}}, "larger than 1048576 bytes"},
      {"empty", {{"folder/", {}}}, "holds no plan"},
  };
  for (const Case& c : cases) {
    auto path = dir / "house.pln";
    BuildZip(path, c.entries);
    const std::vector<uint8_t> zipBytes = test::ReadFileBytes(path);
    prompter.Clear();
    EXPECT_FALSE(UnzipPlanFile(path, prompter, 1024 * 1024)) << c.what;
    ASSERT_EQ(prompter.shown().size(), 1u) << c.what;
    EXPECT_EQ(prompter.last().heading, "Can't unzip");
    EXPECT_NE(prompter.last().text.find(c.reason), std::string::npos)
        << c.what << ": " << prompter.last().text;
    // Each refusal must leave the archive exactly as it was built.
    EXPECT_EQ(test::ReadFileBytes(path), zipBytes) << c.what;
  }
  // The link was not written out as etc in the folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "etc"));
}

TEST_F(ZippedPlanTest, DamagedZipEndsTheLoadAfterItsMessage) {
  // Starts like a zip entry so it is taken as a zip; the filler bytes after it make the archive
  // unreadable.
  std::vector<uint8_t> bytes = {'P', 'K', 3, 4, 0x14, 0, 0, 0};
  bytes.resize(600, 0x33);
  auto path = dir / "house.pln";
  test::WriteFileBytes(path, bytes);
  TRecs plan;
  plan.FileName = path.string();
  EXPECT_FALSE(LoadPlan(plan, path, prompter));
  ASSERT_EQ(prompter.shown().size(), 1u);
  EXPECT_EQ(prompter.last().heading, "Can't unzip");
  EXPECT_EQ(test::ReadFileBytes(path), bytes);
  // A failed unzip also clears the plan's FileName.
  EXPECT_EQ(plan.FileName, "");
}

TEST_F(ZippedPlanTest, ZipInsideAZipIsNotAPlan) {
  auto inner = dir / "inner.zip";
  BuildZip(inner, {{"house.pln", planBytes}});
  auto path = dir / "house.pln";
  BuildZip(path, {{"inner.zip", test::ReadFileBytes(inner)}});
  TRecs plan;
  EXPECT_FALSE(LoadPlan(plan, path, prompter));
  // The only entry holds a zip rather than a plan, and the load reports it as an invalid file.
  EXPECT_EQ(prompter.last().heading, "Invalid file");
}

}  // namespace
}  // namespace plandera
