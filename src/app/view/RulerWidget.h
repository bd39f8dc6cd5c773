#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/view/RulerDrawing.h"

namespace plandera {

class QPainterSurface;
class TSurface;
struct DrawingUnits;

// One of the two rulers (imgTopRuler, imgLeftRuler): a picture of the ticks and labels of the
// view, drawn by the core's DrawRuler on the widget's own canvas and redrawn after every zoom
// change and every scroll along it. The ruler hairs are drawn on the same canvas (surface())
// by the cross-hairs object; a right press asks for the ruler-zero dialog.
class RulerWidget : public QWidget {
  Q_OBJECT

 public:
  enum class Side { Top, Left };
  static constexpr int kThickness = 20;  // height of the top ruler, width of the left one

  explicit RulerWidget(Side side, QWidget* parent = nullptr);
  ~RulerWidget() override;

  Side side() const { return side_; }
  // The units and view the ruler shows (owned by the main window; both must outlive the ruler
  // or be replaced). Without them the ruler stays blank.
  void SetSource(const DrawingUnits* units, const ViewState* view);
  // The top ruler is shifted by the width of the left ruler while that is shown (0 otherwise),
  // so that it spans the corner above the left ruler and its ticks line up with the plan.
  void SetOffset(int leftRulerWidth);
  int offset() const { return offset_; }
  // Instead of a fixed offset: the top ruler's ticks line up with the left edge of `widget` (the
  // scroll box's viewport), wherever the layout puts the two; the offset is found at each redraw.
  void SetAlignTo(QWidget* widget);

  // Redraws ticks and labels for the view's zoom, ruler zero and scroll position along the
  // ruler, then shows them; the ruler hair on it is gone (redrawn() tells the hairs).
  void Redraw();

  // The canvas the ruler hairs are drawn on; call update() after drawing on it.
  TSurface& surface();
  // The ruler picture as shown (device pixels of the widget).
  const QImage& image() const { return image_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void redrawn();
  // imgTopRulerMouseDown / imgLeftRulerMouseDown with the right button.
  void rightPressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void MakeCanvas(QSize size);
  void Align();
  void BlankCorner();

  Side side_;
  int offset_ = 0;
  QPointer<QWidget> alignTo_;
  const DrawingUnits* units_ = nullptr;
  const ViewState* view_ = nullptr;
  QImage image_;
  std::unique_ptr<QPainterSurface> surface_;
};

}  // namespace plandera
