/*
 * Reads and writes metes-and-bounds lists as text, one TMetesEntry's Text per line. Reading goes
 * through ReadBndFile, then ParseBndText, then ParseMetesEntry for each line, so a single
 * unreadable line rejects the whole file. Writing builds the text with BndText and puts it on disk
 * through an AtomicFileWriter.
 */
#include "core/measure/BndFile.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "core/files/AtomicFileWriter.h"

namespace plandera {

std::string BndText(std::span<const TMetesEntry> entries) {
  std::string text;
  for (const TMetesEntry& entry : entries) {
    text += entry.Text;
    text += "\r\n";
  }
  return text;
}

std::optional<std::vector<TMetesEntry>> ParseBndText(std::string_view bytes, bool metric) {
  if (bytes.size() > kMaxBndBytes) {
    return std::nullopt;
  }
  std::vector<std::string_view> lines;
  // Splits on LF and strips one trailing CR, so "a\r\nb\n" and "a\nb" both give the lines "a" and
  // "b"; a last line without LF is kept.
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    }
    lines.push_back(line);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  // Only blank lines at the end are dropped; a blank line in the middle still goes to
  // ParseMetesEntry.
  while (!lines.empty() && lines.back().empty()) {
    lines.pop_back();
  }
  std::vector<TMetesEntry> entries;
  for (std::string_view line : lines) {
    std::optional<TMetesEntry> entry = ParseMetesEntry(line, metric);
    if (!entry) {
      return std::nullopt;
    }
    entries.push_back(std::move(*entry));
  }
  return entries;
}

TBndRead ReadBndFile(const std::filesystem::path& path, bool metric) {
  std::error_code error;
  // A path that exists but is not a regular file, such as a folder, is reported as not a list
  // rather than as missing.
  if (!std::filesystem::is_regular_file(path, error)) {
    return {std::filesystem::exists(path, error) ? TBndReadError::NotAList : TBndReadError::Missing, {}};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return {TBndReadError::CannotRead, {}};
  }
  // One byte more than a list may have tells a file that is too large without reading it all.
  std::string bytes(kMaxBndBytes + 1, '\0');
  // A short read sets failbit and eofbit, which is the normal case here; only badbit counts as a
  // read error.
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) {
    return {TBndReadError::CannotRead, {}};
  }
  // gcount is what was actually read; a file of kMaxBndBytes + 1 bytes or more keeps that many,
  // and ParseBndText refuses it by size.
  bytes.resize(static_cast<size_t>(in.gcount()));
  std::optional<std::vector<TMetesEntry>> entries = ParseBndText(bytes, metric);
  if (!entries) {
    return {TBndReadError::NotAList, {}};
  }
  return {TBndReadError::None, std::move(*entries)};
}

int WriteBndFile(const std::filesystem::path& path, std::span<const TMetesEntry> entries) {
  AtomicFileWriter writer(path);
  if (!writer.ok()) {
    // Falls back to EIO so that a failed open is never reported as success by 0.
    return writer.error() != 0 ? writer.error() : EIO;
  }
  const std::string text = BndText(entries);
  if (int error = writer.Write(text.data(), text.size()); error != 0) {
    return error;
  }
  return writer.Commit();
}

}  // namespace plandera
