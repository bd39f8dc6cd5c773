#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plandera {

// Reads an integer as the settings file holds it: optional blanks around an
// optional sign and decimal digits, or a hexadecimal value written "$FF" or
// "0xFF" (hexadecimal values are 32-bit patterns, so "$FF000000" is negative).
// std::nullopt for anything else, including values that do not fit 32 bits.
std::optional<std::int32_t> ParseIniInteger(const std::string& text);

}  // namespace plandera
