/*
 * Reads a length typed as free text into the boxes of a length entry and then into plan units. USA
 * text is trimmed, its sign taken and the rest split into numbers, fractions and foot and inch
 * marks. These are folded into one count of inches, rounded to thirty-seconds and split back into
 * boxes. Metric text is one number with an optional unit. TypedLengthUnits chooses the path by the
 * drawing mode and sends the boxes through FieldsToUnits, so the result follows the same entry
 * formula as boxes filled in by hand.
 */
#include "core/units/TypedLength.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/units/LengthEntry.h"

namespace plandera {
namespace {

constexpr double kLargestUnits = std::numeric_limits<std::int32_t>::max();
// There are 384 thirty-seconds to the foot; UsaFields splits plan units by this.
constexpr std::int64_t kUnitsPerFoot = 12 * 32;
constexpr int kLongestText = 200;  // no length is longer; anything beyond is not one

// One piece of a typed USA length.
struct Token {
  enum Kind { Number, Fraction, Foot, Inch } kind = Number;
  double value = 0;
  // Only ReadNumber sets this, for numbers without a point. A Fraction token has it false, so
  // "1/2/3" fails at the second slash.
  bool whole = false;  // a number without a decimal point (may start a fraction)
};

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// A leading minus sign, taken off the text.
bool TakeSign(std::string_view& text) {
  if (!text.empty() && text.front() == '-') {
    text = Trimmed(text.substr(1));
    return true;
  }
  return false;
}

// Digits with at most one decimal point (at least one digit); advances `pos`.
std::optional<Token> ReadNumber(std::string_view text, size_t& pos) {
  const size_t start = pos;
  bool point = false;
  int digits = 0;
  while (pos < text.size() && (IsDigit(text[pos]) || (text[pos] == '.' && !point))) {
    point = point || text[pos] == '.';
    digits += IsDigit(text[pos]) ? 1 : 0;
    ++pos;
  }
  if (digits == 0) {
    return std::nullopt;
  }
  // The text is at most kLongestText characters, so the digits read here stay within the range of
  // a double.
  return Token{Token::Number, std::stod(std::string(text.substr(start, pos - start))), !point};
}

// Numbers, fractions (whole / whole) and the two marks; blanks and dashes between them only
// separate ("12'-6-1/2\"").
std::optional<std::vector<Token>> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsBlank(c) || c == '-') {
      ++pos;
    } else if (c == '\'') {
      tokens.push_back({Token::Foot});
      ++pos;
    } else if (c == '"') {
      tokens.push_back({Token::Inch});
      ++pos;
    } else if (c == '/') {
      ++pos;
      std::optional<Token> denominator = ReadNumber(text, pos);
      // The numerator is the previous token, so "6 1/2" becomes a whole 6 followed by a Fraction
      // of 0.5. A blank after the slash, a decimal or a zero denominator gives nothing.
      if (tokens.empty() || tokens.back().kind != Token::Number || !tokens.back().whole || !denominator ||
          !denominator->whole || denominator->value == 0) {
        return std::nullopt;
      }
      tokens.back() = {Token::Fraction, tokens.back().value / denominator->value, false};
    } else if (std::optional<Token> number = ReadNumber(text, pos)) {
      tokens.push_back(*number);
    } else {
      return std::nullopt;
    }
  }
  return tokens;
}

// A quantity before a mark: a number, a fraction, or a whole number and a fraction.
std::optional<double> Quantity(const std::vector<Token>& items) {
  if (items.size() == 1) {
    // One item may be a number or a fraction. Two items must be a whole number followed by a
    // fraction, so "6 1/2" gives 6.5 but "6.5 1/2" gives nothing.
    return items[0].value;
  }
  if (items.size() == 2 && items[0].kind == Token::Number && items[0].whole &&
      items[1].kind == Token::Fraction) {
    return items[0].value + items[1].value;
  }
  return std::nullopt;
}

// The length in inches that the tokens spell.
std::optional<double> Inches(const std::vector<Token>& tokens) {
  std::vector<Token> pending;
  double inches = 0;
  bool feetSeen = false;
  bool marked = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (token.kind == Token::Number || token.kind == Token::Fraction) {
      pending.push_back(token);
      continue;
    }
    const std::optional<double> quantity = Quantity(pending);
    // A mark needs a quantity right before it, a second foot mark fails, and an inch mark must be
    // the last token, so 6" 3' gives nothing.
    if (!quantity || (token.kind == Token::Foot && feetSeen) ||
        (token.kind == Token::Inch && i + 1 != tokens.size())) {
      return std::nullopt;
    }
    inches += token.kind == Token::Foot ? *quantity * 12 : *quantity;
    feetSeen = feetSeen || token.kind == Token::Foot;
    marked = true;
    pending.clear();
  }
  if (pending.empty()) {
    // Text with no tokens, such as blanks or dashes only, has no mark and gives nothing.
    return marked ? std::optional<double>(inches) : std::nullopt;
  }
  if (feetSeen) {  // 12' 6: what follows the feet is inches
    const std::optional<double> rest = Quantity(pending);
    return rest ? std::optional<double>(inches + *rest) : std::nullopt;
  }
  // No marks at all: feet, then inches, then a fraction of an inch.
  const bool plainNumbers = pending[0].kind == Token::Number && pending.size() <= 3 &&
                            (pending.size() < 2 || pending[1].kind == Token::Number) &&
                            (pending.size() < 3 || (pending[1].whole && pending[2].kind == Token::Fraction));
  // Plain numbers mean feet, then inches, then a fraction: "12 6 1/2" gives 144 + 6 + 0.5 = 150.5
  // inches. A lone "1/2" has no mark and gives nothing.
  if (marked || !plainNumbers) {
    return std::nullopt;
  }
  double total = pending[0].value * 12;
  for (size_t i = 1; i < pending.size(); ++i) {
    total += pending[i].value;
  }
  return total;
}

