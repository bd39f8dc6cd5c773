/*
 * Parses settings-file integers. The text is trimmed of blanks and one sign is taken off. The rest
 * goes to ParseHex after a "$" or "0x" prefix, else to ParseDecimal, and each helper refuses any
 * character that is not a digit of its base.
 */
#include "core/settings/IniNumber.h"

#include <cstddef>
#include <limits>

namespace plandera {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

std::optional<std::int32_t> ParseHex(const std::string& digits, bool negative) {
  // At most eight digits, so the value fits 32 bits before the cast turns it into a signed
  // pattern.
  if (digits.empty() || digits.size() > 8) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0) {
      return std::nullopt;
    }
    value = (value << 4) | static_cast<std::uint32_t>(d);
  }
  auto pattern = static_cast<std::int32_t>(value);
  if (negative) {
    // Negating the smallest int32 would overflow, so "-$80000000" is refused, while "-$FFFFFFFF"
    // gives 1.
    if (pattern == std::numeric_limits<std::int32_t>::min()) {
      return std::nullopt;
    }
    return -pattern;
  }
  return pattern;
}

std::optional<std::int32_t> ParseDecimal(const std::string& digits, bool negative) {
  // Eleven digits still fit int64, so the range check below sees the true value: "-2147483648" is
  // accepted, "2147483648" is not.
  if (digits.empty() || digits.size() > 11) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  if (negative) {
    value = -value;
  }
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) {
    ++begin;
  }
  while (end > begin && IsBlank(text[end - 1])) {
    --end;
  }
  std::string body = text.substr(begin, end - begin);
  bool negative = false;
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    negative = body[0] == '-';
    body.erase(0, 1);
  }
  if (!body.empty() && body[0] == '$') {
    return ParseHex(body.substr(1), negative);
  }
  // Takes this branch only with at least one character after the prefix; "0x" alone goes to
  // ParseDecimal and fails on the "x".
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    return ParseHex(body.substr(2), negative);
  }
  return ParseDecimal(body, negative);
}

}  // namespace plandera
