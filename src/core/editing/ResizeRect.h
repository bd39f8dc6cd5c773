#pragma once

#include <array>

#include "core/render/PixelGeometry.h"

namespace plandera {

class TSurface;

// The handle a resize drag holds, by the codes the resize tool keeps.
enum THandleCode : int {
  hcMiddleRight = 0,
  hcMiddleLeft = 1,
  hcTopMiddle = 2,
  hcBottomMiddle = 3,
  hcTopRight = 4,
  hcTopLeft = 5,
  hcBottomRight = 6,
  hcBottomLeft = 7,
  hcNone = 8,
};

// The resize frame of the selection: the frame as it is now and as it was when the last resize
// began (left, top, right, bottom in bitmap pixels; right and bottom are the frame's own lines),
// and the eight 6 × 6 handles lying just outside it. A drag moves the sides its handle holds;
// the resize compares the frame with the starting frame.
class TResizeRect {
 public:
  static constexpr int kHandleSize = 6;
  static constexpr int kHalfHandle = kHandleSize / 2;

  // A new frame: the current and the starting frame both.
  void Start(const PixelRect& frame);
  const PixelRect& Frame() const { return frame_; }
  const PixelRect& StartFrame() const { return start_; }
  // After a resize was applied: further drags start from the frame as it is.
  void Restart() { start_ = frame_; }

  // The handle's rectangle (right and bottom are its last pixel lines + 1 as drawn, and counted
  // in by HandleAt); an empty rectangle for hcNone and other codes.
  PixelRect HandleRect(int code) const;
  // The centre of a handle, where the pointer goes when the handle is grabbed.
  PixelPoint HandleCentre(int code) const;
  // The handle under a pixel, its borders included; hcNone when there is none.
  int HandleAt(PixelPoint p) const;

  // The pointer at p while the handle is held: the sides it holds follow. A corner keeps the
  // pointer on the 45° diagonal through the handle's centre where the drag began (pressAt):
  // equal displacements for top-left and bottom-right, opposite ones for the other two.
  void Drag(int code, PixelPoint pressAt, PixelPoint p);
  // The point a corner drag uses: p brought onto the diagonal through pressAt.
  static PixelPoint OnDiagonal(int code, PixelPoint pressAt, PixelPoint p);

  // The frame's four lines and the handles in the surface's current pen (the caller chooses
  // black and copy, or the not-xor pen of a drag).
  void Draw(TSurface& surface) const;

 private:
  bool OnFrame(PixelPoint p) const;

  PixelRect frame_;
  PixelRect start_;
};

}  // namespace plandera
