/*
 * A scroll area holding one PlanImageView that shows a bitmap owned elsewhere; the bar values are
 * the scroll position in bitmap pixels. SetImageView swaps the view while keeping the bitmap and
 * the position, and ScrollTo clamps requests through the bars. boxSize and visibleArea derive
 * geometry from the view's size and the viewport. Wheel input becomes bar moves, with partial
 * notches gathered per axis, and bar changes and bar hovers are re-emitted as signals.
 */
#include "app/view/ImageScrollBox.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "app/view/PlanImageView.h"
#include "core/view/ViewState.h"

namespace plandera {

ImageScrollBox::ImageScrollBox(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("ImageScrollBox"));
  // Not resizable: the view keeps the bitmap's own size and the bars range over it.
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameShape(QFrame::NoFrame);
  SetImageView(new PlanImageView);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &ImageScrollBox::scrolledHorz);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ImageScrollBox::scrolledVert);
  horizontalScrollBar()->installEventFilter(this);
  verticalScrollBar()->installEventFilter(this);
}

void ImageScrollBox::SetImageView(PlanImageView* view) {
  if (view == nullptr || view == view_) {
    return;
  }
  // The position is read before the swap and restored after it, so installing a new view does not
  // move the picture.
  const PixelPoint position = scrollPosition();
  view->SetImage(image_);
  delete takeWidget();
  setWidget(view);
  view_ = view;
  ScrollTo(position);
}

void ImageScrollBox::SetImage(const QImage* image) {
  image_ = image;
  view_->SetImage(image);
}

PixelPoint ImageScrollBox::scrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

PixelPoint ImageScrollBox::ScrollTo(PixelPoint position) {
  // The bars hold their values inside [0, range − client]; a bitmap narrower than the client
  // cannot scroll at all.
  horizontalScrollBar()->setValue(std::max(position.x, 0));
  verticalScrollBar()->setValue(std::max(position.y, 0));
  return scrollPosition();
}

ScrollBoxSize ImageScrollBox::boxSize() const {
  const QSize range = view_ != nullptr ? view_->size() : QSize(kBitmapSize, kBitmapSize);
  return {range.width(), range.height(), viewport()->width(), viewport()->height()};
}

QRect ImageScrollBox::visibleArea() const {
  const PixelPoint position = scrollPosition();
  const ScrollBoxSize box = boxSize();
  // Clipped to what is left of the range: at position 1000 in a 1200-wide bitmap with a 400-wide
  // client, only 200 pixels are visible.
  return QRect(position.x, position.y, std::min(box.ClientWidth, box.RangeX - position.x),
               std::min(box.ClientHeight, box.RangeY - position.y));
}

int ImageScrollBox::TakeNotches(int& pending, int delta) {
  pending += delta;
  // Integer division truncates toward zero, so the remainder keeps its sign: pending 150 gives 1
  // notch and keeps 30, while pending −90 gives no notch and keeps −90.
  const int notches = pending / kNotchDelta;
  pending -= notches * kNotchDelta;
  return notches;
}

void ImageScrollBox::wheelEvent(QWheelEvent* event) {
  const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  const QPoint pixels = event->pixelDelta();
  const QPoint angle = event->angleDelta();
  int dx = 0;
  int dy = 0;
  if (!pixels.isNull()) {
    // A touchpad reports how far the content should move; the bars move the other way.
    dx = -pixels.x();
    dy = -pixels.y();
  } else {
    dx = -TakeNotches(pendingHorizontal_, angle.x()) * kWheelStep;
    dy = -TakeNotches(pendingVertical_, angle.y()) * kWheelStep;
  }
  if (ctrl) {
    // Ctrl turns the wheel sideways.
    dx += dy;
    dy = 0;
  }
  if (dx != 0 || dy != 0) {
    const PixelPoint position = scrollPosition();
    ScrollTo({position.x + dx, position.y + dy});
    emit wheelScrolled();
  }
  event->accept();
}

bool ImageScrollBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter &&
      (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
    emit scrollBarsEntered();
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace plandera
