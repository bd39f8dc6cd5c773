/*
 * Decides whether a path lies on read-only or optical media. The path's deepest mount is found in
 * the mount table text, and statvfs is also checked. FindMount splits each table line into fields,
 * decodes the octal escapes in the mount point and type, and keeps the longest mount point that
 * contains the path. ReadOnlyMediaMountPoint feeds it /proc/self/mounts and returns the mount
 * point to name in the question.
 */
#include "core/files/RemovableMedia.h"

#include <sys/statvfs.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace plandera {
namespace {

// Mount table fields write blanks, tabs, newlines and backslashes as \040, \011, \012, \134.
std::string DecodeMountField(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // The check requires three characters after the backslash; a backslash that is not followed by
    // three octal digits is copied literally.
    if (field[i] == '\\' && i + 3 < field.size()) {
      std::string_view digits = field.substr(i + 1, 3);
      bool octal = digits.size() == 3 && digits.find_first_not_of("01234567") == std::string_view::npos;
      if (octal) {
        // "\040" gives 0*64 + 4*8 + 0 = 32, a blank.
        out += static_cast<char>((digits[0] - '0') * 64 + (digits[1] - '0') * 8 + (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  // Runs of blanks and tabs separate fields, so leading, trailing and repeated separators produce
  // no empty fields.
  size_t start = line.find_first_not_of(" \t");
  while (start != std::string_view::npos) {
    size_t end = line.find_first_of(" \t", start);
    fields.push_back(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(" \t", end);
  }
  return fields;
}

bool HasReadOnlyOption(std::string_view options) {
  size_t start = 0;
  // Using <= also examines the item after a trailing comma, and the single empty item of an empty
  // option list. "ro,nosuid" matches; "rw,errors=remount-ro" does not.
  while (start <= options.size()) {
    size_t end = options.find(',', start);
    if (end == std::string_view::npos) {
      end = options.size();
    }
    if (options.substr(start, end - start) == "ro") {
      return true;
    }
    start = end + 1;
  }
  return false;
}

// Whether mountPoint is path or one of its folders.
bool Holds(const std::string& mountPoint, const std::string& path) {
  // The root mount holds every absolute path.
  if (mountPoint == "/") {
    return !path.empty() && path.front() == '/';
  }
  // The next character must be the end or a slash, so "/mnt/cd" holds "/mnt/cd/plan.pln" but not
  // "/mnt/cdrom".
  return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
         (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

}  // namespace

std::optional<MountEntry> FindMount(std::string_view mountsText, const std::filesystem::path& path) {
  const std::string target = path.string();
  std::optional<MountEntry> best;
  std::istringstream lines{std::string(mountsText)};
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string_view> fields = Fields(line);
    // A line needs device, mount point, type and options; shorter lines are skipped.
    if (fields.size() < 4) {
      continue;
    }
    MountEntry entry{DecodeMountField(fields[1]), DecodeMountField(fields[2]), HasReadOnlyOption(fields[3])};
    // Using >= means that among equally long mount points the later line wins, so the mount listed
    // last over a folder is used.
    if (Holds(entry.mountPoint, target) && (!best || entry.mountPoint.size() >= best->mountPoint.size())) {
      best = entry;
    }
  }
  return best;
}

bool IsReadOnlyOrOptical(const MountEntry& mount) {
  return mount.readOnly || mount.fsType == "iso9660" || mount.fsType == "udf";
}

std::optional<std::string> ReadOnlyMediaMountPoint(const std::filesystem::path& path) {
  std::error_code ec;
  // The path is resolved as far as it exists; if that fails, no question is asked.
  std::filesystem::path absolute = std::filesystem::weakly_canonical(path, ec);
  if (ec) {
    return std::nullopt;
  }
  // An unreadable mount table gives empty text, so no mount is found and only statvfs decides.
  std::ifstream in("/proc/self/mounts");
  std::stringstream text;
  text << in.rdbuf();
  std::optional<MountEntry> mount = FindMount(text.str(), absolute);
  struct statvfs vfs {};
  bool readOnly = ::statvfs(absolute.c_str(), &vfs) == 0 && (vfs.f_flag & ST_RDONLY) != 0;
  if (readOnly || (mount && IsReadOnlyOrOptical(*mount))) {
    // When statvfs reports read-only but no mount line matched, the path's root is named instead.
    return mount ? mount->mountPoint : absolute.root_path().string();
  }
  return std::nullopt;
}

}  // namespace plandera
