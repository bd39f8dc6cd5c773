#pragma once

#include <QScrollArea>

#include "core/render/PixelGeometry.h"
#include "core/view/ZoomBox.h"

namespace plandera {

class PlanImageView;

// The scroll box around the plan bitmap (ImageScrollBox). Its scroll ranges are the bitmap's
// size; scrolling only moves the picture. The wheel moves the vertical bar (the horizontal one
// with Ctrl held, or for a sideways wheel) by −(angleDelta / 120) × 10 pixels, a touchpad by its
// pixel delta. Positions are never negative and never past range − client.
class ImageScrollBox : public QScrollArea {
  Q_OBJECT

 public:
  static constexpr int kWheelStep = 10;    // pixels per wheel notch
  static constexpr int kNotchDelta = 120;  // angleDelta of one notch

  explicit ImageScrollBox(QWidget* parent = nullptr);

  // The image control; a PlanImageView until the plan image is installed. SetImageView takes
  // ownership, keeps the bitmap shown and the scroll positions, and deletes the previous view.
  PlanImageView* imageView() const { return view_; }
  void SetImageView(PlanImageView* view);
  // The bitmap to show (owned by the main window).
  void SetImage(const QImage* image);

  // Scroll positions (horizontal, vertical) in bitmap pixels.
  PixelPoint scrollPosition() const;
  // Scrolls to a position held inside [0, range − client] on each axis; answers where it went.
  PixelPoint ScrollTo(PixelPoint position);
  // Scroll ranges and client size, as the zoom box, magnify and fit commands need them.
  ScrollBoxSize boxSize() const;
  // The part of the bitmap that is visible, in bitmap pixels.
  QRect visibleArea() const;

 signals:
  // ImageScrollBoxScrollHorz / ImageScrollBoxScrollVert: the new position of a bar.
  void scrolledHorz(int position);
  void scrolledVert(int position);
  // ImageScrollBoxInScrollbars: the mouse entered a scroll bar (the cross hairs go).
  void scrollBarsEntered();
  // WheelMouse1Scroll: the wheel or a touchpad scrolled the box.
  void wheelScrolled();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Wheel steps smaller than a notch (high-resolution wheels) add up until they make one.
  int TakeNotches(int& pending, int delta);

  PlanImageView* view_ = nullptr;
  const QImage* image_ = nullptr;
  int pendingVertical_ = 0;
  int pendingHorizontal_ = 0;
};

}  // namespace plandera
