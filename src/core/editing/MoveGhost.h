#pragma once

#include "core/elements/Box.h"
#include "core/render/Picture.h"
#include "core/render/PixelGeometry.h"

namespace plandera {

class TRecs;
class TSelectedNumList;
class TSurface;
struct TRenderContext;

// [GENERAL PREFERENCES] "Move View": what follows the pointer while the selection is moved.
enum TMoveView : int {
  mvImage = 0,    // 'Show Inverted Image of Selection'
  mvOutline = 1,  // 'Show Outline of Selection'
  mvBoth = 2,     // 'Show Both Image and Outline'
};
// The setting as stored; anything else shows the image.
TMoveView MoveViewOf(int setting);

// The selection's rectangle in bitmap pixels without the view origin (plan div zoom − origin),
// and its reference point R: the centre of the extent (integer halving) converted the same way.
struct TSelectionPixels {
  PixelRect rect;
  PixelPoint centre;
};
TSelectionPixels SelectionPixelsOf(const TExtent& extent, int zoom, PixelPoint origin);

// What follows the pointer while the selection is moved: the ghost, an image of the selected
// elements drawn highlighted on black, and the fuchsia outline around the selection. Both are
// drawn by inverting (the ghost by a source-invert copy, the outline with the not-xor pen), so
// drawing them twice at the same place leaves the screen as it was. The ghost is built once
// per move; a step of the pointer only draws it twice.
class TMoveGhost {
 public:
  // Builds the ghost for a selection at rest at `at` (its rectangle and R):
  // a black bitmap on which every selected element is drawn highlighted (with mvBoth also the
  // outline), of which the selection's rectangle — widened by 6 pixels each way on an axis where
  // it is narrower than 12, and by the outline's pixel — is kept. mvOutline builds no image.
  // makeScratch(width, height) answers a surface with pixels of that size (a smart pointer, empty
  // when there is none): the part of the black bitmap that is kept.
  template <typename MakeScratch>
  void Build(MakeScratch&& makeScratch, TRecs& plan, const TSelectedNumList& selection, TRenderContext& ctx,
             const TSelectionPixels& at, TMoveView view) {
    Reset(at, view);
    if (view == mvOutline) {
      return;
    }
    const PixelRect cut = CutRect(at.rect);
    if (cut.IsEmpty() || static_cast<long long>(cut.Width()) * cut.Height() > Picture::kMaxPixels) {
      return;
    }
    auto scratch = makeScratch(cut.Width(), cut.Height());
    if (scratch) {
      Paint(*scratch, plan, selection, ctx, cut, at.centre);
    }
  }

  // Shows (or, drawn again at the same point, hides) what follows the pointer with R at `at`.
  void Draw(TSurface& screen, PixelPoint at) const;
  // The outline alone (a move in mvOutline, and the outline of the drag routine at rest).
  void DrawOutline(TSurface& screen, PixelPoint at) const;
  void Free();

  TMoveView view() const { return view_; }
  const Picture& image() const { return image_; }
  // Where the image lies with R at (0, 0).
  PixelPoint imageOffset() const { return imageOffset_; }
  // The selection's rectangle with R at (0, 0).
  const PixelRect& selectionOffsets() const { return selection_; }

 private:
  void Reset(const TSelectionPixels& at, TMoveView view);
  static PixelRect CutRect(const PixelRect& selection);
  void Paint(TSurface& scratch, TRecs& plan, const TSelectedNumList& selection, TRenderContext& ctx,
             const PixelRect& cut, PixelPoint centre);
  void OutlineOn(TSurface& surface, PixelPoint at) const;

  TMoveView view_ = mvImage;
  PixelRect selection_;
  PixelPoint imageOffset_;
  Picture image_;
};

}  // namespace plandera
