/*
 * Identifies a file from its first 12 bytes: the zip magic, the current plan signature or the
 * older-plan signature. KindOfFile reads those bytes from disk and passes them to KindOfBytes.
 * HexBytes formats bytes for display.
 */
#include "core/files/PlanFileKind.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/files/PlanHeader.h"

namespace plandera {

PlanFileKind KindOfBytes(std::span<const uint8_t> firstBytes) {
  static constexpr uint8_t kZip[4] = {'P', 'K', 3, 4};
  // Fewer than 12 bytes cannot be compared against a full signature, so even a short zip counts as
  // Unknown.
  if (firstBytes.size() < 12) {
    return PlanFileKind::Unknown;
  }
  if (std::equal(kZip, kZip + 4, firstBytes.begin())) {
    return PlanFileKind::Zip;
  }
  auto head = firstBytes.first(12);
  if (std::equal(head.begin(), head.end(), kPlanSignature.begin())) {
    return PlanFileKind::Current;
  }
  if (std::equal(head.begin(), head.end(), kOldPlanSignature)) {
    return PlanFileKind::Old196;
  }
  return PlanFileKind::Unknown;
}

PlanFileKind KindOfFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    // A missing file is treated as Current so that the loader reports it as missing.
    return PlanFileKind::Current;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return PlanFileKind::Unknown;
  }
  uint8_t bytes[12] = {};
  in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  // gcount limits the span to the bytes actually read, so a 5-byte file gives Unknown.
  return KindOfBytes(std::span<const uint8_t>(bytes, static_cast<size_t>(in.gcount())));
}

std::string HexBytes(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : bytes) {
    if (!out.empty()) {
      out += ' ';
    }
    // The high nibble comes first: 0x4F gives "4F".
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
  }
  return out;
}

}  // namespace plandera
