/*
 * Writes the lines of a metes-and-bounds list and reads them back. Bearing lines keep their fields
 * at fixed character positions, and due lines start with one of four prefixes. ParseMetesEntry
 * checks that layout and reads the distance with ParseDistanceText, which accepts the forms the
 * text writers produce. EntryAngle turns a line's text into a direction in degrees for plotting.
 */
#include "core/measure/MetesEntry.h"

#include <cmath>
#include <cstdio>

#include "core/units/FormatFloat.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

// Fixed positions (0-based) of a bearing entry's fields.
constexpr size_t kDegreesAt = 2;
// In "N 45: 07: 30: E 12'" the degrees start at 2, the minutes at 6 and the seconds at 10; the
// bearing letter is at 14 and the distance starts at 16.
constexpr size_t kMinutesAt = 6;
constexpr size_t kSecondsAt = 10;
constexpr size_t kBearingAt = 14;
constexpr size_t kDistanceAt = 16;
// Longest run of digits a distance may have: no traverse comes near it, and the values
// stay far from overflowing.
constexpr size_t kMaxDigits = 9;

// The order matches TDueDirection, which DueEntryText uses as the index.
constexpr std::string_view kDuePrefixes[] = {"Due North ", "Due South ", "Due East ", "Due West "};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A run of 1..kMaxDigits digits at the front of text; its value, and text moved past it.
std::optional<int64_t> TakeNumber(std::string_view& text) {
  size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) {
    ++n;
  }
  // A longer run is refused whole rather than read in part; nine digits keep the value below a
  // billion, so multiplying it by 12 stays in range.
  if (n == 0 || n > kMaxDigits) {
    return std::nullopt;
  }
  int64_t value = 0;
  for (size_t i = 0; i < n; ++i) {
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(n);
  return value;
}

bool Take(std::string_view& text, std::string_view what) {
  if (!text.starts_with(what)) {
    return false;
  }
  text.remove_prefix(what.size());
  return true;
}

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// A two-digit field of a bearing entry, or nothing when it is not two digits.
std::optional<int> Field(std::string_view text, size_t at) {
  // The length check comes first, so both characters read are in range.
  if (text.size() < at + 2 || !IsDigit(text[at]) || !IsDigit(text[at + 1])) {
    return std::nullopt;
  }
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

std::optional<int64_t> UsaDistance(std::string_view text) {
  const std::optional<int64_t> feet = TakeNumber(text);
  if (!feet) {
    return std::nullopt;
  }
  // Feet and inches: "12'" gives 144 and "12' 6\"" gives 150; a missing space or any trailing text
  // fails.
  if (Take(text, "'")) {
    if (text.empty()) {
      return *feet * 12;
    }
    std::optional<int64_t> inches;
    if (!Take(text, " ") || !(inches = TakeNumber(text)) || !Take(text, "\"") || !text.empty()) {
      return std::nullopt;
    }
    return *feet * 12 + *inches;
  }
  if (!Take(text, ".")) {
    return std::nullopt;
  }
  const std::string_view digits = text;
  const std::optional<int64_t> fraction = TakeNumber(text);
  if (!fraction || text != "'") {
    return std::nullopt;
  }
  // digits still holds the closing quote, so its size minus one is the number of fraction digits:
  // "10.05'" reads 5 over 10 squared, 0.05 feet, and DistanceInches gives 120 + Round(0.6) = 121.
  const double frac = static_cast<double>(*fraction) / std::pow(10.0, static_cast<double>(digits.size() - 1));
  return DistanceInches(static_cast<double>(*feet) + frac, 0.0);
}

}  // namespace

std::string FeetAndInchesText(int64_t feet, int64_t inches) {
  std::string text = std::to_string(feet) + "'";
  // Zero inches are left out: (12, 0) writes 12'.
  if (inches > 0) {
    text += " " + std::to_string(inches) + "\"";
  }
  return text;
}

std::string DecimalFeetText(double feet) {
  return FormatFloat("0.00", feet) + "'";
}

std::string MillimetresText(int64_t millimetres) {
  return std::to_string(millimetres);
}

