/*
 * Cleans names for DXF tables and keeps them distinct. DxfSafeName replaces forbidden and control
 * bytes one for one. UniqueDxfNames adds numeric suffixes, comparing names without regard to case
 * through Taken.
 */
#include "core/exchange/DxfNames.h"

#include <string_view>

#include "core/model/Windows1252.h"

namespace plandera {
namespace {

constexpr std::string_view kForbidden = "<>/\\\":;?*|=,`";

bool Taken(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& other : names) {
    if (SameTextWindows1252(other, name)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string DxfSafeName(std::string_view name) {
  std::string safe;
  safe.reserve(name.size());
  for (const char c : name) {
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    // For example, "a/b" becomes "a_b", and a tab becomes "_".
    safe += control || kForbidden.find(c) != std::string_view::npos ? '_' : c;
  }
  return safe.empty() ? "_" : safe;
}

std::vector<std::string> UniqueDxfNames(const std::vector<std::string>& names) {
  std::vector<std::string> unique;
  unique.reserve(names.size());
  for (const std::string& name : names) {
    const std::string safe = DxfSafeName(name);
    std::string candidate = safe;
    // The suffix grows until the name is free. For example, {"x_2", "x", "x"} gives "x_2", "x" and
    // then "x_3", because "x_2" is already taken.
    for (int n = 2; Taken(unique, candidate); ++n) {
      candidate = safe + "_" + std::to_string(n);
    }
    unique.push_back(std::move(candidate));
  }
  return unique;
}

}  // namespace plandera
