/*
 * Builds the Window menu: each open plan with a name becomes an item, and ShortenPlanCaption fits
 * its path to a length by cutting folders from the middle, then all folders, then the start of the
 * file name. Lengths count UTF-8 code points rather than bytes, so the helpers skip continuation
 * bytes.
 */
#include "core/plans/WindowMenu.h"

#include <algorithm>

namespace plandera {

namespace {

constexpr std::string_view kEllipsis = "...";

bool IsContinuationByte(char c) {
  // A byte of the form 10xxxxxx continues a multi-byte UTF-8 character; every other byte starts
  // one.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePoints(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// The last `count` code points of the text.
std::string_view LastCodePoints(std::string_view text, int count) {
  size_t start = text.size();
  // Walks back from the end and stops on the byte that starts the count-th code point. Example:
  // "aé" (3 bytes) with count 1 gives "é".
  while (start > 0 && count > 0) {
    --start;
    if (!IsContinuationByte(text[start])) {
      --count;
    }
  }
  return text.substr(start);
}

// The path split at its slashes; a leading slash gives an empty first part.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    // Example: "/home/a.pln" gives "", "home" and "a.pln".
    parts.push_back(
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) {
      return parts;
    }
    start = slash + 1;
  }
}

// "/home/" for an absolute path, "Plans/" for a relative one: the part that always stays.
size_t HeadParts(const std::vector<std::string_view>& parts) {
  return parts.front().empty() ? 2 : 1;
}

std::string Joined(const std::vector<std::string_view>& parts, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) {
    text += parts[i];
    text += '/';
  }
  return text;
}

}  // namespace

std::string ShortenPlanCaption(std::string_view name, int maxLength) {
  const int ellipsisLength = static_cast<int>(kEllipsis.size());
  // At least four code points, so the last fallback still keeps one character of the file name
  // after "...".
  maxLength = std::max(maxLength, ellipsisLength + 1);
  if (CodePoints(name) <= maxLength) {
    return std::string(name);
  }
  const std::vector<std::string_view> parts = SplitPath(name);
  const std::string_view fileName = parts.back();
  const size_t folders = parts.size() - 1;
  const size_t headParts = HeadParts(parts);
  if (folders > headParts) {
    // Omit the folders from headParts up to `tailStart` − 1, keeping as many last folders as fit.
    const std::string head = Joined(parts, 0, headParts) + std::string(kEllipsis) + "/";
    std::string best;
    // The first round keeps no tail folder, and each later round keeps one more. Example:
    // "/home/u/x/Plans/house.pln" tries "/home/.../house.pln", then "/home/.../Plans/house.pln",
    // and so on, and stops at the first that is too long.
    for (size_t tailStart = folders; tailStart > headParts; --tailStart) {
      std::string candidate = head + Joined(parts, tailStart, folders) + std::string(fileName);
      if (CodePoints(candidate) > maxLength) {
        break;
      }
      best = std::move(candidate);
    }
    if (!best.empty()) {
      return best;
    }
  }
  std::string shortest = std::string(kEllipsis) + "/" + std::string(fileName);
  // Only a path with a folder gets ".../"; a bare file name goes straight to "..." plus its end.
  if (folders > 0 && CodePoints(shortest) <= maxLength) {
    return shortest;
  }
  return std::string(kEllipsis) + std::string(LastCodePoints(fileName, maxLength - ellipsisLength));
}

std::vector<WindowMenuItem> WindowMenuItems(const TPRecs& plans) {
  std::vector<WindowMenuItem> items;
  if (plans.IsEmptyState()) {
    return items;
  }
  for (int i = 0; i < plans.Count(); ++i) {
    const std::string& name = plans.At(i).FileName;
    if (!name.empty()) {
      items.push_back({i, ShortenPlanCaption(name), name, i == plans.CurrentIndex()});
    }
  }
  return items;
}

}  // namespace plandera
