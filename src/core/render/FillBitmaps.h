#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/render/SurfaceBrush.h"

namespace plandera {

// The program's pattern bitmaps "1.BMP" … "39.BMP", compiled in at build time
// (data/patterns draws them): a file's bytes by its name, empty for an unknown name.
std::span<const unsigned char> FillBitmapFile(std::string_view name);

// An 8 x 8 one-bit BMP as a brush pattern, its darker palette entry as ink.
// std::nullopt for anything else (other sizes, depths, compression, short data).
std::optional<BrushPattern> DecodeMonoBitmap(std::span<const unsigned char> bytes);

// Pattern bitmap `number` (1 … 39), decoded on first use; std::nullopt for
// other numbers or a bitmap that does not decode.
std::optional<BrushPattern> FillBitmap(int number);

// What pattern bitmap `number` (1 … 39) shows, in words ("Herringbone"); empty
// for other numbers.
std::string_view FillBitmapName(int number);

}  // namespace plandera
