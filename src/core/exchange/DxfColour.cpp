/*
 * Converts between DXF colour indices and RGB colours. AciColour builds each colour from fixed
 * tables or, for indices 10 to 249, from HueColour. NearestAci searches all of them for the
 * closest colour by squared RGB distance.
 */
#include "core/exchange/DxfColour.h"

#include <array>
#include <limits>

namespace plandera {
namespace {

// Indices 10 … 249 run through 24 hues in 15-degree steps; each hue has five shades
// (full, 165, 127, 76 and 38 of 255), each as a pure and as a paled colour.
ColorRef HueColour(int index) {
  // e.g. index 35 gives hue 2 and variant 5: sector 0, step 2 gives (255, 127, 0), paled to (255,
  // 191, 127), then shade 127 gives (127, 95, 63).
  const int hue = (index - 10) / 10;  // 0 … 23
  const int variant = (index - 10) % 10;
  // The channels rise and fall in quarter steps over each 60 degrees.
  constexpr std::array<int, 5> kRamp = {0, 63, 127, 191, 255};
  const int sector = hue / 4;
  const int step = hue % 4;
  int r = 0;
  int g = 0;
  int b = 0;
  switch (sector) {
    case 0:
      r = 255;
      g = kRamp[step];
      break;
    case 1:
      r = kRamp[4 - step];
      g = 255;
      break;
    case 2:
      g = 255;
      b = kRamp[step];
      break;
    case 3:
      g = kRamp[4 - step];
      b = 255;
      break;
    case 4:
      r = kRamp[step];
      b = 255;
      break;
    default:
      r = 255;
      b = kRamp[4 - step];
      break;
  }
  // Integer halving moves each channel half-way to 255, rounding down.
  if (variant % 2 == 1) {  // paled toward white
    r += (255 - r) / 2;
    g += (255 - g) / 2;
    b += (255 - b) / 2;
  }
  constexpr std::array<int, 5> kShade = {255, 165, 127, 76, 38};
  const int shade = kShade[variant / 2];
  return RGBColor(r * shade / 255, g * shade / 255, b * shade / 255);
}

}  // namespace

ColorRef AciColour(int index) {
  static constexpr std::array<ColorRef, 10> kFirst = {kBlack,
                                                      RGBColor(255, 0, 0),
                                                      RGBColor(255, 255, 0),
                                                      RGBColor(0, 255, 0),
                                                      RGBColor(0, 255, 255),
                                                      RGBColor(0, 0, 255),
                                                      RGBColor(255, 0, 255),
                                                      RGBColor(255, 255, 255),
                                                      RGBColor(128, 128, 128),
                                                      RGBColor(192, 192, 192)};
  static constexpr std::array<int, 6> kGreys = {51, 91, 132, 173, 214, 255};
  // Index 0 is outside every range and, like any index below 0 or above 255, gives black.
  if (index >= 1 && index <= 9) {
    return kFirst[index];
  }
  if (index >= 10 && index <= 249) {
    return HueColour(index);
  }
  if (index >= 250 && index <= 255) {
    const int grey = kGreys[index - 250];
    return RGBColor(grey, grey, grey);
  }
  return kBlack;
}

int NearestAci(ColorRef colour) {
  colour &= 0xFFFFFF;
  // Black maps to the foreground index, which the search below skips, so no other colour gets it.
  if (colour == kBlack) {
    return kAciForeground;
  }
  int best = 1;
  // Three squared channel differences reach at most 195075, far below the limit of long.
  long best2 = std::numeric_limits<long>::max();
  for (int index = 1; index <= 255; ++index) {
    if (index == kAciForeground) {
      continue;
    }
    const ColorRef entry = AciColour(index);
    const long dr = RedOf(entry) - RedOf(colour);
    const long dg = GreenOf(entry) - GreenOf(colour);
    const long db = BlueOf(entry) - BlueOf(colour);
    const long distance = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lowest index among equally near entries.
    if (distance < best2) {
      best2 = distance;
      best = index;
    }
  }
  return best;
}

}  // namespace plandera
