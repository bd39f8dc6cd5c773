#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plandera {

// How USA distances are typed and written in the metes-and-bounds list ([METES_BOUNDS]
// "Measurement Format").
enum class TMetesFormat : int { FeetAndInches = 0, DecimalFeet = 1 };

// The four due directions of the "Add Due …" buttons.
enum class TDueDirection { North, South, East, West };

// One leg of a traverse as the list holds it: the line shown, and its distance in whole
// inches (USA mode) or whole millimetres (metric mode).
struct TMetesEntry {
  std::string Text;
  int64_t Distance = 0;
  friend bool operator==(const TMetesEntry&, const TMetesEntry&) = default;
};

// Distances written as the list shows them: "12'", "12' 6\"", "10.50'", or whole millimetres.
std::string FeetAndInchesText(int64_t feet, int64_t inches);
std::string DecimalFeetText(double feet);
std::string MillimetresText(int64_t millimetres);

// The distance a leg keeps: Trunc(feet) x 12 + Round(Frac(feet) x 12) + Trunc(inches) inches.
int64_t DistanceInches(double feet, double inches);

// "N 45: 07: 30: E " + distance: the direction, degrees, minutes and seconds (two digits at
// least), the bearing and the distance, each field at its fixed position.
std::string BearingEntryText(bool north, int degrees, int minutes, int seconds, bool east,
                             const std::string& distance);
// "Due North " + distance, and the same for South, East and West.
std::string DueEntryText(TDueDirection direction, const std::string& distance);

// A distance text read back: metric whole millimetres; USA "F'", "F' I\"" or "F.FF'".
// Nothing when the text is none of these.
std::optional<int64_t> ParseDistanceText(std::string_view text, bool metric);

// A list line read back as an entry (a bearing or due entry whose distance reads back), or
// nothing when the line is neither.
std::optional<TMetesEntry> ParseMetesEntry(std::string_view line, bool metric);

// The direction of an entry in degrees counter-clockwise from east, north up: due entries
// 90, 270, 360 and 180; bearings from the degrees, minutes and seconds at their fixed
// positions (an unreadable field counts 0): N..E 90 - d, N..W 90 + d, S..W 270 - d,
// S..E 270 + d, brought into 0..360.
double EntryAngle(std::string_view text);

}  // namespace plandera
