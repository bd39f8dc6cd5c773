#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace plandera {

// The twelve most recently chosen colours, newest first, kept as colour texts
// ("#ff0000") one to a line in "edLstCol.Dat" in the data root. A file is
// taken only when it holds exactly twelve colour texts; otherwise the list is
// the twelve defaults.
class RecentColours {
 public:
  static constexpr std::size_t kCount = 12;
  static constexpr const char* kFileName = "edLstCol.Dat";
  static const std::array<const char*, kCount> kDefaults;

  explicit RecentColours(std::filesystem::path dataRoot);

  // Reads the file (or takes the defaults).
  void Load();
  // Writes the list; a failure is not reported to the user.
  bool Save() const;

  // A colour chosen from the chart: when no entry has the same colour it is
  // put first, the oldest falls out, and the file is written. True when the
  // list changed.
  bool Choose(const std::string& colourText);

  const std::vector<std::string>& colours() const { return colours_; }
  std::filesystem::path path() const { return dataRoot_ / kFileName; }

 private:
  std::filesystem::path dataRoot_;
  std::vector<std::string> colours_;
};

}  // namespace plandera
