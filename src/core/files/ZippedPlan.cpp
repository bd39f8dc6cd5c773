/*
 * Unpacks a plan from a zip archive, on disk or in memory, through the libzip table that is loaded
 * on first use. Each public function first makes sure the library is present, then opens the
 * archive. FindEntry chooses the entry (the named one, or the first that is not a folder), and
 * CheckEntry vets it. Extract then streams the entry in 64 KiB chunks into a PieceSink: an
 * AtomicFileWriter for files, a vector for bytes. Extract counts bytes itself, so maxBytes holds
 * even when the archive states a wrong size. Refusals travel as reason strings, with empty meaning
 * success, and only the Prompter-facing functions turn them into messages.
 */
#include "core/files/ZippedPlan.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/AtomicFileWriter.h"
#include "core/files/ZipLibrary.h"

namespace plandera {
namespace {

// The library, once the two readers below have made sure it is loaded.
const ZipLibrary& Zip() {
  return *LoadZipLibrary();
}

// Deleters that let Archive and Entry release through libzip's own discard and fclose when they
// leave scope; discard closes an archive without writing any changes back.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { Zip().discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { Zip().fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// Why an entry cannot be extracted; empty when it can.
using Refusal = std::string;

// Empty when libzip loads; otherwise the reason names the library file that could not be loaded.
Refusal MissingLibrary() {
  return LoadZipLibrary() == nullptr ? "zip archives cannot be read without " + std::string(ZipLibraryName())
                                     : Refusal();
}

// Zip archives mark folder entries with a trailing slash, as in "plans/".
bool IsDirectoryName(const std::string& name) {
  return !name.empty() && name.back() == '/';
}

// An entry name that would leave the folder it is extracted to.
bool LeavesFolder(const std::string& name) {
  // Absolute names, backslash roots and drive letters such as "C:x" are refused at once; an empty
  // name counts as leaving the folder too.
  if (name.empty() || name.front() == '/' || name.front() == '\\' || (name.size() >= 2 && name[1] == ':')) {
    return true;
  }
  // Splits on both kinds of slash and looks for a part that is exactly "..", so "a/../b" is
  // refused and "a/..b" is not; the loop runs while start equals the size, so the last part is
  // checked too.
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) {
      end = name.size();
    }
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// Archives made on Unix keep the file mode in the upper 16 bits of the external attributes;
// entries from other systems, or with unreadable attributes, are never treated as links.
bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (Zip().file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
    return false;
  }
  return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Catches folder entries whose names lack the trailing slash.
bool IsUnixDirectory(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  return Zip().file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
         system == ZIP_OPSYS_UNIX && S_ISDIR(attributes >> 16);
}

// The first entry that is not a folder.
std::optional<zip_uint64_t> FirstFileEntry(zip_t* archive) {
  // An error count of -1 keeps the loop from running, so the answer is no entry.
  zip_int64_t count = Zip().get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = Zip().get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (name == nullptr || IsDirectoryName(name) || IsUnixDirectory(archive, static_cast<zip_uint64_t>(i))) {
      continue;
    }
    return static_cast<zip_uint64_t>(i);
  }
  return std::nullopt;
}

// Works only from the entry's stat, before any byte is read. Fields not marked valid are skipped,
// so an entry with no stated size passes here and is held to maxBytes later by Extract. An entry
// with no name becomes "", which LeavesFolder refuses.
Refusal CheckEntry(zip_t* archive, zip_uint64_t index, uint64_t maxBytes) {
  zip_stat_t st;
  Zip().stat_init(&st);
  if (Zip().stat_index(archive, index, ZIP_FL_ENC_RAW, &st) != 0) {
    return "the archive is damaged";
  }
  std::string name = (st.valid & ZIP_STAT_NAME) ? st.name : "";
  if (LeavesFolder(name)) {
    return "its plan would be written outside the plan's folder";
  }
  if (IsLink(archive, index)) {
    return "its plan is a link to another file";
  }
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
    return "its plan is encrypted";
  }
  if ((st.valid & ZIP_STAT_SIZE) && st.size > maxBytes) {
    return "its plan is larger than " + std::to_string(maxBytes) + " bytes";
  }
  return {};
}

