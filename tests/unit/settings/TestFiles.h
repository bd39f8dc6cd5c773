/*
 * Binary-mode file helpers, so that CR, NUL and stray bytes pass through unchanged.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace plandera::test {

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char buffer[4096];
  // The last short read sets fail, but gcount still counts its bytes, so they are kept; a file
  // that cannot be opened gives an empty string.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  return bytes;
}

}  // namespace plandera::test
