// Reference pictures of what follows the pointer while the selection is moved ("Move View" 0,
// 1 and 2) and of the resize frame; each is drawn by inverting, so drawing it twice at the same
// place gives the screen back pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "GoldenImage.h"
#include "PlanBytes.h"
#include "core/editing/MoveGhost.h"
#include "core/editing/ResizeRect.h"
#include "core/elements/WallDrawing.h"
#include "core/elements/Extents.h"
#include "core/model/SelectedNumList.h"
#include "core/render/DrawPlan.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

using test::Append;
using test::RecordBytes;

constexpr int kZoom = 4;
constexpr int kWidth = 260;
constexpr int kHeight = 180;

// A black-and-white QImage surface the ghost is painted on, owning its image.
std::shared_ptr<TSurface> Scratch(int width, int height) {
  struct Owned {
    QImage image;
    std::unique_ptr<QPainterSurface> surface;
  };
  auto owned = std::make_shared<Owned>();
  owned->image = QImage(width, height, QImage::Format_RGB32);
  owned->image.fill(Qt::white);
  owned->surface = std::make_unique<QPainterSurface>(owned->image);
  return {owned, owned->surface.get()};
}

// A plan of four elements: a rectangle, a line across it and a filled square are selected, a
// second line is not.
class GoldenMoveGhost : public ::testing::Test {
 protected:
  GoldenMoveGhost() {
    ctx.Zoom = kZoom;
    ctx.Drawers = &PlanElementDrawers();
    ctx.Selection = &selection;
    Append(plan,
           RecordBytes(dtRectangle).Corners(40 * kZoom, 40 * kZoom, 80 * kZoom, 50 * kZoom).Color(0x000080));
    Append(plan,
           RecordBytes(dtLine).Beg(30 * kZoom, 100 * kZoom).End(130 * kZoom, 50 * kZoom).Color(0x008000));
    Append(plan, RecordBytes(dtLine).Beg(150 * kZoom, 20 * kZoom).End(240 * kZoom, 160 * kZoom).Width(3));
    Append(plan,
           RecordBytes(dtFillPoly).Corners(60 * kZoom, 55 * kZoom, 20 * kZoom, 20 * kZoom).Fill(0x00A0FF, 0));
    for (int index : {0, 1, 3}) {
      selection.Add(index);
    }
    screen.fill(Qt::white);
    QPainterSurface surface(screen);
    DrawPlan(plan, surface, ctx);
    ExtentContext extents;
    extents.zoom = kZoom;
    at = SelectionPixelsOf(SelectionExtent(plan, selection, extents), kZoom, {});
  }

  TRecs plan;
  TSelectedNumList selection;
  TRenderContext ctx;
  QImage screen{kWidth, kHeight, QImage::Format_RGB32};
  TSelectionPixels at;
};

TEST_F(GoldenMoveGhost, EachMoveViewAndDrawingTwiceRestores) {
  ASSERT_EQ(at.rect, (PixelRect{30, 40, 130, 100}));
  ASSERT_EQ(at.centre, (PixelPoint{80, 70}));
  const PixelPoint moved{at.centre.x + 110, at.centre.y + 40};  // over the unselected line
  for (TMoveView view : {mvImage, mvOutline, mvBoth}) {
    TMoveGhost ghost;
    ghost.Build(Scratch, plan, selection, ctx, at, view);
    EXPECT_EQ(ghost.image().IsEmpty(), view == mvOutline);
    QImage image = screen.copy();
    QPainterSurface surface(image);
    ghost.Draw(surface, moved);
    const std::string name = "move-ghost-view" + std::to_string(static_cast<int>(view)) + ".png";
    EXPECT_EQ(test::CompareWithGolden(image, "editing", name), "") << name;
    ghost.Draw(surface, moved);
    EXPECT_TRUE(image == screen) << name << " drawn twice";
  }
}

TEST_F(GoldenMoveGhost, NarrowSelectionsKeepAMarginAroundThem) {
  // A level line is 0 pixels high: the ghost keeps 6 pixels above and below it (and the
  // outline's pixel), so a thick pen still shows.
  TRecs level;
  Append(level, RecordBytes(dtLine).Beg(20 * kZoom, 50 * kZoom).End(200 * kZoom, 50 * kZoom).Width(5));
  TSelectedNumList first;
  first.Add(0);
  ExtentContext extents;
  extents.zoom = kZoom;
  const TSelectionPixels lineAt = SelectionPixelsOf(SelectionExtent(level, first, extents), kZoom, {});
  TMoveGhost ghost;
  ghost.Build(Scratch, level, first, ctx, lineAt, mvImage);
  const Picture& image = ghost.image();
  EXPECT_EQ(image.width(), 180 + 3);
  EXPECT_EQ(image.height(), 12 + 3);
  EXPECT_EQ(ghost.imageOffset(), (PixelPoint{-91, -7}));
  EXPECT_EQ(image.Pixel(90, 7), kHighlightColor);  // the line's row
  EXPECT_EQ(image.Pixel(90, 5), kHighlightColor);  // the thick pen above it
  EXPECT_EQ(image.Pixel(90, 1), kBlack);
}

TEST_F(GoldenMoveGhost, ResizeFrameInCopyAndNotXor) {
  TResizeRect frame;
  frame.Start(at.rect);
  frame.Drag(hcBottomRight, frame.HandleCentre(hcBottomRight), {170, 150});
  QImage image = screen.copy();
  {
    QPainterSurface surface(image);
    surface.SetPen(SurfacePen{kBlack, 1, psSolid, pmCopy});
    frame.Draw(surface);
  }
  EXPECT_EQ(test::CompareWithGolden(image, "editing", "resize-frame.png"), "");

  QImage dragged = screen.copy();
  QPainterSurface surface(dragged);
  surface.SetPen(SurfacePen{kBlack, 1, psSolid, pmNotXor});
  frame.Draw(surface);
  EXPECT_FALSE(dragged == screen);
  frame.Draw(surface);
  EXPECT_TRUE(dragged == screen);
}

}  // namespace
}  // namespace plandera
