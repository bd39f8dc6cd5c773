#pragma once

#include <string>
#include <string_view>

#include "core/units/Rounding.h"

namespace plandera {

// Picture formatting of numbers: "0" is a digit that is always written, "#" a digit written
// only when significant, "." the decimal point ("000", "00.0", "0.00"). Other characters of a
// picture are ignored. The value is rounded half away from zero to the picture's last
// decimal; a result that rounds to zero carries no minus sign.
//
// The rounding is done on the decimal value: an exact fraction is expanded digit by digit,
// and a double is first written as the shortest decimal that reads back as the same double
// (so 2.675, which is stored as 2.67499999..., is formatted as the 2.675 the user sees).
std::string FormatFloat(std::string_view picture, Fraction value);
std::string FormatFloat(std::string_view picture, double value);

}  // namespace plandera
