#pragma once

#include <string>

namespace plandera {

// Whether bytes form valid UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& bytes);

// Windows-1252 bytes as UTF-8 text.
std::string Windows1252ToUtf8(const std::string& bytes);

// Settings text as UTF-8: every line that is not valid UTF-8 (a file written
// on Windows) is read as Windows-1252; a leading UTF-8 signature is dropped.
std::string SettingsTextToUtf8(const std::string& bytes);

}  // namespace plandera
