#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/PlnRec.h"

namespace plandera {

// A picture element keeps its file path in txt and the picture size at offsets
// 314–321, which are the path's characters 212–219: a path may use 211 bytes.
inline constexpr int kMaxPicturePathBytes = 211;

// The bytes a picture path is stored as: Windows-1252 when every character
// has a byte there, else the path's own UTF-8 bytes.
std::string PicturePathBytes(std::string_view utf8Path);

// Stores the path of a picture element. A path whose stored form is longer
// than 211 bytes is refused (a shortened path would name another file) and the
// record is left as it was; the picture size at 314–321 is never touched.
bool SetPicturePath(TPlnRec& rec, std::string_view utf8Path);

// The notice shown when a picture path is refused.
struct PicturePathNotice {
  std::string heading;
  std::string text;
};
PicturePathNotice PicturePathTooLongNotice(std::string_view utf8Path);

// The readings of a stored picture path, most likely first: as UTF-8 when the
// bytes are well-formed UTF-8 with at least one non-ASCII character, then as
// Windows-1252 (a pure ASCII path gives one reading). Never empty.
std::vector<std::string> PicturePathCandidates(const TPlnRec& rec);

// The first reading for which exists() answers true, else the first reading.
std::string ReadPicturePath(const TPlnRec& rec, const std::function<bool(const std::string&)>& exists);

}  // namespace plandera
