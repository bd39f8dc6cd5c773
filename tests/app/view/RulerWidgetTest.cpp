#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "app/view/RulerWidget.h"
#include "core/view/RulerScale.h"
#include "core/view/RulerZero.h"

namespace plandera {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kGray(128, 128, 128);

DrawingUnits Units(DrawingMode mode) {
  DrawingUnits units;
  ApplyDrawingMode(units, mode);
  return units;
}

QColor ColourOf(RulerLabelKind kind) {
  return kind == RulerLabelKind::Feet ? kNavy : kind == RulerLabelKind::Inches ? kGray : QColor(Qt::black);
}

// Whether a pixel of `colour` lies in the rectangle of the ruler picture.
bool Contains(const QImage& image, QRect area, const QColor& colour) {
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) == colour) {
        return true;
      }
    }
  }
  return false;
}

bool AllWhite(const QImage& image, QRect area) {
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) {
        return false;
      }
    }
  }
  return true;
}

// A view at a zoom with the USA ruler zero (24 inches).
ViewState ViewAt(const DrawingUnits& units, int zoom) {
  ViewState view = NewViewState(units);
  SetZoom(view, units, zoom);
  return view;
}

// Where along the ruler picture a bitmap pixel lies, and the label band across it.
struct Geometry {
  RulerWidget::Side side;
  int offset = 0;
  int scroll = 0;
  int At(int position) const { return offset + position - scroll; }
  // The band a label written at `position` falls into: a few pixels either way along the ruler,
  // the whole thickness but the tick marks across it.
  QRect LabelBand(int position, int halfWidth) const {
    const int at = At(position);
    const int across = RulerWidget::kThickness - 3;
    return side == RulerWidget::Side::Top ? QRect(at - halfWidth, 0, 2 * halfWidth + 1, across)
                                          : QRect(0, at - halfWidth, across, 2 * halfWidth + 1);
  }
  QRect Tick(int position) const {
    const int at = At(position);
    const int base = RulerWidget::kThickness - 2;
    return side == RulerWidget::Side::Top ? QRect(at, base, 1, 2) : QRect(base, at, 2, 1);
  }
};

// Checks a drawn ruler against the core's ticks: every tick mark is black, every labelled tick
// carries ink of its label's colour, and label places whose label is empty stay white. Answers
// the number of such empty label places.
int ExpectTicksAndLabels(const RulerWidget& ruler, const DrawingUnits& units, const ViewState& view,
                         const Geometry& g) {
  const QImage& image = ruler.image();
  const int derived = g.side == RulerWidget::Side::Top ? view.Rulers.DerivedTop : view.Rulers.DerivedLeft;
  const RulerSpacing spacing = RulerSpacingFor(units, view.Zoom);
  const int zero = RulerZeroPixel(units, derived, view.Zoom);
  const int length = g.side == RulerWidget::Side::Top ? image.width() : image.height();
  int labelled = 0;
  int empty = 0;
  for (const RulerTick& tick : RulerTicks(units, view.Zoom, zero, kBitmapSize)) {
    if (g.At(tick.Position) < g.offset + 2 || g.At(tick.Position) > length - 8) {
      continue;  // scrolled away or cut at the end of the picture
    }
    const QRect mark = g.Tick(tick.Position);
    EXPECT_TRUE(Contains(image, mark, Qt::black) && AllWhite(image, g.Tick(tick.Position + 2)))
        << "tick at " << tick.Position;
    const bool labelPlace = (tick.Position - zero) % (spacing.Step * spacing.LabelEvery) == 0;
    if (tick.Label.Kind != RulerLabelKind::None) {
      ++labelled;
      EXPECT_TRUE(Contains(image, g.LabelBand(tick.Position, 2), ColourOf(tick.Label.Kind)))
          << "label " << tick.Label.Text << " at " << tick.Position;
    } else if (labelPlace) {
      ++empty;
      EXPECT_TRUE(AllWhite(image, g.LabelBand(tick.Position, 3))) << "empty label place at " << tick.Position;
    }
  }
  EXPECT_GT(labelled, 3);
  return empty;
}

