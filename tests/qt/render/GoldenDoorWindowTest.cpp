#include <gtest/gtest.h>

#include <QImage>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/elements/WallDrawing.h"
#include "core/render/DrawPlan.h"
#include "qt/surface/PictureImage.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::Append;
using test::CountColour;
using test::RecordBytes;

constexpr int kSize = 250;
constexpr int kUnitsPerInch = 32;
constexpr int32_t kWindowOutline = 32768;

// The scene is laid out in pixels; records hold them × zoom, as the tools store them.
struct Scene {
  const char* file;
  int zoom;
  bool blackAndWhite;
  int fillPattern;
  bool clearing;
};

// A level or plumb wall drawn from (x1, y1) to (x2, y2), 4 inches thick on its right.
RecordBytes Wall(int z, int x1, int y1, int x2, int y2) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const int t = 4 * kUnitsPerInch;
  const int ox = dy == 0 ? 0 : (dy > 0 ? -t : t);
  const int oy = dx == 0 ? 0 : (dx > 0 ? t : -t);
  RecordBytes r(dtWall);
  r.Beg(x1 * z, y1 * z)
      .End(x2 * z, y2 * z)
      .Pt(1, dx * z, dy * z)
      .Pt(2, dx * z + ox, dy * z + oy)
      .Pt(3, ox, oy)
      .Pt(4, 16, 2)
      .Pt(5, 4, 0)
      .NumPts(4)
      .Fill(0x808080, 1);
  return r;
}

// A door from hinge, latch and direction point in pixels.
RecordBytes Door(int z, int hx, int hy, int lx, int ly, int dx, int dy, int32_t colour = 0) {
  RecordBytes r(dtDoor);
  r.Beg(hx * z, hy * z)
      .End(lx * z, ly * z)
      .Pt(0, 0, 0)
      .Pt(1, (lx - hx) * z, (ly - hy) * z)
      .Pt(2, (dx - hx) * z, (dy - hy) * z)
      .NumPts(3)
      .Color(colour);
  return r;
}

// A level or plumb window from (x1, y1) to (x2, y2), 2 inches either side, its band 10.
RecordBytes Window(int z, int x1, int y1, int x2, int y2) {
  const int w = 2 * kUnitsPerInch;
  const int dx = (x2 - x1) * z;
  const int dy = (y2 - y1) * z;
  // The first corners lie at θ + 90°: above a line drawn rightward, right of one drawn downward.
  const int ox = dy == 0 ? 0 : (dy > 0 ? w : -w);
  const int oy = dx == 0 ? 0 : (dx > 0 ? -w : w);
  RecordBytes r(dtWindow);
  r.Beg(x1 * z, y1 * z).End(x2 * z, y2 * z).NumPts(8).Color(kWindowOutline);
  for (int band = 0; band < 2; ++band) {
    const int k = band == 0 ? 1 : 5;
    r.Pt(4 * band, k * ox, k * oy)
        .Pt(4 * band + 1, dx + k * ox, dy + k * oy)
        .Pt(4 * band + 2, dx - k * ox, dy - k * oy)
        .Pt(4 * band + 3, -k * ox, -k * oy);
  }
  return r;
}

// A walled room: a window before its wall (covered), four level and plumb doors opening
// in and out, a slanted door, a dashed door drawn with its own pen, windows on two walls.
// Walls lie inside the room's outline; a door's line lies on the face its band paints out from.
void BuildRoom(TRecs& plan, int z) {
  const int t = 4 * kUnitsPerInch / z;                         // wall thickness in pixels
  Append(plan, Window(z, 60, 220 - t / 2, 120, 220 - t / 2));  // before its wall: the wall covers it
  Append(plan, Wall(z, 30, 30, 220, 30));
  Append(plan, Wall(z, 220, 30, 220, 220));
  Append(plan, Wall(z, 220, 220, 30, 220));
  Append(plan, Wall(z, 30, 220, 30, 30));
  Append(plan, Door(z, 60, 30 + t, 96, 30 + t, 70, 10));                   // level, opening out (up)
  Append(plan, Door(z, 220, 60, 220, 96, 184, 60, 0x0000FF));              // plumb down, opening in
  Append(plan, Door(z, 180, 220, 144, 220, 180, 184));                     // level leftward, opening in
  Append(plan, Door(z, 30, 180, 30, 144, 66, 180, 0x800000));              // plumb up, opening in
  Append(plan, Door(z, 100, 160, 125, 135, 75, 135));                      // slanted
  Append(plan, Door(z, 140, 100, 170, 100, 140, 130, 0x008000).Style(1));  // dashed, opening down
  Append(plan, Window(z, 130, 30 + t / 2, 190, 30 + t / 2));
  Append(plan, Window(z, 30 + t / 2, 60, 30 + t / 2, 110));
}

QImage Render(const Scene& scene) {
  TRecs plan;
  BuildRoom(plan, scene.zoom);
  TRenderContext ctx;
  ctx.Zoom = scene.zoom;
  ctx.BlackAndWhite = scene.blackAndWhite;
  ctx.DoorsWindows.WindowFillPattern = scene.fillPattern;
  ctx.DoorsWindows.WindowClearBackground = scene.clearing;
  ctx.Drawers = &PlanElementDrawers();
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainterSurface surface(image);
  DrawPlan(plan, surface, ctx);
  return image;
}

TEST(GoldenDoorsWindows, RoomAtTwoZoomsInColourAndBlackAndWhite) {
  const Scene scenes[] = {
      {"doors-windows-zoom32.png", 32, false, 0, true},
      {"doors-windows-zoom32-bw.png", 32, true, 1, false},
      {"doors-windows-zoom8.png", 8, false, 2, true},
      {"doors-windows-zoom8-bw.png", 8, true, 3, false},
  };
  for (const Scene& scene : scenes) {
    const QImage image = Render(scene);
    // Doors in their colours (red, navy) and windows in the window colour, or none in black and white.
    const int red = CountColour(image, 0x0000FF);
    const int windowColour = CountColour(image, 0xFFFF00);
    if (scene.blackAndWhite) {
      EXPECT_EQ(red + windowColour, 0) << scene.file;
    } else {
      EXPECT_GT(red, 0) << scene.file;
      EXPECT_GT(windowColour, 0) << scene.file;
    }
    EXPECT_EQ(test::CompareWithRenderGolden(image, scene.file), "") << scene.file;
  }
}

TEST(GoldenDoorsWindows, TheOpeningIsPaintedOutOverTheWall) {
  const QImage image = Render({"", 32, false, 0, false});
  // Inside the top door's swing, where the wall lies, the paint-out left white; beside it the wall is grey.
  EXPECT_EQ(FromQRgb(image.pixel(90, 31)), kWhite);
  EXPECT_EQ(FromQRgb(image.pixel(110, 32)), 0x808080u);
  // The window drawn before its wall is covered by the wall.
  EXPECT_EQ(FromQRgb(image.pixel(90, 218)), 0x808080u);
}

}  // namespace
}  // namespace plandera
