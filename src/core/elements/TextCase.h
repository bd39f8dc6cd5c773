#pragma once

#include <string>

namespace plandera {

// The case buttons of the text dialog, on UTF-8 text (characters a text
// record cannot hold become "?" first, as they would when stored).
std::string UpperCaseText(const std::string& utf8);
std::string LowerCaseText(const std::string& utf8);
// Lower case with the first letter of every run of letters and digits in
// upper case: "o'neil's 2ND floor" becomes "O'Neil'S 2nd Floor".
std::string MixedCaseText(const std::string& utf8);

}  // namespace plandera
