/*
 * Checks TResizeRect against one 200 by 60 frame. Each of the eight handles is a 6 by 6 pixel
 * square lying just outside the frame, and hit tests count a handle's borders as part of it. A
 * drag moves the sides a handle holds by the pointer's offset from where the drag started, and
 * corner drags keep to their diagonal. StartFrame keeps the frame given to Start until Restart
 * adopts the dragged frame.
 */
#include <gtest/gtest.h>

#include "core/editing/ResizeRect.h"

namespace plandera {
namespace {

constexpr PixelRect kFrame{100, 200, 300, 260};  // middle x 200, middle y 230

// Start sets both the frame the handles are placed on and the start frame that later drags are
// measured from.
TResizeRect FrameAt(const PixelRect& frame = kFrame) {
  TResizeRect rect;
  rect.Start(frame);
  return rect;
}

TEST(ResizeRectTest, HandlesLieOutsideTheFrame) {
  struct Case {
    int code;
    PixelRect rect;
  };
  // Worked from kFrame: the right handle spans x 300 to 306, just past the right side, and y 227
  // to 233, three pixels either side of the middle 230. hcNone gives an empty rect.
  const Case cases[] = {
      {hcMiddleRight, {300, 227, 306, 233}},
      {hcMiddleLeft, {94, 227, 100, 233}},
      {hcTopMiddle, {197, 194, 203, 200}},
      {hcBottomMiddle, {197, 260, 203, 266}},
      {hcTopRight, {300, 194, 306, 200}},
      {hcTopLeft, {94, 194, 100, 200}},
      {hcBottomRight, {300, 260, 306, 266}},
      {hcBottomLeft, {94, 260, 100, 266}},
      {hcNone, {}},
  };
  const TResizeRect rect = FrameAt();
  for (const Case& c : cases) {
    EXPECT_EQ(rect.HandleRect(c.code), c.rect) << "handle " << c.code;
  }
}

TEST(ResizeRectTest, LookupCountsTheHandlesBorders) {
  struct Case {
    PixelPoint p;
    int code;
  };
  // Handle borders count on every side. Top-left is x 94–100 by y 194–200, so both its corners
  // hit. x 93 misses, and x 204 falls just past the top-middle square at 197–203.
  const Case cases[] = {
      {{97, 197}, hcTopLeft},      {{94, 194}, hcTopLeft},      {{100, 200}, hcTopLeft},  // both corners
      {{93, 197}, hcNone},         {{200, 197}, hcTopMiddle},   {{203, 194}, hcTopMiddle},
      {{204, 197}, hcNone},        {{306, 194}, hcTopRight},    {{96, 230}, hcMiddleLeft},
      {{306, 233}, hcMiddleRight}, {{306, 234}, hcNone},        {{200, 266}, hcBottomMiddle},
      {{94, 266}, hcBottomLeft},   {{303, 263}, hcBottomRight}, {{200, 230}, hcNone},  // inside the frame
      {{307, 267}, hcNone},
  };
  const TResizeRect rect = FrameAt();
  for (const Case& c : cases) {
    EXPECT_EQ(rect.HandleAt(c.p), c.code) << c.p.x << "," << c.p.y;
  }
}

TEST(ResizeRectTest, HandleCentreIsWhereTheDragStarts) {
  const TResizeRect rect = FrameAt();
  // The centre is three pixels out from its side or corner, so top-left at 97,197 lies 3 left of
  // and 3 above the corner at 100,200.
  EXPECT_EQ(rect.HandleCentre(hcTopLeft), (PixelPoint{97, 197}));
  EXPECT_EQ(rect.HandleCentre(hcMiddleRight), (PixelPoint{303, 230}));
  EXPECT_EQ(rect.HandleCentre(hcBottomMiddle), (PixelPoint{200, 263}));
}

TEST(ResizeRectTest, DragsMoveTheSidesTheHandleHolds) {
  struct Case {
    int code;
    PixelPoint pointer;
    PixelRect frame;
  };
  // Each drag presses at the handle's centre. Top middle presses at y 197, so a pointer at y 150
  // moves the top by −47 to 153. Top right goes from 303,197 to 313,177, an offset of +10, −20,
  // which on its diagonal becomes +15, −15.
  const Case cases[] = {
      // Sides: the side lies 3 pixels inside the pointer, whichever way the pointer went.
      {hcTopMiddle, {150, 150}, {100, 153, 300, 260}},
      {hcBottomMiddle, {150, 300}, {100, 200, 300, 297}},
      {hcMiddleRight, {400, 10}, {100, 200, 397, 260}},
      {hcMiddleLeft, {50, 999}, {53, 200, 300, 260}},
      // Corners from their centres: on the diagonal, both sides follow.
      {hcBottomRight, {323, 283}, {100, 200, 320, 280}},  // +20, +20
      {hcBottomRight, {333, 273}, {100, 200, 320, 280}},  // +30, +10 → +20, +20
      {hcTopLeft, {77, 177}, {80, 180, 300, 260}},        // −20, −20
      {hcTopLeft, {107, 187}, {100, 200, 300, 260}},      // +10, −10 → 0, 0
      {hcTopRight, {323, 177}, {100, 180, 320, 260}},     // +20, −20
      {hcTopRight, {313, 177}, {100, 185, 315, 260}},     // +10, −20 → +15, −15
      {hcBottomLeft, {77, 283}, {80, 200, 300, 280}},     // −20, +20
      {hcBottomLeft, {97, 273}, {95, 200, 300, 265}},     // 0, +10 → −5, +5
      {hcNone, {0, 0}, kFrame},
  };
  for (const Case& c : cases) {
    TResizeRect rect = FrameAt();
    rect.Drag(c.code, rect.HandleCentre(c.code), c.pointer);
    EXPECT_EQ(rect.Frame(), c.frame) << "handle " << c.code << " to " << c.pointer.x << "," << c.pointer.y;
    // Drag changes only the current frame; the start frame stays kFrame.
    EXPECT_EQ(rect.StartFrame(), kFrame);
  }
}

TEST(ResizeRectTest, CornerPointsStayOnTheirDiagonal) {
  const PixelPoint press{50, 50};
  for (int code : {hcTopLeft, hcTopRight, hcBottomLeft, hcBottomRight}) {
    for (PixelPoint p : {PixelPoint{90, 10}, PixelPoint{-40, 77}, PixelPoint{51, 50}, PixelPoint{0, 0}}) {
      // For top-left and bottom-right the offset from the press keeps dx equal to dy; for the
      // other two corners dx equals −dy, wherever the point lies around the press.
      const PixelPoint q = TResizeRect::OnDiagonal(code, press, p);
      const int dx = q.x - press.x;
      const int dy = q.y - press.y;
      const bool equal = code == hcTopLeft || code == hcBottomRight;
      EXPECT_EQ(dx, equal ? dy : -dy) << "handle " << code;
    }
  }
}

TEST(ResizeRectTest, RestartKeepsTheFrameForTheNextDrag) {
  TResizeRect rect = FrameAt();
  // The press at x 303 and the pointer at x 503 move the right side by 200, from 300 to 500.
  rect.Drag(hcMiddleRight, rect.HandleCentre(hcMiddleRight), {503, 230});
  EXPECT_EQ(rect.StartFrame(), kFrame);
  // Restart makes the dragged frame the new start frame, so a following drag measures from x 500.
  rect.Restart();
  EXPECT_EQ(rect.StartFrame(), (PixelRect{100, 200, 500, 260}));
  EXPECT_EQ(rect.HandleCentre(hcMiddleRight), (PixelPoint{503, 230}));  // handles follow the frame
}

}  // namespace
}  // namespace plandera
