/*
 * Converts paper margins between the settings' hundredths of an inch and inches. It also keeps a
 * changed margin at least an inch from the opposite one, and converts inches to and from what the
 * margin boxes show.
 */
#include "core/printing/PrintMargins.h"

#include <algorithm>
#include <cmath>

#include "core/settings/Settings.h"
#include "core/units/Rounding.h"

namespace plandera {
namespace {

// The least distance between opposite margins, inches.
constexpr double kLeastPrintedInches = 1.0;

double NotNegative(double value) {
  // A NaN or infinite value also becomes 0, not only a negative one.
  return std::isfinite(value) ? std::max(value, 0.0) : 0.0;
}

int Hundredths(double inches) {
  // Clamped to 0…100000 before the cast, so an overlarge or negative margin cannot overflow the
  // int.
  return static_cast<int>(std::clamp<std::int64_t>(Round(inches * 100.0), 0, 100000));
}

// The changed margin, pulled back when it leaves less than an inch beside the opposite one.
double Checked(double changed, double opposite, double paper) {
  // Example: on 11-inch paper with a 2-inch bottom margin the limit is 8, so a top margin of 9
  // becomes 8 and one inch stays printed.
  const double limit = paper - (opposite + kLeastPrintedInches);
  return NotNegative(changed >= limit ? limit : changed);
}

}  // namespace

TPrintMargins MarginsFromSettings(const PaperMarginSettings& stored) {
  return {NotNegative(stored.Top * 0.01), NotNegative(stored.Left * 0.01), NotNegative(stored.Right * 0.01),
          NotNegative(stored.Bottom * 0.01)};
}

void StoreMargins(const TPrintMargins& margins, PaperMarginSettings& stored) {
  stored.Top = Hundredths(margins.Top);
  stored.Left = Hundredths(margins.Left);
  stored.Right = Hundredths(margins.Right);
  stored.Bottom = Hundredths(margins.Bottom);
}

TPrintMargins CheckMargin(TPrintMargins m, TMarginSide changed, double paperWidth, double paperHeight) {
  switch (changed) {
    case TMarginSide::Top:
      m.Top = Checked(m.Top, m.Bottom, paperHeight);
      break;
    case TMarginSide::Bottom:
      m.Bottom = Checked(m.Bottom, m.Top, paperHeight);
      break;
    case TMarginSide::Left:
      m.Left = Checked(m.Left, m.Right, paperWidth);
      break;
    case TMarginSide::Right:
      m.Right = Checked(m.Right, m.Left, paperWidth);
      break;
  }
  return m;
}

double MarginToBox(double inches, bool metric) {
  return metric ? inches * 2.54 : inches;
}

double MarginFromBox(double shown, bool metric) {
  // 0.3937 approximates 1 / 2.54, so a value sent through the box and back can differ slightly
  // from the original inches.
  return metric ? shown * 0.3937 : shown;
}

}  // namespace plandera
