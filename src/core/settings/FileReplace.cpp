/*
 * Both helpers work on whole files. ReplaceFileContents writes the bytes to "<path>.tmp", renames
 * that over the target, and removes the temporary on any failure. ReadFileBytes reads a regular
 * file in 4096-byte chunks into one string.
 */
#include "core/settings/FileReplace.h"

#include <fstream>
#include <system_error>

namespace plandera {

bool ReplaceFileContents(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temporary = path;
  // Appending to the whole path keeps the temporary in the target's folder, e.g. "a/x.ini" becomes
  // "a/x.ini.tmp".
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close because buffered bytes are only flushed there, so a failed flush still
    // counts as a failed write.
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string bytes;
  char buffer[4096];
  // The last short chunk makes read fail, yet gcount still holds its byte count, so those bytes
  // are appended before the loop ends.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace plandera
