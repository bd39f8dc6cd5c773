#pragma once

#include <QImage>
#include <QRect>
#include <string>

#include "core/render/ColorRef.h"

namespace plandera::test {

// A white 32-bit image of the given size, the way the screen bitmap starts.
QImage WhiteImage(int width, int height);

// The colour of one pixel as 0x00BBGGRR.
ColorRef PixelAt(const QImage& image, int x, int y);

// The bounding box of the pixels that differ from `background`; null when none do.
QRect InkBox(const QImage& image, ColorRef background = kWhite);

// How many pixels of a rectangle have the colour.
int CountColor(const QImage& image, const QRect& area, ColorRef color);

// The path of a golden picture in tests/golden/surface.
std::string GoldenPath(const std::string& name);

// Compares an image with its golden picture pixel for pixel. With the
// environment variable PLANDERA_ACCEPT_GOLDEN set, writes the image as the new
// golden picture instead. Answers an empty string or what differs.
std::string CompareWithGolden(const QImage& image, const std::string& name);

}  // namespace plandera::test