// Takes the next piece of an entry being extracted; false when it cannot be kept.
using PieceSink = std::function<bool(const uint8_t*, size_t)>;

// Copies the entry into out, never more than maxBytes.
Refusal Extract(zip_t* archive, zip_uint64_t index, uint64_t maxBytes, const PieceSink& out) {
  Entry entry(Zip().fopen_index(archive, index, 0));
  if (!entry) {
    return std::string("its plan cannot be read: ") + Zip().strerror(archive);
  }
  std::vector<uint8_t> chunk(64 * 1024);
  uint64_t total = 0;
  for (;;) {
    zip_int64_t n = Zip().fread(entry.get(), chunk.data(), chunk.size());
    if (n < 0) {
      return std::string("its plan cannot be read: ") + Zip().file_strerror(entry.get());
    }
    // An fread result of 0 marks the end of the entry.
    if (n == 0) {
      return {};
    }
    total += static_cast<uint64_t>(n);
    // The limit is checked before the chunk is handed on, so no byte past maxBytes ever reaches
    // out; with maxBytes 100, an entry whose first read returns 150 bytes is refused with nothing
    // passed on.
    if (total > maxBytes) {
      return "its plan is larger than " + std::to_string(maxBytes) + " bytes";
    }
    if (!out(chunk.data(), static_cast<size_t>(n))) {
      return "the plan cannot be written";
    }
  }
}

// Folds each byte through tolower; the cast to unsigned char keeps bytes above 127 defined.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The first entry named exactly entryName, compared without regard to case.
std::optional<zip_uint64_t> NamedEntry(zip_t* archive, std::string_view entryName) {
  zip_int64_t count = Zip().get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = Zip().get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    // Unlike FirstFileEntry, a name ending in "/" is not skipped here; only entries whose Unix
    // attributes say folder are passed over.
    if (name != nullptr && SameNameIgnoringCase(name, entryName) &&
        !IsUnixDirectory(archive, static_cast<zip_uint64_t>(i))) {
      return static_cast<zip_uint64_t>(i);
    }
  }
  return std::nullopt;
}

// The entry to extract (the named one, or without a name the first file), checked; a refusal
// when there is none that may be extracted.
Refusal FindEntry(zip_t* archive, std::string_view entryName, uint64_t maxBytes, zip_uint64_t& index) {
  std::optional<zip_uint64_t> found =
      entryName.empty() ? FirstFileEntry(archive) : NamedEntry(archive, entryName);
  if (!found) {
    // For example, a missing entry "a.txt" gives "the archive holds no a.txt".
    return entryName.empty() ? "the archive holds no plan" : "the archive holds no " + std::string(entryName);
  }
  index = *found;
  return CheckEntry(archive, index, maxBytes);
}

Refusal UnzipEntryInto(const std::filesystem::path& path, std::string_view entryName,
                       const std::filesystem::path& target, uint64_t maxBytes) {
  if (Refusal missing = MissingLibrary(); !missing.empty()) {
    return missing;
  }
  int error = 0;
  // The archive is opened read-only, so discarding it never rewrites it.
  Archive archive(Zip().open(path.c_str(), ZIP_RDONLY, &error));
  if (!archive) {
    return "it is not a readable zip archive";
  }
  zip_uint64_t index = 0;
  if (Refusal refusal = FindEntry(archive.get(), entryName, maxBytes, index); !refusal.empty()) {
    return refusal;
  }
  // The writer is created only after the entry passed its checks, so a refused entry never reaches
  // target.
  AtomicFileWriter writer(target);
  if (!writer.ok()) {
    return "the plan cannot be written";
  }
  auto write = [&writer](const uint8_t* data, size_t size) { return writer.Write(data, size) == 0; };
  if (Refusal refusal = Extract(archive.get(), index, maxBytes, write); !refusal.empty()) {
    return refusal;
  }
  // The archive is closed before Commit, so when target is the archive's own path, as in
  // UnzipPlanFile, libzip no longer has it open when it is replaced.
  archive.reset();
  if (writer.Commit() != 0) {
    return "the plan cannot be written";
  }
  return {};
}

