#pragma once

#include <cstdint>
#include <functional>

#include "core/elements/ElementBuilder.h"
#include "core/model/PlnRec.h"

namespace plandera {

// Scalable pattern codes (Fill.Index of the pattern rectangle, 4, and the
// pattern polygon, 36). Sizes are in setting units: inches, or 25 mm in metric mode.
enum TScaledPattern : std::int32_t {
  spFraming = 0,
  spBlocks = 1,   // 8 x 16
  spSiding6 = 2,  // horizontal
  spSiding8 = 3,  // horizontal
  spSiding6Vert = 4,
  spSiding8Vert = 5,
  spTile6 = 6,
  spTile8 = 7,
  spTile12 = 8,
  spShingles = 9,  // 6 x 12
};
inline constexpr std::int32_t kLastScaledPattern = spShingles;

// Directions of ln.bkcolor: 1 horizontal, 2 vertical, any other automatic (framing) or horizontal.
inline constexpr std::int32_t kPatternHorizontal = 1;
inline constexpr std::int32_t kPatternVertical = 2;

// The settings new pattern elements are built with: the pattern settings and
// the wall settings' framing spacing and thickness.
struct TPatternSpec {
  std::int32_t Code = spBlocks;
  std::int32_t FillColor = 13434879;
  std::int32_t LineColor = 0;
  std::int32_t Direction = kPatternHorizontal;
  std::int32_t FrameSpacing = 16;
  std::int32_t FrameThickness = 2;
};

// The pattern polygon keeps at most 32 vertices: the two words after them
// (offsets 314 and 318) hold the framing spacing and thickness.
inline constexpr int kMaxPatternPolygonPoints = 32;
int PatternPolygonPointCount(const TPlnRec& rec);
// Framing spacing and thickness as the pattern rectangle (pts[4]) or polygon (offsets 314, 318) keeps them.
TPoint32 PatternFraming(const TPlnRec& rec);

// The pattern rectangle (4): the rectangle's corners, the framing spacing
// (24 for 16 with Ctrl) and thickness in pts[4], the direction in ln.bkcolor,
// the code in Fill.Index, the fill colour in Fill.color, the line colour in ln.color.
class TPatternRectangleBuilder final : public TElementBuilder {
 public:
  explicit TPatternRectangleBuilder(std::function<TPatternSpec()> spec) : spec_(std::move(spec)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::function<TPatternSpec()> spec_;
};

// The pattern polygon (36): the polygon's vertices (at most 32), the spacing and
// thickness after them, the other fields as the rectangle.
class TPatternPolygonBuilder final : public TElementBuilder {
 public:
  explicit TPatternPolygonBuilder(std::function<TPatternSpec()> spec) : spec_(std::move(spec)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::function<TPatternSpec()> spec_;
};

// Sets the pattern fields that the rectangle and the polygon share (not the framing).
void SetPatternFields(TPlnRec& rec, const TPatternSpec& spec);
// Sets the framing spacing and thickness where the element's type keeps them.
void SetPatternFraming(TPlnRec& rec, std::int32_t spacing, std::int32_t thickness);

}  // namespace plandera
