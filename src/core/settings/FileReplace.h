#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plandera {

// Writes a whole file through a temporary file beside it ("<name>.tmp") that
// is renamed over the old one, so a failed or interrupted write leaves the
// previous file as it was. Creates no folders. True on success.
bool ReplaceFileContents(const std::filesystem::path& path, const std::string& bytes);

// The whole content of a file, or std::nullopt when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace plandera
