/*
 * A fixed-size widget that paints a borrowed bitmap. SetImage sizes the widget to the bitmap, or
 * to the default square when there is none, and paintEvent copies only the exposed rectangle or
 * fills it with the button colour.
 */
#include "app/view/PlanImageView.h"

#include <QPaintEvent>
#include <QPainter>

#include "core/view/ViewState.h"

namespace plandera {

PlanImageView::PlanImageView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image"));
  // Every exposed pixel is painted here, so Qt can skip clearing the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(kBitmapSize, kBitmapSize);
}

void PlanImageView::SetImage(const QImage* image) {
  image_ = image;
  setFixedSize(image_ != nullptr && !image_->isNull() ? image_->size() : QSize(kBitmapSize, kBitmapSize));
  update();
}

QSize PlanImageView::sizeHint() const {
  return size();
}

void PlanImageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  if (image_ == nullptr || image_->isNull()) {
    painter.fillRect(exposed, palette().button());
    return;
  }
  // Only the exposed part is copied: scrolling moves the picture, it never redraws the plan.
  painter.drawImage(exposed.topLeft(), *image_, exposed);
}

}  // namespace plandera
