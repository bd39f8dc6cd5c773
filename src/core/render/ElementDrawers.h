#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/model/PlnRec.h"
#include "core/render/PixelGeometry.h"
#include "core/render/RenderContext.h"

namespace plandera {

class TRecs;
class TSurface;

// One element being drawn, as DrawElement hands it to the drawing of its
// type: the pen is already set up (mode, width, style, colour), the brush is
// clear, and the two reference points are converted the way lines and text
// convert them. The record is the stored one on screen and a copy while
// printing; a type may update derived fields (a text's extent) in it.
struct TDrawCall {
  TPlnRec& Rec;
  TSurface& Surface;
  TRenderContext& Context;
  const TRecs* Plan;  // the plan the element belongs to; nullptr for loose elements
  bool Highlight;
  bool Rubber;
  PixelPoint Beg;
  PixelPoint End;
  ColorRef PenColor;  // the pen colour of the set-up (highlight, black and white, palette)
};

// Draws the elements of one type.
using TElementDrawFn = std::function<void(TDrawCall&)>;

// Whether drawing an element may change its record (a text stores the extent it measured).
// A plan's redraw draws the records of read-only types where they lie; the others it draws
// from a copy and stores back what changed.
enum class TRecordUse { MayChange, ReadsOnly };

// The drawing of each element type, by type code. Each type registers its own
// drawing, so a new type plugs in without touching DrawElement's common steps;
// a code with nothing registered draws nothing.
class TElementDrawers {
 public:
  // The lines, rectangles, polygons, hide areas and clones of the renderer.
  TElementDrawers();

  void Register(std::uint8_t task, TElementDrawFn draw, TRecordUse use = TRecordUse::MayChange) {
    drawers_[task] = std::move(draw);
    readsOnly_[task] = use == TRecordUse::ReadsOnly;
  }
  void Unregister(std::uint8_t task) {
    drawers_[task] = nullptr;
    readsOnly_[task] = false;
  }
  // Whether the drawing of a type was registered as leaving the record as it is.
  bool ReadsOnly(std::uint8_t task) const { return readsOnly_[task]; }
  // The drawing of a type, or nullptr.
  const TElementDrawFn* Find(std::uint8_t task) const {
    const TElementDrawFn& fn = drawers_[task];
    return fn ? &fn : nullptr;
  }

  // The renderer's own types only (what a context without drawers uses).
  static const TElementDrawers& BuiltIn();

 private:
  std::array<TElementDrawFn, 256> drawers_{};
  std::array<bool, 256> readsOnly_{};
};

}  // namespace plandera
