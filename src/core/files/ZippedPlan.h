#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Prompter.h"

namespace plandera {

// The largest plan a zipped plan may unpack to: a million records and some room.
inline constexpr uint64_t kMaxUnzippedPlanBytes = 400ull * 1024 * 1024;

// Replaces a zipped plan by its content in place: the archive's first regular-file entry,
// whatever its name inside the archive, is extracted to a temporary file beside the plan and
// renamed over the plan only when the whole entry came out; no other entry is extracted.
// An entry that is a link, is encrypted, names a path leaving the plan's folder or would
// unpack to more than maxBytes is refused. Every refusal and failure is reported ("Can't
// unzip") and leaves the zipped file as it was; answers whether the plan was replaced.
bool UnzipPlanFile(const std::filesystem::path& path, Prompter& prompter,
                   uint64_t maxBytes = kMaxUnzippedPlanBytes);

// The plan inside a zipped plan held in memory, read with the same checks and refusals as
// UnzipPlanFile (name stands for the plan's path in the message); nothing is written to disk.
// Never holds more than maxBytes of the plan, whatever the archive claims.
std::optional<std::vector<uint8_t>> UnzipPlanBytes(std::span<const uint8_t> zipped, const std::string& name,
                                                   Prompter& prompter,
                                                   uint64_t maxBytes = kMaxUnzippedPlanBytes);

// One named entry of an archive (its name compared without regard to case; an empty name takes
// the first regular-file entry), extracted to target through a temporary file with the checks
// and refusals of UnzipPlanFile. Answers why it was refused, or an empty text when target now
// holds the entry. Nothing is shown: the caller words its own message.
std::string ExtractZipEntry(const std::filesystem::path& archive, std::string_view entryName,
                            const std::filesystem::path& target, uint64_t maxBytes);

// The same, from an archive held in memory into out (left empty on a refusal).
std::string ExtractZipEntryBytes(std::span<const uint8_t> zipped, std::string_view entryName,
                                 uint64_t maxBytes, std::vector<uint8_t>& out);

}  // namespace plandera
