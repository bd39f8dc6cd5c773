#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "core/model/PlnRec.h"
#include "core/services/Prompter.h"

namespace plandera {

// Record 0 of a clip file: Task 16, BegPt (2000000, 1000000) — the reverse of a plan header's,
// so that a plan chosen as a clip is refused — EndPt (2, day of saving), the drawing mode in
// Layer.id and "QR Clip" as the layer name; every other byte zero.
inline constexpr int32_t kClipHeaderBegX = 2000000;
inline constexpr int32_t kClipHeaderBegY = 1000000;
inline constexpr const char* kClipHeaderName = "QR Clip";

// The largest clip file loaded: a clip this size is already about 3 million elements.
inline constexpr uint64_t kMaxClipFileBytes = uint64_t{1} << 30;

TPlnRec BuildClipHeader(uint8_t metricMode, int32_t dayNumber);

// What the first 12 bytes of a file say it is. A current clip starts with Task 16 and
// BegPt (2000000, 1000000); an older 196-byte clip has Task 16, three alignment bytes and that
// pair at bytes 4–11. Anything else (plans, zips, short or empty files) is not a clip.
enum class ClipFileKind { Current, Older, NotAClip };
ClipFileKind KindOfClipBytes(std::span<const uint8_t> bytes);

// The elements of a clip and the drawing mode its header names.
struct ClipContents {
  uint8_t metricMode = 0;
  std::vector<TPlnRec> records;
};

// The elements of a current clip's bytes (a partial last record is ignored); nothing when the
// bytes are not a current clip.
std::optional<ClipContents> ParseClipBytes(std::span<const uint8_t> bytes);

// How reading a clip file ended.
enum class ClipReadResult {
  Loaded,
  CantOpen,  // the file could not be opened
  NotAClip,  // wrong header, unreadable, too large, or an older clip that could not be converted
};

// Reads a whole clip file. An older clip is first converted in place by the plan converter
// (".~~" temporary file, the old file kept as ".bk"); the converter tells the user when that
// fails. Nothing is handed out unless the whole file was read.
ClipReadResult ReadClipFile(const std::filesystem::path& path, Prompter& prompter, ClipContents& out,
                            uint64_t maxBytes = kMaxClipFileBytes);

// How writing a clip file ended.
enum class ClipWriteResult { Written, CantCreate, CantSave };

// Writes the header and the records as a whole new file; an earlier file of that name stays
// as it was unless everything was written.
ClipWriteResult WriteClipFile(const std::filesystem::path& path, const TPlnRec& header,
                              std::span<const TPlnRec> records);

}  // namespace plandera
