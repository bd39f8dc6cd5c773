/*
 * Turns a picture path into the bytes kept in a record's txt field and back. Writing encodes to
 * Windows-1252 where possible, else keeps the UTF-8 bytes, and refuses any result over
 * kMaxPicturePathBytes. Reading builds the possible decodings, and a caller's existence test picks
 * one.
 */
#include "core/model/PicturePath.h"

#include <algorithm>

#include "core/model/Windows1252.h"

namespace plandera {

std::string PicturePathBytes(std::string_view utf8Path) {
  std::string bytes;
  if (TryEncodeWindows1252(utf8Path, bytes)) {
    return bytes;
  }
  // When the encoding fails, the UTF-8 bytes themselves are stored; PicturePathCandidates later
  // tries both readings.
  return std::string(utf8Path);
}

bool SetPicturePath(TPlnRec& rec, std::string_view utf8Path) {
  std::string bytes = PicturePathBytes(utf8Path);
  // The limit counts stored bytes, not characters: "é" takes 1 byte in Windows-1252 but 2 in
  // UTF-8.
  if (bytes.size() > static_cast<size_t>(kMaxPicturePathBytes)) {
    return false;
  }
  rec.Text.txt.SetBytes(bytes);
  return true;
}

PicturePathNotice PicturePathTooLongNotice(std::string_view utf8Path) {
  return {"Picture path too long",
          "The picture's file path is longer than " + std::to_string(kMaxPicturePathBytes) +
              " characters and cannot be kept in the plan:\r\n" + std::string(utf8Path) +
              "\r\n\r\nMove the picture to a folder with a shorter path and insert it again."};
}

std::vector<std::string> PicturePathCandidates(const TPlnRec& rec) {
  std::string bytes = rec.Text.txt.Bytes();
  std::vector<std::string> readings;
  bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // A pure ASCII path reads the same either way, so the UTF-8 reading is added only when it can
  // differ.
  if (!ascii && IsValidUtf8(bytes)) {
    readings.push_back(bytes);
  }
  readings.push_back(DecodeWindows1252(bytes));
  return readings;
}

std::string ReadPicturePath(const TPlnRec& rec, const std::function<bool(const std::string&)>& exists) {
  std::vector<std::string> readings = PicturePathCandidates(rec);
  for (const std::string& path : readings) {
    if (exists && exists(path)) {
      return path;
    }
  }
  // front() always exists because the Windows-1252 reading is always pushed; an empty exists
  // function also lands here.
  return readings.front();
}

}  // namespace plandera
