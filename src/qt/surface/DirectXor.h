#pragma once

#include <cstdint>

#include "core/render/Picture.h"

namespace plandera {

// Xors a picture straight into the bits of an opaque 32-bit bitmap, its top-left corner at a
// device pixel, leaving out what falls outside the bitmap: what the painter's
// source-xor-destination copy makes of it, without converting the picture into an image first.
// The ghost of a moved selection is drawn this way twice per step of the pointer, and may be as
// large as the screen bitmap.
void XorPictureInto(std::uint32_t* bits, int wordsPerLine, int width, int height, const Picture& picture,
                    long long left, long long top);

}  // namespace plandera
