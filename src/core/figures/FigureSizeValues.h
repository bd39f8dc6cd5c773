#pragma once

#include <cstdint>
#include <optional>

namespace plandera {

// What the size dialog's four boxes hold: feet and inches of the width and the height in USA
// mode; in metric mode only the two inch boxes are shown, holding millimetres.
struct TFigureSizeEntry {
  int WidthFeet = 0;
  int WidthInches = 0;
  int HeightFeet = 0;
  int HeightInches = 0;
};

// The limits of the boxes: feet 0 … 1600, inches 0 … 11, millimetres 1 … 1,000,000.
inline constexpr int kMaxFigureFeet = 1600;
inline constexpr int kMaxFigureInches = 11;
inline constexpr int kMinFigureMillimetres = 1;
inline constexpr int kMaxFigureMillimetres = 1000000;

// The boxes' start values from a figure's stored width and height in plan units.
TFigureSizeEntry FigureSizeStart(int32_t width, int32_t height, bool metric, int unitsPerInch);

// A wanted size in plan units from the boxes; nothing when either size is 0, which the dialog
// refuses ("Size" / "Specify the width and height first").
struct TFigurePlanSize {
  int64_t Width = 0;
  int64_t Height = 0;
};
std::optional<TFigurePlanSize> FigureSizeWanted(const TFigureSizeEntry& entry, bool metric, int unitsPerInch);

// The factor that turns a stored size into the wanted one; a stored size 0 keeps factor 1.
double FigureSizeFactor(int64_t wanted, int32_t stored);

}  // namespace plandera
