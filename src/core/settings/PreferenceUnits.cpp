#include "core/settings/PreferenceUnits.h"

#include <cmath>

namespace plandera {
namespace {

constexpr int kMillimetresPerSettingUnit = 25;

// Round with halves to the even neighbour (the default rounding mode).
int RoundHalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int SettingUnitsShown(int stored, bool metric) {
  return metric ? stored * kMillimetresPerSettingUnit : stored;
}

int SettingUnitsStored(int shown, bool metric) {
  return metric ? shown / kMillimetresPerSettingUnit : shown;
}

int PreferredSpeedShown(int stored, bool metric) {
  return metric ? RoundHalfEven(stored * 2.5) : stored;
}

int PreferredSpeedStored(int shown, bool metric) {
  return metric ? RoundHalfEven(shown * 0.4) : shown;
}

}  // namespace plandera
