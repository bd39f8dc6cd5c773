/*
 * Keeps the text dialog's list as a file of lines in the data root. ReadPredefinedTexts falls back
 * to the default list when no file exists, refuses oversized files before reading them, and hands
 * the bytes to ParsePredefinedTexts. WritePredefinedTexts ends every line with a line break, which
 * the parser drops again.
 */
#include "core/settings/PredefinedTexts.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/settings/FileReplace.h"
#include "core/settings/TextEncoding.h"

namespace plandera {

std::vector<std::string> DefaultPredefinedTexts(const std::string& userName) {
  // The name is cut to its first 20 bytes.
  return {"Plan by: " + userName.substr(0, 20),
          "Print date:  PrintDate",
          "Print time:  PrintTime",
          "Print scale:  PrintScale",
          "Last Saved:  LastSaved",
          "CurrentDate",
          "CurrentTime"};
}

std::vector<std::string> ParsePredefinedTexts(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a UTF-8 signature
  // A final line break leaves start at the end, so it adds no empty line; blank lines inside the
  // file are kept as empty texts.
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) {
      end = bytes.size();
    }
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    // Each line is checked alone, so one file may mix UTF-8 lines with Windows-1252 ones.
    lines.push_back(IsValidUtf8(line) ? line : Windows1252ToUtf8(line));
    start = next;
  }
  return lines;
}

std::optional<std::vector<std::string>> ReadPredefinedTexts(const std::filesystem::path& dataRoot,
                                                            const std::string& userName) {
  const std::filesystem::path path = dataRoot / kPredefinedTextsFile;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return DefaultPredefinedTexts(userName);
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size is checked first so a large file is never read into memory.
  if (error || size > kMaxPredefinedTextsBytes) {
    return std::nullopt;
  }
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    return std::nullopt;
  }
  return ParsePredefinedTexts(*bytes);
}

bool WritePredefinedTexts(const std::filesystem::path& dataRoot, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += '\n';
  }
  return ReplaceFileContents(dataRoot / kPredefinedTextsFile, bytes);
}

std::vector<std::string> SortedPredefinedTexts(std::vector<std::string> lines) {
  auto folded = [](const std::string& s) {
    std::string out = s;
    for (char& c : out) {
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
  };
  // Stable, so texts that differ only in case keep their file order; lower-casing is done byte by
  // byte.
  std::stable_sort(lines.begin(), lines.end(),
                   [&](const std::string& a, const std::string& b) { return folded(a) < folded(b); });
  return lines;
}

}  // namespace plandera
