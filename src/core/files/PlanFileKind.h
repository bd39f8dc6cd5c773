#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace plandera {

// The kinds of file the Open command meets, told apart by their first bytes.
enum class PlanFileKind {
  Current,  // a plan file of 323-byte records
  Old196,   // an older plan file of 196-byte records
  Zip,      // a zipped plan
  Unknown,  // anything else, a file shorter than 12 bytes included
};

// The first 12 bytes of an older plan file: Task 16, three alignment bytes, BegPt (1000000, 2000000).
inline constexpr uint8_t kOldPlanSignature[12] = {0x10, 0x00, 0x00, 0x00, 0x40, 0x42,
                                                  0x0F, 0x00, 0x80, 0x84, 0x1E, 0x00};

// The kind of a file from its first bytes (at most 12 are looked at): fewer than 12 bytes is
// Unknown; a zip starts "PK\3\4".
PlanFileKind KindOfBytes(std::span<const uint8_t> firstBytes);

// The kind of the file at path; a file that does not exist counts as Current (the load reports
// it missing first), one that cannot be read as Unknown.
PlanFileKind KindOfFile(const std::filesystem::path& path);

// Bytes written as upper-case two-digit hexadecimal numbers separated by single blanks
// ("10 40 42 0F"), the way file kinds are written down.
std::string HexBytes(std::span<const uint8_t> bytes);

}  // namespace plandera
