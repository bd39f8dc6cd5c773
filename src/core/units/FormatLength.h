#pragma once

#include <cstdint>
#include <string>

#include "core/units/DrawingUnits.h"

namespace plandera {

// The foot and inch marks and the metric designations, indexed by metric style.
inline constexpr char kFootMark = '\'';
inline constexpr char kInchMark = '"';
const char* MetricDesignation(int metricStyle);  // "mm", "cm", "m"; "" out of range

// Lengths beyond this many plan units are written as this many (no plan comes near it; the
// bound keeps the exact arithmetic within 64 bits).
inline constexpr std::int64_t kLongestFormattedLength = std::int64_t{1} << 50;

// The one routine that turns a length in plan units into text: dimensions, read-outs, speed
// and snap labels, the preferences sample and printing all write lengths through it.
// usaStyle is a UsaLengthStyle (0..3), metricStyle a MetricLengthStyle (0..2); other values
// give an empty text. Reads the mode, UnitsPerInch, ShowMMDesignations and ConvertDimensions.
std::string FormatLength(const DrawingUnits& units, std::int64_t value, int usaStyle, int metricStyle);

}  // namespace plandera
