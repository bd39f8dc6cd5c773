/*
 * Maps the figure dialog's 24-cell grid to pixel rectangles and back, and splits a figure name
 * into a one- or two-line caption for its cell.
 */
#include "core/figures/FigureGrid.h"

#include <algorithm>
#include <cctype>

namespace plandera {

TFigureCell FigureCellRect(int index) {
  // Example: index 7 lies in column 1 and row 1, giving left 90, top 100, right 180 and bottom
  // 200.
  const int left = kFigureCellWidth * (index % kFigureGridColumns);
  const int top = kFigureCellHeight * (index / kFigureGridColumns);
  return TFigureCell{left, top, left + kFigureCellWidth, top + kFigureCellHeight};
}

std::optional<int> FigureCellAt(int x, int y) {
  for (int i = 0; i < kFigureGridCells; ++i) {
    const TFigureCell cell = FigureCellRect(i);
    // The comparisons are inclusive, so x = 90, y = 0 lies in cells 0 and 1 and the scan answers
    // 0. Negative points, and points past 540 × 400, match no cell.
    if (x >= cell.Left && x <= cell.Right && y >= cell.Top && y <= cell.Bottom) {
      return i;
    }
  }
  return std::nullopt;
}

std::pair<std::string, std::string> SplitFigureCaptionAt(const std::string& name, bool fitsOnOneLine,
                                                         int charactersPerLine) {
  if (fitsOnOneLine) {
    return {name, {}};
  }
  const auto splitBefore = [&](size_t at) { return std::pair{name.substr(0, at), name.substr(at)}; };
  // Markers are tried in this fixed order, and the first one found wins even when a later marker
  // comes earlier in the name.
  for (const char* marker : {"(", "plan view", "elevation"}) {
    const size_t at = name.find(marker);
    if (at != std::string::npos) {
      return splitBefore(at);
    }
  }
  // A width of 0 or less is taken as one character per line.
  const size_t n = static_cast<size_t>(std::max(charactersPerLine, 1));
  const std::string head = name.substr(0, n);
  const auto digit = std::find_if(head.begin(), head.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (digit != head.end()) {
    // Example with n = 10: "Sofa 3 seat" has head "Sofa 3 sea", a digit at 5, and so splits into
    // "Sofa " and "3 seat".
    return splitBefore(static_cast<size_t>(digit - head.begin()));
  }
  const size_t blank = head.rfind(' ');
  if (blank != std::string::npos) {
    // Example with n = 10: "Round table large" has head "Round tabl", its last blank at 5, and so
    // splits into "Round" and " table large".
    return splitBefore(blank);
  }
  // Example with n = 9: "Refrigerator" becomes "Refrigera" and "-tor". The min keeps the position
  // within the name when the name is shorter than n.
  return {head, "-" + name.substr(std::min(n, name.size()))};
}

}  // namespace plandera
