#pragma once

#include <QImage>
#include <optional>

namespace plandera {

// The picture as 8-bit palette indices when it uses at most 256 colours, its colour table
// holding exactly those colours in the order they first appear (top row first); nothing when it
// uses more. Plans drawn on the screen bitmap rarely use more than a handful of colours, and a
// palette picture is a quarter of the pixels to compress.
std::optional<QImage> ExactPaletteImage(const QImage& image);

}  // namespace plandera
