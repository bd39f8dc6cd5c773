#pragma once

namespace plandera {

struct PaperMarginSettings;

// Paper margins in inches, counted from the paper's edge.
struct TPrintMargins {
  double Top = 0.5;
  double Left = 0.5;
  double Right = 0.5;
  double Bottom = 0.5;
  friend bool operator==(const TPrintMargins&, const TPrintMargins&) = default;
};

enum class TMarginSide { Top, Left, Right, Bottom };

// The margins of the settings (hundredths of an inch) and back (rounded).
TPrintMargins MarginsFromSettings(const PaperMarginSettings& stored);
void StoreMargins(const TPrintMargins& margins, PaperMarginSettings& stored);

// A changed margin checked against the paper (inches): a margin that would leave less than an
// inch between it and the opposite margin is pulled back to leave exactly one; a negative one
// becomes 0.
TPrintMargins CheckMargin(TPrintMargins margins, TMarginSide changed, double paperWidth, double paperHeight);

// The margin boxes show inches, or centimetres in metric mode.
double MarginToBox(double inches, bool metric);
double MarginFromBox(double shown, bool metric);

}  // namespace plandera
