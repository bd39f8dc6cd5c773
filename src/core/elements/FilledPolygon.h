#pragma once

#include <cstdint>
#include <functional>

#include "core/elements/ElementBuilder.h"
#include "core/render/ElementDrawers.h"

namespace plandera {

// The outline colour that marks a filled polygon's outline as hidden ("Hide Fill Outline").
inline constexpr std::int32_t kHiddenFillOutline = 244;

// What the fill-pattern dialog last chose for new filled polygons.
struct TFillChoice {
  std::int32_t Code = -1;        // the fill code; -1 no fill
  std::int32_t CustomColor = 0;  // Fill.color of code 0
  bool HideOutline = false;      // "Hide Fill Outline"
};

// The filled polygon (9): the polygon's vertices, the chosen fill code, the
// custom colour for code 0 (the current brush colour for other codes), a white
// outline when Ctrl was held at the finishing click, and ln.bkcolor 244 when
// the outline is hidden.
class TFilledPolygonBuilder final : public TElementBuilder {
 public:
  explicit TFilledPolygonBuilder(std::function<TFillChoice()> choice) : choice_(std::move(choice)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::function<TFillChoice()> choice_;
};

// Draws a filled polygon: the brush of its fill code, the outline in its
// colour (white when hidden, black or white in black and white); highlighted,
// the outline alone in the highlight colour. Fewer than three vertices draw nothing.
void DrawFilledPolygonElement(TDrawCall& call);

}  // namespace plandera
