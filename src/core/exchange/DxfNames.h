#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plandera {

// A name as a DXF table entry may carry it: the characters DXF forbids in layer and style
// names (< > / \ " : ; ? * | = , and the backquote) and control characters become "_";
// an empty name becomes "_". Other bytes (Windows-1252) stay.
std::string DxfSafeName(std::string_view name);

// DxfSafeName of each name, kept unique without regard to case: a name already taken gets
// "_2", "_3", … appended. The result has the names' order.
std::vector<std::string> UniqueDxfNames(const std::vector<std::string>& names);

}  // namespace plandera
