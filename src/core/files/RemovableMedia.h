#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plandera {

// One line of the mount table.
struct MountEntry {
  std::string mountPoint;
  std::string fsType;
  bool readOnly = false;  // mounted with "ro"
};

// The mount that holds a path (an absolute, normal path): the entry with the longest mount
// point that is the path or one of its folders; later entries win over earlier ones with the
// same mount point. mountsText is in the format of /proc/self/mounts (octal escapes decoded).
std::optional<MountEntry> FindMount(std::string_view mountsText, const std::filesystem::path& path);

// Whether a mount is what plans cannot be loaded from directly: read-only media or optical
// discs (iso9660, udf).
bool IsReadOnlyOrOptical(const MountEntry& mount);

// The mount point of the media holding the path when that media is read-only or an optical
// disc; nothing otherwise. Uses statvfs (ST_RDONLY) and /proc/self/mounts.
std::optional<std::string> ReadOnlyMediaMountPoint(const std::filesystem::path& path);

}  // namespace plandera
