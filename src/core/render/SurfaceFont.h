#pragma once

#include <string>

#include "core/render/ColorRef.h"

namespace plandera {

// A font as the surface draws it: a face name (kept as given; the Qt level
// resolves it, "Arial" to a metric-compatible face), the character height in
// device pixels (points x resolution / 72), style flags, colour and escapement
// in tenths of a degree, counter-clockwise (rotated text).
struct SurfaceFont {
  std::string name = "Arial";
  int height = 11;  // 8 points at 96 pixels per inch
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  ColorRef color = kBlack;
  int escapement = 0;
  friend bool operator==(const SurfaceFont&, const SurfaceFont&) = default;
};

}  // namespace plandera