int64_t DistanceInches(double feet, double inches) {
  // Example: 10.5 feet and 3.9 inches give 120 + 6 + 3 = 129 inches.
  const int64_t whole = Trunc(feet);
  return whole * 12 + Round((feet - static_cast<double>(whole)) * 12.0) + Trunc(inches);
}

std::string BearingEntryText(bool north, int degrees, int minutes, int seconds, bool east,
                             const std::string& distance) {
  return std::string(north ? "N" : "S") + " " + TwoDigits(degrees) + ": " + TwoDigits(minutes) + ": " +
         TwoDigits(seconds) + ": " + (east ? "E" : "W") + " " + distance;
}

std::string DueEntryText(TDueDirection direction, const std::string& distance) {
  return std::string(kDuePrefixes[static_cast<int>(direction)]) + distance;
}

std::optional<int64_t> ParseDistanceText(std::string_view text, bool metric) {
  if (!metric) {
    return UsaDistance(text);
  }
  const std::optional<int64_t> millimetres = TakeNumber(text);
  // Metric text must be nothing but digits: "1500" reads 1500, "1500 mm" fails.
  return millimetres && text.empty() ? millimetres : std::nullopt;
}

std::optional<TMetesEntry> ParseMetesEntry(std::string_view line, bool metric) {
  // The due prefixes are tried first; the entry keeps the whole line as its text.
  for (std::string_view prefix : kDuePrefixes) {
    if (line.starts_with(prefix)) {
      const std::optional<int64_t> distance = ParseDistanceText(line.substr(prefix.size()), metric);
      if (!distance) {
        return std::nullopt;
      }
      return TMetesEntry{std::string(line), *distance};
    }
  }
  // A length above 16 guarantees at least one distance character and that positions 14 and 15
  // exist before they are read.
  if (line.size() <= kDistanceAt || (line[0] != 'N' && line[0] != 'S') ||
      (line[kBearingAt] != 'E' && line[kBearingAt] != 'W') || line.substr(1, 1) != " " ||
      line.substr(4, 2) != ": " || line.substr(8, 2) != ": " || line.substr(12, 2) != ": " ||
      line[15] != ' ') {
    return std::nullopt;
  }
  const std::optional<int> degrees = Field(line, kDegreesAt);
  const std::optional<int> minutes = Field(line, kMinutesAt);
  const std::optional<int> seconds = Field(line, kSecondsAt);
  // Degrees up to 90, and minutes and seconds up to 60, are accepted.
  if (!degrees || !minutes || !seconds || *degrees > 90 || *minutes > 60 || *seconds > 60) {
    return std::nullopt;
  }
  const std::optional<int64_t> distance = ParseDistanceText(line.substr(kDistanceAt), metric);
  if (!distance) {
    return std::nullopt;
  }
  return TMetesEntry{std::string(line), *distance};
}

double EntryAngle(std::string_view text) {
  double angle = 0.0;
  // The due words are looked for anywhere in the text, before any bearing field is read.
  if (text.find("North") != std::string_view::npos) {
    angle = 90.0;
  } else if (text.find("South") != std::string_view::npos) {
    angle = 270.0;
  } else if (text.find("East") != std::string_view::npos) {
    angle = 360.0;
  } else if (text.find("West") != std::string_view::npos) {
    angle = 180.0;
  } else {
    const double d = Field(text, kDegreesAt).value_or(0) + Field(text, kMinutesAt).value_or(0) / 60.0 +
                     Field(text, kSecondsAt).value_or(0) / 3600.0;
    const bool north = !text.empty() && text[0] == 'N';
    const bool east = text.size() > kBearingAt && text[kBearingAt] == 'E';
    // Example: N 45: 30: 00: W gives d = 45.5 and 90 + 45.5 = 135.5; S 10: 00: 00: E gives 270 +
    // 10 = 280.
    angle = north ? (east ? 90.0 - d : 90.0 + d) : (east ? 270.0 + d : 270.0 - d);
  }
  // At most one wrap is applied, and exactly 360, as for due East, is kept.
  if (angle < 0.0) {
    angle += 360.0;
  } else if (angle > 360.0) {
    angle -= 360.0;
  }
  return angle;
}

}  // namespace plandera
