#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/elements/ElementBuilder.h"

namespace plandera {

// The settings a new wall is built with: the global wall settings (thickness,
// spacing and frame thickness in setting units), the setting unit of the
// drawing mode in plan units, and the side chosen with Space.
struct TWallSpec {
  int Thickness = 6;  // the magnitude; Flipped puts the wall on the other side
  int32_t FillColor = 0;
  int32_t PenColor = 0;
  int Style = 4;  // 1 solid, 2 right hash, 3 left hash, 4 framing, 5 diagonal hash
  int FrameThickness = 2;
  int FrameSpacing = 16;
  bool SolidOutlines = false;
  int32_t UnitsPerInch = 32;
  bool Flipped = false;

  // The thickness a new wall stores: at least one setting unit, negative when flipped.
  int SignedThickness() const;
};

// Ctrl held on a wall's click with the spacing at 16 builds the wall with spacing 24.
int FramingSpacingFor(int spacing, bool ctrl);

// Where the wall builder and the wall tool read the current settings from, and
// where Space keeps the side of new walls (in memory only: the settings file and
// the dialog hold the magnitude).
class TNewWalls {
 public:
  explicit TNewWalls(std::function<TWallSpec()> settings) : settings_(std::move(settings)) {}
  TWallSpec Current() const;
  bool flipped() const { return flipped_; }
  void Flip() { flipped_ = !flipped_; }

 private:
  std::function<TWallSpec()> settings_;
  bool flipped_ = false;
};

// Fills the wall fields of a record whose BegPt and EndPt are set, at the given
// zoom: the corners quantised to whole pixels (pts[0..3]), numpts 4, spacing and
// frame thickness (pts[4]), the signed thickness (pts[5].X), colours and pattern;
// "Solid Outlines" gives width 1, solid.
void SetWallFields(TPlnRec& rec, const TWallSpec& spec, int signedThickness, int32_t zoom, bool ctrl);

// The wall (10): SetWallFields with the current settings and the click's Ctrl.
class TWallBuilder final : public TElementBuilder {
 public:
  explicit TWallBuilder(std::shared_ptr<const TNewWalls> walls) : walls_(std::move(walls)) {}
  void Build(TPlnRec& rec, const TBuildInput& input) const override;

 private:
  std::shared_ptr<const TNewWalls> walls_;
};

}  // namespace plandera
