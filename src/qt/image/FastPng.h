#pragma once

#include <QIODevice>
#include <QImage>

namespace plandera {

// Writes the picture as PNG, made for speed: an 8-bit palette picture with exactly its colours
// when it uses at most 256 of them (else 32-bit), compressed at zlib level 1. On plans this
// writes files somewhat larger than the default level does, in a fraction of the time.
// Answers whether the device took every byte.
bool WriteFastPng(const QImage& image, QIODevice& device);

}  // namespace plandera