// An archive read straight from memory (the bytes must outlive it).
Archive OpenArchiveBytes(std::span<const uint8_t> zipped) {
  zip_error_t error;
  Zip().error_init(&error);
  zip_source_t* source = Zip().source_buffer_create(zipped.data(), zipped.size(), 0, &error);
  // On success the archive takes over the source; the buffer is read in place, not freed (the 0
  // argument), which is why zipped must outlive the archive.
  zip_t* archive = source != nullptr ? Zip().open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (archive == nullptr && source != nullptr) {
    Zip().source_free(source);  // the archive owns the source only once it is open
  }
  Zip().error_fini(&error);
  return Archive(archive);
}

Refusal UnzipBytes(std::span<const uint8_t> zipped, std::string_view entryName, uint64_t maxBytes,
                   std::vector<uint8_t>& plan) {
  if (Refusal missing = MissingLibrary(); !missing.empty()) {
    return missing;
  }
  Archive archive = OpenArchiveBytes(zipped);
  if (!archive) {
    return "it is not a readable zip archive";
  }
  zip_uint64_t index = 0;
  if (Refusal refusal = FindEntry(archive.get(), entryName, maxBytes, index); !refusal.empty()) {
    return refusal;
  }
  // Room for the size the archive states (already held to maxBytes), so that the plan is not
  // copied while it grows; an entry that is larger than it says still stops at maxBytes.
  zip_stat_t st;
  Zip().stat_init(&st);
  if (Zip().stat_index(archive.get(), index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
    plan.reserve(static_cast<size_t>(std::min<uint64_t>(st.size, maxBytes)));
  }
  auto keep = [&plan](const uint8_t* data, size_t size) {
    plan.insert(plan.end(), data, data + size);
    return true;
  };
  // keep never refuses, so Extract fails here only on a read error or by passing maxBytes.
  return Extract(archive.get(), index, maxBytes, keep);
}

}  // namespace

bool UnzipPlanFile(const std::filesystem::path& path, Prompter& prompter, uint64_t maxBytes) {
  // The entry is extracted onto the archive's own path, so the plan replaces the zip; an empty
  // entry name takes the first regular file.
  Refusal refusal = UnzipEntryInto(path, {}, path, maxBytes);
  if (refusal.empty()) {
    return true;
  }
  prompter.Tell("Can't unzip", "Unable to unzip " + path.string() + ": " + refusal + ".");
  return false;
}

std::optional<std::vector<uint8_t>> UnzipPlanBytes(std::span<const uint8_t> zipped, const std::string& name,
                                                   Prompter& prompter, uint64_t maxBytes) {
  std::vector<uint8_t> plan;
  // On a refusal plan may hold part of the entry, but it is dropped because nullopt is returned.
  Refusal refusal = UnzipBytes(zipped, {}, maxBytes, plan);
  if (refusal.empty()) {
    return plan;
  }
  prompter.Tell("Can't unzip", "Unable to unzip " + name + ": " + refusal + ".");
  return std::nullopt;
}

std::string ExtractZipEntry(const std::filesystem::path& archive, std::string_view entryName,
                            const std::filesystem::path& target, uint64_t maxBytes) {
  return UnzipEntryInto(archive, entryName, target, maxBytes);
}

std::string ExtractZipEntryBytes(std::span<const uint8_t> zipped, std::string_view entryName,
                                 uint64_t maxBytes, std::vector<uint8_t>& out) {
  // out is cleared both before and after, so it is empty on a refusal even when chunks were kept
  // before a read error or a size overrun.
  out.clear();
  Refusal refusal = UnzipBytes(zipped, entryName, maxBytes, out);
  if (!refusal.empty()) {
    out.clear();
  }
  return refusal;
}

}  // namespace plandera
