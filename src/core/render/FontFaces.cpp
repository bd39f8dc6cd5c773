/*
 * Builds the font list the dialogs offer. The three portable faces come first, then a stored face
 * that is not installed, then the installed faces that fit a text record, each listed once and
 * sorted. Faces are compared after Windows-1252 encoding, using the model's text comparison.
 */
#include "core/render/FontFaces.h"

#include <algorithm>

#include "core/model/PlnRec.h"
#include "core/model/Windows1252.h"

namespace plandera {
namespace {

// A face fits when it is not empty, encodes to Windows-1252, and takes at most kFontNameCapacity
// bytes.
bool FitsRecord(const std::string& face) {
  std::string bytes;
  return !face.empty() && TryEncodeWindows1252(face, bytes) &&
         bytes.size() <= static_cast<size_t>(kFontNameCapacity);
}

bool SameFace(const std::string& a, const std::string& b) {
  return SameTextWindows1252(EncodeWindows1252(a), EncodeWindows1252(b));
}

}  // namespace

std::vector<std::string> OfferedFontFaces(const std::vector<std::string>& installed,
                                          const std::string& stored) {
  std::vector<std::string> faces = {"Arial", "Times New Roman", "Courier New"};
  auto listed = [&faces](const std::string& face) {
    return std::any_of(faces.begin(), faces.end(), [&](const std::string& f) { return SameFace(f, face); });
  };
  // The stored face is added here only when it is not installed, and it skips the FitsRecord
  // check; an installed stored face takes its place in the sorted rest.
  if (!stored.empty() && !listed(stored) &&
      std::none_of(installed.begin(), installed.end(),
                   [&](const std::string& f) { return SameFace(f, stored); })) {
    faces.push_back(stored);
  }
  std::vector<std::string> rest;
  for (const std::string& face : installed) {
    if (FitsRecord(face) && !listed(face) &&
        std::none_of(rest.begin(), rest.end(), [&](const std::string& f) { return SameFace(f, face); })) {
      rest.push_back(face);
    }
  }
  // The sort is stable, so names that compare equal keep the order in which they were installed.
  std::stable_sort(rest.begin(), rest.end(), [](const std::string& a, const std::string& b) {
    return CompareTextWindows1252(EncodeWindows1252(a), EncodeWindows1252(b)) < 0;
  });
  faces.insert(faces.end(), rest.begin(), rest.end());
  return faces;
}

}  // namespace plandera
