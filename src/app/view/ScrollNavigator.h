#pragma once

#include <QPointer>
#include <QWidget>

#include "app/view/ImageScrollBox.h"

namespace plandera {

// The drag-viewport navigator: a small picture of the whole bitmap (no thumbnail, free aspect)
// with a frame around the part the scroll box shows. Dragging the frame, or pressing beside it,
// scrolls the box; scrolling the box moves the frame.
class ScrollNavigator : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 61;
  static constexpr int kHeight = 33;

  explicit ScrollNavigator(QWidget* parent = nullptr);

  // Binds the navigator to a scroll box (nullptr frees it).
  void Bind(ImageScrollBox* box);
  ImageScrollBox* box() const { return box_; }

  // The frame of the visible part, in navigator pixels.
  QRect viewportFrame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Scrolls so that the frame's top-left lies at a navigator point.
  void MoveFrameTo(QPointF topLeft);

  QPointer<ImageScrollBox> box_;
  QList<QMetaObject::Connection> connections_;
  bool dragging_ = false;
  QPointF grab_;  // where the frame was taken, relative to its top-left
};

}  // namespace plandera
