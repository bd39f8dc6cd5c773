/*
 * Implements the line-style bar: a fixed 462 x 20 image with one sample per line style and the
 * current one boxed. Clicks go from Image::mouseReleaseEvent to LineStyleBar::ReleasedAt.
 * ReleasedAt maps x to a style through the same range table the painter uses, marks that style and
 * emits styleChosen. kSampleRanges is sized by kLineStyles, so painting, hit-testing and cycling
 * all cover the same styles.
 */
#include "app/panels/LineStyleBar.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "core/render/LineStyles.h"
#include "qt/surface/QtPenBrush.h"

namespace plandera {
namespace {

constexpr int kStyleCount = static_cast<int>(kLineStyles.size());

// The x range of each style's sample on the image, both ends included.
struct XRange {
  int from;
  int to;
};
constexpr std::array<XRange, kStyleCount> kSampleRanges = {{
    {8, 63},
    {73, 130},
    {138, 196},
    {205, 258},
    {270, 325},
    {335, 389},
    {400, 453},
}};

constexpr int kImageWidth = 462;
constexpr int kImageHeight = 20;
const QColor kMarkFill(0xCC, 0xDD, 0xFF);
const QColor kMarkFrame(0, 0, 128);

}  // namespace

std::optional<int> LineStyleAtX(int x) {
  for (int style = 0; style < kStyleCount; ++style) {
    // The ranges do not overlap and are tested in order. For example, x = 100 falls in 73–130 and
    // gives 1, while x = 66 lies in a gap and gives nullopt.
    if (x >= kSampleRanges[style].from && x <= kSampleRanges[style].to) {
      return style;
    }
  }
  return std::nullopt;
}

int NextLineStyle(int style) {
  // Example: 5 → 6, 6 → 0, and -1 or 9 → 0.
  return style >= 0 && style < kStyleCount - 1 ? style + 1 : 0;
}

// `imgLineStyle`: paints the samples and reports left-button releases.
class LineStyleBar::Image : public QWidget {
 public:
  explicit Image(LineStyleBar* bar) : QWidget(bar), bar_(bar) {
    setObjectName(QStringLiteral("imgLineStyle"));
    setFixedSize(kImageWidth, kImageHeight);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const int mid = height() / 2;
    for (int style = 0; style < kStyleCount; ++style) {
      const XRange range = kSampleRanges[style];
      if (style == bar_->currentStyle()) {
        // The box starts 3 pixels left of the range and is 7 pixels wider than it. For range 8–63
        // the box is at x 5 with width 62, and height 17 from y 1.
        const QRect mark(range.from - 3, 1, range.to - range.from + 7, height() - 3);
        painter.fillRect(mark, kMarkFill);
        painter.setPen(kMarkFrame);
        painter.drawRect(mark);
      }
      SurfacePen pen;
      ApplyLineStyle(pen, kLineStyles[style]);
      painter.setPen(ToQPen(pen));
      // Wide pens have round caps: keep the caps inside the range.
      const int inset = pen.width / 2;
      painter.drawLine(range.from + inset, mid, range.to - inset, mid);
    }
  }

  // Accepting the press makes this widget receive the matching release.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      // Only the release position counts, so pressing on one sample and releasing on another picks
      // the second.
      bar_->ReleasedAt(event->position().toPoint().x());
    }
  }

 private:
  LineStyleBar* bar_;
};

LineStyleBar::LineStyleBar(QWidget* parent) : QWidget(parent), image_(new Image(this)) {
  setObjectName(QStringLiteral("pnlLineStyle"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->addWidget(image_);
  row->addStretch(1);
}

QWidget* LineStyleBar::image() const {
  return image_;
}

void LineStyleBar::SetCurrentStyle(int style) {
  // Out-of-range and unchanged styles return early, so neither causes a repaint.
  if (style < 0 || style >= kStyleCount || style == style_) {
    return;
  }
  style_ = style;
  image_->update();
}

void LineStyleBar::ReleasedAt(int x) {
  const std::optional<int> style = LineStyleAtX(x);
  if (!style) {
    return;
  }
  SetCurrentStyle(*style);
  // styleChosen is emitted even when the picked style was already current, though SetCurrentStyle
  // skipped the repaint.
  emit styleChosen(*style);
}

}  // namespace plandera
