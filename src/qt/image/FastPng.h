#pragma once

#include <QIODevice>
#include <QImage>

namespace plandera {

// Writes the picture as PNG, made for speed: an 8-bit palette picture with exactly its colours
// when it uses at most 256 of them, else 24-bit (32-bit with transparency); rows unfiltered
// (palette) or "sub"-filtered, compressed by zlib's run-length strategy. Plans are long runs of
// one colour, which that strategy compresses about as well as zlib's default does, at a
// fraction of its time. Answers whether the device took every byte.
bool WriteFastPng(const QImage& image, QIODevice& device);

}  // namespace plandera
