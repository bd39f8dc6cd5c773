#include "core/units/FormatFloat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace plandera {

namespace {

// What a picture asks for: digits before the point and after it.
struct Picture {
  std::size_t minInt = 0;
  std::size_t minFrac = 0;
  std::size_t maxFrac = 0;
};

Picture ParsePicture(std::string_view picture) {
  Picture result;
  bool afterPoint = false;
  for (char c : picture) {
    if (c == '.') {
      afterPoint = true;
    } else if (c == '0' || c == '#') {
      if (!afterPoint) {
        result.minInt += (c == '0') ? 1 : 0;
      } else {
        result.maxFrac += 1;
        if (c == '0') {
          result.minFrac = result.maxFrac;
        }
      }
    }
  }
  return result;
}

// A decimal number as digit strings; the fraction may hold more digits than will be shown.
struct Decimal {
  bool negative = false;
  std::string whole;     // no sign, may be empty for 0
  std::string fraction;  // digits after the point
};

// Adds one unit in the last place of the digit string; answers true on a carry out of it.
bool Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

std::string Render(Decimal number, const Picture& picture) {
  if (number.fraction.size() > picture.maxFrac) {
    // Half away from zero: the first dropped digit alone decides, as the digits are exact
    // (or, for a fraction, the exact expansion truncated).
    const bool up = number.fraction[picture.maxFrac] >= '5';
    number.fraction.resize(picture.maxFrac);
    if (up && Increment(number.fraction) && Increment(number.whole)) {
      number.whole.insert(number.whole.begin(), '1');
    }
  }
  while (number.fraction.size() > picture.minFrac && number.fraction.back() == '0') {
    number.fraction.pop_back();
  }
  number.fraction.append(picture.minFrac - std::min(picture.minFrac, number.fraction.size()), '0');
  const auto firstDigit = number.whole.find_first_not_of('0');
  number.whole.erase(0, firstDigit == std::string::npos ? number.whole.size() : firstDigit);
  const bool zero = number.whole.empty() && number.fraction.find_first_not_of('0') == std::string::npos;
  if (number.whole.size() < picture.minInt) {
    number.whole.insert(0, picture.minInt - number.whole.size(), '0');
  }
  std::string text = (number.negative && !zero) ? "-" : "";
  text += number.whole;
  if (!number.fraction.empty()) {
    text += '.';
    text += number.fraction;
  }
  return text;
}

std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

std::string FormatFloat(std::string_view picture, Fraction value) {
  const Picture parsed = ParsePicture(picture);
  if (value.den == 0) {
    return FormatFloat(picture, std::numeric_limits<double>::quiet_NaN());
  }
  const std::uint64_t a = Magnitude(value.num);
  const std::uint64_t b = Magnitude(value.den);
  if (b > std::numeric_limits<std::uint64_t>::max() / 10) {
    // The long division below would overflow; such denominators never come from lengths.
    return FormatFloat(picture, static_cast<double>(value.num) / static_cast<double>(value.den));
  }
  Decimal number;
  number.negative = (value.num < 0) != (value.den < 0);
  number.whole = std::to_string(a / b);
  std::uint64_t rest = a % b;
  for (std::size_t i = 0; i <= parsed.maxFrac; ++i) {
    rest *= 10;
    number.fraction += static_cast<char>('0' + rest / b);
    rest %= b;
  }
  return Render(number, parsed);
}

std::string FormatFloat(std::string_view picture, double value) {
  if (std::isnan(value)) {
    return "NAN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-INF" : "INF";
  }
  char buffer[400];  // the longest fixed-notation double is about 330 characters
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  Decimal number;
  if (!text.empty() && text.front() == '-') {
    number.negative = true;
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  number.whole = std::string(text.substr(0, point));
  if (point != std::string_view::npos) {
    number.fraction = std::string(text.substr(point + 1));
  }
  return Render(number, ParsePicture(picture));
}

}  // namespace plandera