struct RulerPair {
  RulerWidget top{RulerWidget::Side::Top};
  RulerWidget left{RulerWidget::Side::Left};
  RulerPair(const DrawingUnits& units, const ViewState& view, int offset) {
    top.resize(600, RulerWidget::kThickness);
    left.resize(RulerWidget::kThickness, 500);
    top.SetOffset(offset);
    top.SetSource(&units, &view);
    left.SetSource(&units, &view);
    top.show();
    left.show();
  }
};

TEST(RulerWidget, UsaZoom8And20LabelsAsTheCoreGivesThem) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  for (int zoom : {8, 20}) {
    SCOPED_TRACE(zoom);
    const ViewState view = ViewAt(usa, zoom);
    RulerPair rulers(usa, view, RulerWidget::kThickness);
    EXPECT_EQ(rulers.top.image().size(), QSize(600, RulerWidget::kThickness));
    const int emptyTop =
        ExpectTicksAndLabels(rulers.top, usa, view, {RulerWidget::Side::Top, RulerWidget::kThickness, 0});
    const int emptyLeft = ExpectTicksAndLabels(rulers.left, usa, view, {RulerWidget::Side::Left, 0, 0});
    // Zoom 8 labels every 4 inches, feet or inches; zoom 20 only whole feet, every fourth place.
    if (zoom == 8) {
      EXPECT_EQ(emptyTop + emptyLeft, 0);
    } else {
      EXPECT_GT(emptyTop, 10);
      EXPECT_GT(emptyLeft, 10);
    }
  }
}

TEST(RulerWidget, MetricLabelsAndScrolling) {
  const DrawingUnits metric = Units(DrawingMode::Metric);
  ViewState view = ViewAt(metric, 25);
  view.Scroll = {130, 70};
  RulerPair rulers(metric, view, RulerWidget::kThickness);
  ExpectTicksAndLabels(rulers.top, metric, view, {RulerWidget::Side::Top, RulerWidget::kThickness, 130});
  ExpectTicksAndLabels(rulers.left, metric, view, {RulerWidget::Side::Left, 0, 70});
  // Ticks scrolled off to the left do not show above the left ruler.
  EXPECT_TRUE(AllWhite(rulers.top.image(), QRect(0, 0, RulerWidget::kThickness, RulerWidget::kThickness)));
}

TEST(RulerWidget, RedrawFollowsTheViewAndTellsTheHairs) {
  const DrawingUnits usa = Units(DrawingMode::Usa);
  ViewState view = ViewAt(usa, 32);
  RulerPair rulers(usa, view, 0);
  QSignalSpy redrawn(&rulers.top, &RulerWidget::redrawn);
  // The zero mark lies at 24 inches: 24 pixels at zoom 32, 48 at zoom 16.
  const int zeroAt32 = RulerZeroPixel(usa, view.Rulers.DerivedTop, 32);
  EXPECT_TRUE(Contains(rulers.top.image(), QRect(zeroAt32, 18, 1, 2), Qt::black));
  SetZoom(view, usa, 16);
  rulers.top.Redraw();
  EXPECT_EQ(redrawn.count(), 1);
  const int zeroAt16 = RulerZeroPixel(usa, view.Rulers.DerivedTop, 16);
  ASSERT_EQ(zeroAt16, 2 * zeroAt32);
  EXPECT_TRUE(Contains(rulers.top.image(), QRect(zeroAt16, 18, 1, 2), Qt::black));
  EXPECT_TRUE(AllWhite(rulers.top.image(), QRect(zeroAt32, 18, 1, 2)));  // ticks start at the zero

  // A resize makes a new canvas of the new size, drawn at once.
  rulers.left.resize(RulerWidget::kThickness, 900);
  QApplication::processEvents();
  EXPECT_EQ(rulers.left.image().size(), QSize(RulerWidget::kThickness, 900));
  ExpectTicksAndLabels(rulers.left, usa, view, {RulerWidget::Side::Left, 0, 0});
}

TEST(RulerWidget, RightPressAsksForTheZeroDialog) {
  RulerWidget ruler(RulerWidget::Side::Left);
  ruler.resize(RulerWidget::kThickness, 300);
  ruler.show();
  QSignalSpy asked(&ruler, &RulerWidget::rightPressed);
  QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(5, 100));
  QTest::mousePress(&ruler, Qt::RightButton, {}, QPoint(5, 100));
  EXPECT_EQ(asked.count(), 1);
}

}  // namespace
}  // namespace plandera
