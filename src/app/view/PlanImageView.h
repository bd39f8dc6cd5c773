#pragma once

#include <QImage>
#include <QWidget>

namespace plandera {

// The image control inside the scroll box: shows the 1200 × 1200 plan bitmap, which the main
// window owns and draws on. It only paints; the plan image that turns mouse and key events into
// tool events derives from it and is installed with ImageScrollBox::SetImageView.
class PlanImageView : public QWidget {
  Q_OBJECT

 public:
  explicit PlanImageView(QWidget* parent = nullptr);

  // The bitmap shown (owned elsewhere; it must outlive the view or be replaced first). The view
  // takes the bitmap's size. nullptr shows the button-face colour.
  void SetImage(const QImage* image);
  const QImage* image() const { return image_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* image_ = nullptr;
};

}  // namespace plandera
