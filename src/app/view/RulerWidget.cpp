/*
 * Keeps a ruler picture in a QImage that the widget's own TSurface draws on, and copies it to the
 * screen in paintEvent. Redraw rebuilds the picture: it resizes the canvas to the widget if
 * needed, finds the top ruler's offset, fills the canvas white, lets DrawRuler paint ticks for the
 * current units and view, and blanks the corner. Each Redraw ends with redrawn(), since anything
 * drawn on the canvas since the last one, such as the hairs, is gone. Size and show events trigger
 * Redraw, so the canvas follows the layout.
 */
#include "app/view/RulerWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "core/units/DrawingUnits.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {

// The first canvas is kBitmapSize long, because before layout the widget has no real size; Redraw
// swaps it for one of the widget's size once that is known.
RulerWidget::RulerWidget(Side side, QWidget* parent) : QWidget(parent), side_(side) {
  setObjectName(side == Side::Top ? QStringLiteral("imgTopRuler") : QStringLiteral("imgLeftRuler"));
  // paintEvent covers every exposed pixel itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (side == Side::Top) {
    setFixedHeight(kThickness);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  } else {
    setFixedWidth(kThickness);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  }
  MakeCanvas(
      QSize(side == Side::Top ? kBitmapSize : kThickness, side == Side::Top ? kThickness : kBitmapSize));
}

RulerWidget::~RulerWidget() = default;

void RulerWidget::SetSource(const DrawingUnits* units, const ViewState* view) {
  units_ = units;
  view_ = view;
  Redraw();
}

void RulerWidget::SetOffset(int leftRulerWidth) {
  // Only the top ruler is shifted; a negative width counts as 0, and an unchanged offset causes no
  // redraw.
  if (side_ == Side::Top && offset_ != std::max(leftRulerWidth, 0)) {
    offset_ = std::max(leftRulerWidth, 0);
    Redraw();
  }
}

void RulerWidget::SetAlignTo(QWidget* widget) {
  alignTo_ = widget;
  Redraw();
}

void RulerWidget::Align() {
  if (side_ == Side::Top && alignTo_ != nullptr) {
    // The offset is how far the align widget's left edge lies right of the ruler's, in global
    // coordinates. For example, a viewport at x 120 and a ruler at x 100 give 20; a viewport
    // further left gives 0.
    offset_ = std::max(alignTo_->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x(), 0);
  }
}

TSurface& RulerWidget::surface() {
  return *surface_;
}

QSize RulerWidget::sizeHint() const {
  return side_ == Side::Top ? QSize(kBitmapSize, kThickness) : QSize(kThickness, kBitmapSize);
}

QSize RulerWidget::minimumSizeHint() const {
  return QSize(kThickness, kThickness);
}

void RulerWidget::MakeCanvas(QSize size) {
  // The painter of the old surface must end before its image goes.
  surface_.reset();
  // At least 1 × 1, so an empty widget size still yields a usable image for the surface.
  image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  surface_ = std::make_unique<QPainterSurface>(image_);
}

void RulerWidget::Redraw() {
  // A hidden widget learns of a new size only when it is shown; the canvas follows at once.
  if (size() != image_.size() && !size().isEmpty()) {
    MakeCanvas(size());
  }
  // Align runs before drawing so that DrawRuler and BlankCorner both use the current offset.
  Align();
  TSurface& canvas = *surface_;
  // Everything beyond the ruler's end is plain white too.
  canvas.SetViewportOrigin(0, 0);
  canvas.SetWindowOrigin(0, 0);
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(PixelRect{0, 0, image_.width(), image_.height()});
  if (units_ != nullptr && view_ != nullptr) {
    RulerCanvas ruler;
    ruler.Top = side_ == Side::Top;
    // Thickness comes from the image rather than kThickness, so a canvas resized by the layout is
    // filled across.
    ruler.Thickness = side_ == Side::Top ? image_.height() : image_.width();
    ruler.Offset = side_ == Side::Top ? offset_ : 0;
    ruler.Length = kBitmapSize;
    DrawRuler(canvas, *units_, *view_, ruler);
    BlankCorner();
  }
  update();
  emit redrawn();
}

// Above the left ruler the top ruler shows nothing: ticks scrolled off to the left would
// otherwise appear there.
void RulerWidget::BlankCorner() {
  // The left ruler, and a top ruler with no offset, have no corner to blank.
  if (side_ != Side::Top || offset_ <= 0) {
    return;
  }
  TSurface& canvas = *surface_;
  // The corner is given in device pixels, so it is mapped to the logical coordinates the canvas
  // uses after DrawRuler.
  const PixelPoint from = canvas.ToLogical({0, 0});
  const PixelPoint to = canvas.ToLogical({offset_, image_.height()});
  // The brush is saved and restored so that the blanking leaves the canvas as DrawRuler left it.
  const SurfaceBrush brush = canvas.Brush();
  canvas.SetBrushStyle(bsSolid);
  canvas.SetBrushColor(kWhite);
  canvas.FillRect(PixelRect{from.x, from.y, to.x, to.y});
  canvas.SetBrush(brush);
}

void RulerWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect exposed = event->rect();
  // Any part of the widget outside the image, such as before a resize has reached Redraw, stays
  // white.
  painter.fillRect(exposed, Qt::white);
  painter.drawImage(exposed.topLeft(), image_, exposed.intersected(image_.rect()));
}

void RulerWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize to the canvas's own size needs no redraw.
  if (size() != image_.size()) {
    Redraw();
  }
}

void RulerWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Redraw();  // the layout has placed it now
}

void RulerWidget::mousePressEvent(QMouseEvent* event) {
  // A right press is accepted here and not passed to the parent; other buttons go the usual way.
  if (event->button() == Qt::RightButton) {
    emit rightPressed();
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace plandera
