#pragma once

#include <QImage>
#include <string>

#include "core/render/ColorRef.h"

namespace plandera::test {

// The path of a reference picture in tests/golden/render.
std::string RenderGoldenPath(const std::string& name);

// Compares a rendered picture with its reference pixel for pixel and answers
// an empty string, or what differs. On a difference the actual picture and a
// difference picture (matching pixels faded, differing ones red) are written
// beside the reference as NAME.actual.png and NAME.diff.png. With the
// environment variable PLANDERA_ACCEPT_GOLDEN set (tools/accept-golden.sh),
// the picture becomes the new reference instead.
std::string CompareWithRenderGolden(const QImage& image, const std::string& name);

// The same for the reference pictures of another folder of tests/golden ("text").
std::string GoldenPath(const std::string& folder, const std::string& name);
std::string CompareWithGolden(const QImage& image, const std::string& folder, const std::string& name);

// The number of pixels of the picture in exactly that colour.
int CountColour(const QImage& image, ColorRef colour);

}  // namespace plandera::test
