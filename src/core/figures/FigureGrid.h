#pragma once

#include <optional>
#include <string>
#include <utility>

namespace plandera {

// The figure dialog shows one library as 24 cells, six to a row and four rows, each 90 pixels
// wide and 100 high; cell i lies in column i mod 6 and row i div 6.
inline constexpr int kFigureCellWidth = 90;
inline constexpr int kFigureCellHeight = 100;
inline constexpr int kFigureGridColumns = 6;
inline constexpr int kFigureGridRows = 4;
inline constexpr int kFigureGridCells = kFigureGridColumns * kFigureGridRows;

// A cell's rectangle, corners included (right = left + 90, bottom = top + 100).
struct TFigureCell {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int CentreX() const { return Left + kFigureCellWidth / 2; }
  int CentreY() const { return Top + kFigureCellHeight / 2; }
};

TFigureCell FigureCellRect(int index);

// The first cell, in index order, whose rectangle holds the point, borders included (so a point on
// the border two cells share picks the lower index); nothing outside the grid.
std::optional<int> FigureCellAt(int x, int y);

// A figure's caption in its cell: one line when the name is narrower than the cell less 10
// pixels, else two. `textWidth` measures a text in the caption's font; the split is made before
// the first "(", else before "plan view", else before "elevation", else before the first digit
// among the first n characters, else at the last blank among them (the second line begins with
// it), else after n characters with the second line "-" and the rest; n is the cell width divided
// by the width of "h".
template <typename Measure>
std::pair<std::string, std::string> SplitFigureCaption(const std::string& name, Measure textWidth);

// The split itself once the widths are known.
std::pair<std::string, std::string> SplitFigureCaptionAt(const std::string& name, bool fitsOnOneLine,
                                                         int charactersPerLine);

template <typename Measure>
std::pair<std::string, std::string> SplitFigureCaption(const std::string& name, Measure textWidth) {
  const bool fits = textWidth(name) < kFigureCellWidth - 10;
  const int h = textWidth(std::string("h"));
  return SplitFigureCaptionAt(name, fits, h > 0 ? kFigureCellWidth / h : kFigureCellWidth);
}

}  // namespace plandera
