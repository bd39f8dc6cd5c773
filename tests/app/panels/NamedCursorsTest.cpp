/*
 * Checks the four named cursors: each name string resolves to its id, and NamedCursor builds a 32
 * by 32 bitmap cursor with a mask and a hot spot. Each cursor's shape image is compared with the
 * earlier ones, so no two cursors share artwork.
 */
#include <gtest/gtest.h>

#include <QBitmap>
#include <QImage>

#include "app/panels/NamedCursors.h"

namespace plandera {
namespace {

TEST(NamedCursors, EachIsABitmapWithMaskAndAHotSpotOnItsShape) {
  const std::pair<const char*, NamedCursorId> cursors[] = {{"CROSS", NamedCursorId::Cross},
                                                           {"DRAGPLAN", NamedCursorId::DragPlan},
                                                           {"TEXT", NamedCursorId::Text},
                                                           {"MOVECUR", NamedCursorId::MoveCur}};
  std::vector<QImage> shapes;
  for (const auto& [name, id] : cursors) {
    EXPECT_EQ(NamedCursorFromName(QString::fromLatin1(name)), id) << name;
    const QCursor cursor = NamedCursor(id);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
    const QImage shape = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    ASSERT_EQ(shape.size(), QSize(32, 32)) << name;
    ASSERT_EQ(mask.size(), QSize(32, 32)) << name;
    const QPoint hot = cursor.hotSpot();
    ASSERT_TRUE(QRect(0, 0, 32, 32).contains(hot)) << name;
    // The corner is transparent; the hot spot lies on the drawn pointer.
    const QRgb clear = mask.pixel(0, 0);
    EXPECT_NE(mask.pixel(hot), clear) << name;
    // Every black pixel of the shape is inside the mask.
    int ink = 0;
    // The shape's corner is likewise taken as paper; any other pixel counts as ink and must be
    // covered by the mask.
    const QRgb paper = shape.pixel(0, 0);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (shape.pixel(x, y) != paper) {
          ++ink;
          EXPECT_NE(mask.pixel(x, y), clear) << name << " " << x << "," << y;
        }
      }
    }
    EXPECT_GT(ink, 20) << name;
    for (const QImage& other : shapes) {
      EXPECT_NE(shape, other) << name;
    }
    shapes.push_back(shape);
  }
  // Lookup is case-sensitive, and an empty name finds nothing.
  EXPECT_EQ(NamedCursorFromName(QStringLiteral("cross")), std::nullopt);
  EXPECT_EQ(NamedCursorFromName(QString()), std::nullopt);
}

}  // namespace
}  // namespace plandera
