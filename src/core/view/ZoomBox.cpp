/*
 * Maps the 16 zoom-box panels to scroll-box positions and back, and panel names to panel numbers.
 * ZoomBoxScroll spaces four cells per axis at thirds of the scrollable span; ZoomBoxPanelAt reads
 * a position back using quarter boundaries.
 */
#include "core/view/ZoomBox.h"

#include <algorithm>
#include <charconv>

namespace plandera {

namespace {

constexpr int kPanels = 16;

int ScrollFor(int cell, int range, int client) {
  // For example, range 1200 and client 600 give a step of 200, so the cells start at 0, 200, 400
  // and 600.
  return cell * std::max(0, (range - client) / 3);
}

int CellAt(int position, int range, int client) {
  // With range 1200 and client 600, q = 150: position 0 is cell 0, 200 is cell 1 (at most 300),
  // 400 is cell 2 (at most 450) and 600 is cell 3. This matches what ZoomBoxScroll produces.
  const int q = (range - client) / 4;
  if (q <= 0 || position < q) {
    return 0;
  }
  if (position <= 2 * q) {
    return 1;
  }
  return position <= 3 * q ? 2 : 3;
}

}  // namespace

PixelPoint ZoomBoxScroll(int panel, const ScrollBoxSize& box) {
  if (panel < 1 || panel > kPanels) {
    panel = 1;
  }
  const int column = (panel - 1) % 4;
  const int row = (panel - 1) / 4;
  return {ScrollFor(column, box.RangeX, box.ClientWidth), ScrollFor(row, box.RangeY, box.ClientHeight)};
}

int ZoomBoxPanelAt(PixelPoint scroll, const ScrollBoxSize& box) {
  const int column = CellAt(scroll.x, box.RangeX, box.ClientWidth);
  const int row = CellAt(scroll.y, box.RangeY, box.ClientHeight);
  return 4 * row + column + 1;
}

std::optional<int> ZoomBoxPanelFromName(std::string_view name) {
  constexpr std::string_view kPrefix = "pnlzoom";
  if (!name.starts_with(kPrefix)) {
    return std::nullopt;
  }
  name.remove_prefix(kPrefix.size());
  int panel = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), panel);
  // Rejects trailing characters, so "pnlzoom7x" gives nothing; numbers outside 1..16 are rejected
  // as well.
  if (error != std::errc() || end != name.data() + name.size() || panel < 1 || panel > kPanels) {
    return std::nullopt;
  }
  return panel;
}

}  // namespace plandera
