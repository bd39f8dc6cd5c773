#pragma once

#include <array>
#include <cstdint>

#include "core/model/PlnRec.h"

namespace plandera {

// The four corners of a band of half-width w about the line from a to b: a and b moved by
// w at θ + 90°, then b and a moved by w at θ − 90°, θ the direction a → b.
std::array<TPoint32, 4> WindowCorners(TPoint32 a, TPoint32 b, double w);

// The rectangle of a stored window in plan units (BegPt + pts[0 … 3]), for hit tests.
std::array<TPoint32, 4> WindowRectangle(const TPlnRec& window);

// The clearing band of a stored window (BegPt + pts[4 … 7]); none below 8 points.
bool WindowHasClearingBand(const TPlnRec& window);
std::array<TPoint32, 4> WindowClearingBand(const TPlnRec& window);

}  // namespace plandera
