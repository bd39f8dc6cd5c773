/*
 * Decides whether two plan names name the same plan, comparing the texts first and resolving
 * absolute paths through the file system only when the texts differ.
 */
#include "core/plans/PlanPath.h"

#include <filesystem>
#include <system_error>

namespace plandera {

namespace {

namespace fs = std::filesystem;

fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(path, ec);
  // When weakly_canonical fails the path is only normalised lexically, which removes "." and ".."
  // but follows no links.
  return ec ? path.lexically_normal() : resolved;
}

}  // namespace

bool SamePlanPath(std::string_view a, std::string_view b) {
  // An empty name matches nothing, not even another empty name.
  if (a.empty() || b.empty()) {
    return false;
  }
  if (a == b) {
    return true;
  }
  const fs::path pathA(a);
  const fs::path pathB(b);
  // Unequal relative names, such as unnamed plans, never match.
  if (!pathA.is_absolute() || !pathB.is_absolute()) {
    return false;
  }
  return Resolved(pathA) == Resolved(pathB);
}

}  // namespace plandera
