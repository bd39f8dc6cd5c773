#pragma once

#include <string_view>

namespace plandera {

// Whether two plan names name the same plan. An empty name names none; equal texts do; two absolute paths
// also do when they lead to the same place (paths on disk compare exactly, after resolving "..",
// "." and symbolic links as far as the path exists). "Unnamed Plan 3" matches only itself.
bool SamePlanPath(std::string_view a, std::string_view b);

}  // namespace plandera
