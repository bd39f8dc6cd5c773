#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plandera {

// The pre-defined texts of the text dialog, kept one per line in "QRXTxt.Lst"
// in the data root.
inline constexpr const char* kPredefinedTextsFile = "QRXTxt.Lst";
// A larger file is no list of texts: it is not read.
inline constexpr std::uintmax_t kMaxPredefinedTextsBytes = 1024 * 1024;

// The list a data root starts with: "Plan by: " and the user's name (at most
// 20 characters), then the print and save macros.
std::vector<std::string> DefaultPredefinedTexts(const std::string& userName);

// Splits the file's bytes into lines (LF or CR-LF; a trailing line break adds
// no line). Lines that are not UTF-8 are read as Windows-1252.
std::vector<std::string> ParsePredefinedTexts(const std::string& bytes);

// The list of a data root: the file's lines, the default list when there is
// no file, and std::nullopt when the file cannot be read or is too large.
std::optional<std::vector<std::string>> ReadPredefinedTexts(const std::filesystem::path& dataRoot,
                                                            const std::string& userName);

// Writes the list as UTF-8, one line each, replacing the file as a whole. True on success.
bool WritePredefinedTexts(const std::filesystem::path& dataRoot, const std::vector<std::string>& lines);

// The list as the dialog shows it: sorted without regard to case.
std::vector<std::string> SortedPredefinedTexts(std::vector<std::string> lines);

}  // namespace plandera
