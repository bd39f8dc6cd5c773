#pragma once

#include <cstddef>

namespace plandera {

// The room FormatDxfReal may need.
inline constexpr std::size_t kDxfRealRoom = 80;

// Writes a DXF real at `at` (at most kDxfRealRoom - 1 bytes) and answers the end: plain decimals,
// as short as they read back exactly, always with a decimal point ("12.0"); what is not a finite
// number, and minus zero, as 0.0. Values beyond plain notation's room take the exponent form.
char* FormatDxfReal(char* at, double value);

}  // namespace plandera