// Plan units split into boxes with the sign on each.
TypedLengthFields UsaFields(std::int64_t units) {
  // The sign goes on every box: -385 units have magnitude 385, which is 1 foot, 0 inches and 1
  // thirty-second, giving {-1, 0, -1}.
  const std::int64_t sign = units < 0 ? -1 : 1;
  const std::int64_t magnitude = units < 0 ? -units : units;
  return {sign * (magnitude / kUnitsPerFoot), sign * (magnitude % kUnitsPerFoot / 32),
          sign * (magnitude % 32)};
}

std::optional<std::int64_t> WithinPlan(double units) {
  // Bounding by the int32 maximum keeps both the value and its negation within the plan
  // coordinates that FieldsToUnits checks.
  if (!std::isfinite(units) || std::fabs(units) > kLargestUnits) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(units);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::optional<double> MillimetresPer(std::string_view unit, MetricLengthStyle plainUnit) {
  if (unit.empty()) {
    // Without a unit the plain unit decides; any style other than metres or centimetres counts as
    // millimetres.
    return plainUnit == kMetres ? 1000.0 : plainUnit == kCentimetres ? 10.0 : 1.0;
  }
  if (EqualsIgnoringCase(unit, "mm")) {
    return 1.0;
  }
  if (EqualsIgnoringCase(unit, "cm")) {
    return 10.0;
  }
  if (EqualsIgnoringCase(unit, "m")) {
    return 1000.0;
  }
  return std::nullopt;
}

}  // namespace

std::optional<TypedLengthFields> ParseUsaLength(std::string_view text) {
  text = Trimmed(text);
  if (text.size() > kLongestText) {
    return std::nullopt;
  }
  const bool negative = TakeSign(text);
  const std::optional<std::vector<Token>> tokens = Tokenize(text);
  const std::optional<double> inches = tokens ? Inches(*tokens) : std::nullopt;
  if (!inches) {
    return std::nullopt;
  }
  // std::nearbyint follows the current rounding mode. In the default mode a half goes to even, so
  // 1/64" (0.5 thirty-seconds) becomes 0.
  const std::optional<std::int64_t> units = WithinPlan(std::nearbyint(*inches * 32));
  if (!units) {
    return std::nullopt;
  }
  // The sign is applied after the magnitude is rounded, so "-x" gives the negation of "x".
  return UsaFields(negative ? -*units : *units);
}

std::optional<TypedLengthFields> ParseMetricLength(std::string_view text, MetricLengthStyle plainUnit) {
  text = Trimmed(text);
  if (text.size() > kLongestText) {
    return std::nullopt;
  }
  const bool negative = TakeSign(text);
  size_t pos = 0;
  const std::optional<Token> number = ReadNumber(text, pos);
  // Whatever follows the number, once trimmed, must be empty or a unit: "3.5 m" gives 3.5 × 1000 =
  // 3500 mm.
  const std::optional<double> factor = MillimetresPer(Trimmed(text.substr(pos)), plainUnit);
  if (!number || !factor) {
    return std::nullopt;
  }
  const std::optional<std::int64_t> millimetres = WithinPlan(std::nearbyint(number->value * *factor));
  if (!millimetres) {
    return std::nullopt;
  }
  // Metric millimetres are carried in the Feet box; the other boxes stay zero.
  return TypedLengthFields{negative ? -*millimetres : *millimetres, 0, 0};
}

std::optional<std::int32_t> FieldsToUnits(const DrawingUnits& units, const TypedLengthFields& fields) {
  if (units.metric()) {
    return TypedMetricLength(static_cast<double>(fields.Feet));
  }
  // Boxes from ParseUsaLength are whole and within the int32 range, so the doubles hold them
  // exactly and the truncations in TypedUsaLength change nothing.
  return TypedUsaLength(static_cast<double>(fields.Feet), static_cast<double>(fields.Inches),
                        static_cast<double>(fields.ThirtySeconds));
}

std::optional<std::int32_t> TypedLengthUnits(const DrawingUnits& units, std::string_view text,
                                             MetricLengthStyle plainUnit) {
  const std::optional<TypedLengthFields> fields =
      units.metric() ? ParseMetricLength(text, plainUnit) : ParseUsaLength(text);
  return fields ? FieldsToUnits(units, *fields) : std::nullopt;
}

}  // namespace plandera
