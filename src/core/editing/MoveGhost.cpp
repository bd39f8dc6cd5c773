/*
 * Builds and draws what follows the pointer while a selection is moved. SelectionPixelsOf turns
 * the plan extent into a pixel rectangle and centre R. Build then calls Reset to store the
 * rectangle relative to R, CutRect to size a scratch surface, and Paint to draw the selected
 * elements there and grab the image. Draw and DrawOutline place the image or outline with R at the
 * pointer in inverting modes, so drawing at the old point erases and drawing at the new point
 * shows.
 */
#include "core/editing/MoveGhost.h"

#include <utility>
#include <vector>

#include "core/model/Recs.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DeviceOrigins.h"
#include "core/render/DrawElement.h"
#include "core/render/RenderContext.h"
#include "core/render/Surface.h"

namespace plandera {
namespace {

// Example: a selection 4 pixels wide from 10 to 14 becomes 4 to 20, so a thin selection still
// leaves room around its drawing.
constexpr int kNarrow = 12;  // a side narrower than this gets kWiden pixels more each way
constexpr int kWiden = 6;

// Division truncates toward zero before the origin is subtracted.
int32_t PixelOf(int64_t planUnits, int zoom, int origin) {
  return ClampToInt(planUnits / zoom - origin);
}

}  // namespace

TMoveView MoveViewOf(int setting) {
  // Only the outline and both values pass through; any other integer, negatives included, gives
  // mvImage.
  return setting == mvOutline || setting == mvBoth ? static_cast<TMoveView>(setting) : mvImage;
}

TSelectionPixels SelectionPixelsOf(const TExtent& extent, int zoom, PixelPoint origin) {
  // A zoom below 1 is taken as 1, so PixelOf never divides by zero or flips sign.
  zoom = std::max(zoom, 1);
  // The sum is formed in 64 bits so it cannot overflow before halving; minX 10 and maxX 15 give
  // 12.
  const int64_t cx = (static_cast<int64_t>(extent.minX) + extent.maxX) / 2;
  const int64_t cy = (static_cast<int64_t>(extent.minY) + extent.maxY) / 2;
  TSelectionPixels at;
  at.rect = {PixelOf(extent.minX, zoom, origin.x), PixelOf(extent.minY, zoom, origin.y),
             PixelOf(extent.maxX, zoom, origin.x), PixelOf(extent.maxY, zoom, origin.y)};
  at.centre = {PixelOf(cx, zoom, origin.x), PixelOf(cy, zoom, origin.y)};
  return at;
}

void TMoveGhost::Reset(const TSelectionPixels& at, TMoveView view) {
  Free();
  view_ = view;
  // Example: rect left 40 with centre x 50 stores selection_.left as −10.
  const auto rel = [](int v, int c) { return ClampToInt(static_cast<long long>(v) - c); };
  selection_ = {rel(at.rect.left, at.centre.x), rel(at.rect.top, at.centre.y),
                rel(at.rect.right, at.centre.x), rel(at.rect.bottom, at.centre.y)};
  imageOffset_ = {};
}

PixelRect TMoveGhost::CutRect(const PixelRect& s) {
  PixelRect cut = s;
  if (s.Width() < kNarrow) {
    cut.left = ClampToInt(static_cast<long long>(cut.left) - kWiden);
    cut.right = ClampToInt(static_cast<long long>(cut.right) + kWiden);
  }
  if (s.Height() < kNarrow) {
    cut.top = ClampToInt(static_cast<long long>(cut.top) - kWiden);
    cut.bottom = ClampToInt(static_cast<long long>(cut.bottom) + kWiden);
  }
  // The outline lies one pixel outside the rectangle on every side; right and bottom are kept
  // as lines of their own.
  return {ClampToInt(static_cast<long long>(cut.left) - 1), ClampToInt(static_cast<long long>(cut.top) - 1),
          ClampToInt(static_cast<long long>(cut.right) + 2),
          ClampToInt(static_cast<long long>(cut.bottom) + 2)};
}

void TMoveGhost::Paint(TSurface& scratch, TRecs& plan, const TSelectedNumList& selection, TRenderContext& ctx,
                       const PixelRect& cut, PixelPoint centre) {
  // The scratch holds only the cut: its window origin puts the cut's corner at (0, 0) while
  // the renderer sets the view origin as the viewport origin, as on the screen.
  scratch.SetWindowOrigin(0, 0);
  scratch.SetViewportOrigin(0, 0);
  scratch.SetBrushStyle(bsSolid);
  scratch.SetBrushColor(kBlack);
  // The fill runs before the window origin moves, so this rectangle covers the whole scratch in
  // its own pixels.
  scratch.FillRect({0, 0, cut.Width(), cut.Height()});
  scratch.SetWindowOrigin(cut.left, cut.top);
  const std::vector<int> selected = selection.items();
  for (int index : selected) {
    // Indices the plan no longer holds are skipped.
    if (!plan.ValidIndex(index)) {
      continue;
    }
    // A copy is drawn, so nothing done while drawing reaches the stored element.
    TPlnRec copy = std::as_const(plan).At(index).Rec;
    try {
      DrawElement(copy, scratch, true, false, ctx, &plan);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a faulty element is left out of the ghost
    }
  }
  scratch.SetViewportOrigin(0, 0);
  scratch.SetWindowOrigin(0, 0);
  // R in scratch pixels: centre (50, 30) with cut corner (33, 17) gives (17, 13).
  const PixelPoint centreInCut{ClampToInt(static_cast<long long>(centre.x) - cut.left),
                               ClampToInt(static_cast<long long>(centre.y) - cut.top)};
  if (view_ == mvBoth) {
    scratch.SetPen(SurfacePen{kHighlightColor, 1, psSolid, pmCopy});
    OutlineOn(scratch, centreInCut);
  }
  // When the grab fails, image_ stays as Reset left it (empty), so Draw falls back to the outline
  // or nothing.
  if (std::optional<Picture> pixels = scratch.GrabPixels({0, 0, cut.Width(), cut.Height()})) {
    image_ = std::move(*pixels);
  }
  // Negated because Draw adds it to the pointer, putting the image's corner up and left of R.
  imageOffset_ = {-centreInCut.x, -centreInCut.y};
}

void TMoveGhost::OutlineOn(TSurface& surface, PixelPoint at) const {
  const auto add = [](int a, int b) { return ClampToInt(static_cast<long long>(a) + b); };
  // The ±1 puts the outline one pixel outside the selection: left −10 at x 100 gives 89.
  const int l = add(at.x, selection_.left - 1);
  const int t = add(at.y, selection_.top - 1);
  const int r = add(at.x, selection_.right + 1);
  const int b = add(at.y, selection_.bottom + 1);
  // The first corner repeated closes the rectangle.
  const PixelPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
  surface.Polyline(corners);
}

void TMoveGhost::DrawOutline(TSurface& screen, PixelPoint at) const {
  DeviceOrigins origins(screen);
  // The caller's pen is restored afterwards, so the not-xor pen does not stay on the screen.
  const SurfacePen saved = screen.Pen();
  screen.SetPen(SurfacePen{kHighlightColor, 1, psSolid, pmNotXor});
  OutlineOn(screen, at);
  screen.SetPen(saved);
}

void TMoveGhost::Draw(TSurface& screen, PixelPoint at) const {
  if (view_ == mvOutline) {
    DrawOutline(screen, at);
    return;
  }
  // The image is empty when Build stopped early (empty or oversized cut, no scratch) or the grab
  // failed.
  if (image_.IsEmpty()) {
    if (view_ == mvBoth) {
      DrawOutline(screen, at);  // no image could be made: the outline still shows the move
    }
    return;
  }
  DeviceOrigins origins(screen);
  const int left = ClampToInt(static_cast<long long>(at.x) + imageOffset_.x);
  const int top = ClampToInt(static_cast<long long>(at.y) + imageOffset_.y);
  screen.CopyPicture({left, top, ClampToInt(static_cast<long long>(left) + image_.width()),
                      ClampToInt(static_cast<long long>(top) + image_.height())},
                     image_, cmSrcInvert);
}

void TMoveGhost::Free() {
  // Only the image is released; the view, offsets and selection rectangle stay until the next
  // Reset.
  image_ = Picture();
}

}  // namespace plandera
