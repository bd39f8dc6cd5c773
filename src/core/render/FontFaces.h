#pragma once

#include <string>
#include <vector>

namespace plandera {

// The faces the font dialogs offer: "Arial", "Times New Roman" and "Courier
// New" first (they resolve to metric-compatible faces everywhere, so plans
// stay portable), then the installed faces in alphabetical order without
// regard to case, leaving out names a text record cannot hold (more than 20
// Windows-1252 bytes) and repeats. A stored face that is not installed is
// kept in the list (after the three) so a text keeps it unless the user picks another.
std::vector<std::string> OfferedFontFaces(const std::vector<std::string>& installed,
                                          const std::string& stored = {});

}  // namespace plandera
