/*
 * Draws the whole scroll range of an ImageScrollBox scaled into a 61 × 33 widget, with a red frame
 * for the part the box shows, and turns presses and drags on it into ScrollTo calls. Bind connects
 * to both scroll bars' value and range changes so that any scroll or resize of the box repaints
 * the frame. viewportFrame maps box pixels to navigator pixels and MoveFrameTo maps back; a drag
 * keeps the grab point from the press, dragging_ holds between press and release.
 */
#include "app/view/ScrollNavigator.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "app/view/ImageScrollBox.h"

namespace plandera {

ScrollNavigator::ScrollNavigator(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ScrollNavigator"));
  setToolTip(QStringLiteral("Drag Viewport"));
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::OpenHandCursor);
  setMouseTracking(true);
}

void ScrollNavigator::Bind(ImageScrollBox* box) {
  // Connections to an earlier box are dropped first, so rebinding never leaves repaints from the
  // old box or doubled ones.
  for (const QMetaObject::Connection& connection : connections_) {
    disconnect(connection);
  }
  connections_.clear();
  box_ = box;
  if (box != nullptr) {
    for (QScrollBar* bar : {box->horizontalScrollBar(), box->verticalScrollBar()}) {
      connections_.append(connect(bar, &QScrollBar::valueChanged, this, [this] { update(); }));
      connections_.append(connect(bar, &QScrollBar::rangeChanged, this, [this] { update(); }));
    }
  }
  update();
}

QRect ScrollNavigator::viewportFrame() const {
  if (box_ == nullptr) {
    return {};
  }
  const ScrollBoxSize size = box_->boxSize();
  const QRect visible = box_->visibleArea();
  // An empty range has no frame; the null rect tells paintEvent to draw none.
  if (size.RangeX <= 0 || size.RangeY <= 0) {
    return {};
  }
  // Free aspect: each axis scaled on its own.
  const double sx = double(kWidth) / size.RangeX;
  const double sy = double(kHeight) / size.RangeY;
  const int left = int(std::lround(visible.left() * sx));
  const int top = int(std::lround(visible.top() * sy));
  const int right = int(std::lround((visible.left() + visible.width()) * sx));
  const int bottom = int(std::lround((visible.top() + visible.height()) * sy));
  // QRect with two points includes both corners, hence the − 1. For example, range 1220 wide gives
  // sx 0.05; visible x 200 to 600 maps to 10 and 30, so the frame spans x 10 to 29. The max keeps
  // a tiny view at least one pixel.
  return QRect(QPoint(left, top), QPoint(std::max(left, right - 1), std::max(top, bottom - 1)));
}

void ScrollNavigator::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::gray);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect frame = viewportFrame();
  // A null frame means no box or an empty range, and only the outline is drawn.
  if (!frame.isNull()) {
    painter.setPen(QPen(Qt::red, 1));
    painter.drawRect(frame);
  }
}

void ScrollNavigator::MoveFrameTo(QPointF topLeft) {
  if (box_ == nullptr) {
    return;
  }
  const ScrollBoxSize size = box_->boxSize();
  // The inverse of viewportFrame's scaling: with range 1220, navigator x 10 scrolls to 10 × 1220 /
  // 61 = 200.
  box_->ScrollTo({int(std::lround(topLeft.x() * size.RangeX / kWidth)),
                  int(std::lround(topLeft.y() * size.RangeY / kHeight))});
}

void ScrollNavigator::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || box_ == nullptr) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPointF at = event->position();
  QRect frame = viewportFrame();
  if (!frame.contains(at.toPoint())) {
    // A press beside the frame centres the view there.
    MoveFrameTo(at - QPointF(frame.width() / 2.0, frame.height() / 2.0));
    // The frame is read again because the box may hold the position inside its range, so the grab
    // point is taken from where the frame really is.
    frame = viewportFrame();
  }
  dragging_ = true;
  // The offset from the frame's corner keeps the frame fixed under the cursor while dragging.
  grab_ = at - QPointF(frame.topLeft());
  setCursor(Qt::ClosedHandCursor);
}

void ScrollNavigator::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    // Moves are followed only between a left press and its release.
    MoveFrameTo(event->position() - grab_);
  }
}

void ScrollNavigator::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragging_) {
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
  }
}

}  // namespace plandera
