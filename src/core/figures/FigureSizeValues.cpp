/*
 * Converts between a figure's stored width and height in plan units and the size dialog's boxes.
 * It also gives the factor that rescales the stored size to the one the user typed.
 */
#include "core/figures/FigureSizeValues.h"

#include <algorithm>

namespace plandera {

TFigureSizeEntry FigureSizeStart(int32_t width, int32_t height, bool metric, int unitsPerInch) {
  TFigureSizeEntry entry;
  if (metric) {
    // In metric mode the stored value goes into the inch boxes unconverted, as millimetres, held
    // to 1 … 1,000,000.
    entry.WidthInches = std::clamp(width, kMinFigureMillimetres, kMaxFigureMillimetres);
    entry.HeightInches = std::clamp(height, kMinFigureMillimetres, kMaxFigureMillimetres);
    return entry;
  }
  const int upi = std::max(unitsPerInch, 1);
  const auto feetAndInches = [upi](int32_t units, int& feet, int& inches) {
    // Negative sizes count as 0. Example with 32 units per inch: 1600 units are 50 inches, which
    // is 4 feet 2 inches. Feet are capped at 1600, while the inches still come from the remainder.
    const int32_t wholeInches = std::max(units, 0) / upi;
    feet = std::min(wholeInches / 12, kMaxFigureFeet);
    inches = wholeInches % 12;
  };
  feetAndInches(width, entry.WidthFeet, entry.WidthInches);
  feetAndInches(height, entry.HeightFeet, entry.HeightInches);
  return entry;
}

std::optional<TFigurePlanSize> FigureSizeWanted(const TFigureSizeEntry& entry, bool metric,
                                                int unitsPerInch) {
  TFigurePlanSize size;
  if (metric) {
    size.Width = std::clamp(entry.WidthInches, 0, kMaxFigureMillimetres);
    size.Height = std::clamp(entry.HeightInches, 0, kMaxFigureMillimetres);
  } else {
    const auto units = [unitsPerInch](int feet, int inches) {
      // The sum is in 64 bits so 1600 feet times a large unitsPerInch cannot overflow. Example: 4
      // feet 2 inches at 32 units per inch is 50 × 32 = 1600 units.
      const int64_t wholeInches =
          int64_t{std::clamp(feet, 0, kMaxFigureFeet)} * 12 + std::clamp(inches, 0, kMaxFigureInches);
      return wholeInches * std::max(unitsPerInch, 1);
    };
    size.Width = units(entry.WidthFeet, entry.WidthInches);
    size.Height = units(entry.HeightFeet, entry.HeightInches);
  }
  // Negative entries were already clamped to 0, so this refuses only an empty width or height.
  if (size.Width <= 0 || size.Height <= 0) {
    return std::nullopt;
  }
  return size;
}

double FigureSizeFactor(int64_t wanted, int32_t stored) {
  // Example: wanted 3200 against stored 1600 gives 2.0.
  return stored == 0 ? 1.0 : static_cast<double>(wanted) / static_cast<double>(stored);
}

}  // namespace plandera
