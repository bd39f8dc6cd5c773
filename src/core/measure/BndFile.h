#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/measure/MetesEntry.h"

namespace plandera {

// Metes-and-bounds list files (*.bnd): the list's lines, each ended by CR LF, nothing
// else. Reading takes CR LF or LF and ignores blank lines at the end; any other line that
// is neither a bearing nor a due entry (with a distance that reads back), or a file over
// 1 MB, refuses the whole file.
inline constexpr size_t kMaxBndBytes = 1024 * 1024;
inline constexpr const char* kLastListName = "Lastlist.bnd";
inline constexpr const char* kBndInvalidHeading = "Invalid file";
inline constexpr const char* kBndInvalidText = "not a metes and bounds list";

// The bytes of a list file.
std::string BndText(std::span<const TMetesEntry> entries);

// The entries of a list file's bytes, or nothing when it is not a list.
std::optional<std::vector<TMetesEntry>> ParseBndText(std::string_view bytes, bool metric);

// Reading a list file: the entries, or why not.
enum class TBndReadError { None, Missing, CannotRead, NotAList };
struct TBndRead {
  TBndReadError Error = TBndReadError::None;
  std::vector<TMetesEntry> Entries;
};
TBndRead ReadBndFile(const std::filesystem::path& path, bool metric);

// Writes a list file through a temporary file renamed over the old one; 0 on success, else
// the system's error number (the old file is then as it was).
int WriteBndFile(const std::filesystem::path& path, std::span<const TMetesEntry> entries);

}  // namespace plandera
