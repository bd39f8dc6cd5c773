#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

#include "app/view/PlanImageView.h"
#include "core/tools/ToolEvents.h"
#include "core/tools/ToolSeams.h"

class QKeyEvent;
class QMouseEvent;

namespace plandera {

class TToolEngine;

// The plan image (Image): shows the 1200 × 1200 plan bitmap in the scroll box
// and turns Qt mouse and key events into the tool engine's plain events — the
// button, what was held, and the bitmap pixel (the widget's own coordinates,
// which the scroll box moves, never the view origin). It is the engine's pointer
// warp: QCursor::setPos where the platform can move the pointer (X11); elsewhere
// it declines and the engine works from the clicked points. Snapping is left to
// the engine's snap hook, which it applies in its own order.
class PlanImageWidget : public PlanImageView, public TPointerWarp {
  Q_OBJECT

 public:
  explicit PlanImageWidget(QWidget* parent = nullptr);
  ~PlanImageWidget() override;

  // The engine the events go to (not owned); the widget becomes its pointer warp.
  void SetEngine(TToolEngine* engine);
  TToolEngine* engine() const { return engine_; }
  // The snap module's hook, handed to the engine (nullptr: no snapping).
  void SetSnapHook(const TSnapHook* snap);

  bool WarpCursor(PixelPoint bitmapPoint) override;
  // Whether QCursor::setPos moves the pointer on this platform.
  static bool CanWarpPointer();

  // The engine's shift state for Qt modifiers and held buttons.
  static TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

  // The pointer of the drawing tools (the [CURSORS] setting); the other tool pointers are the
  // program's named ones.
  void SetDrawingCursor(const QCursor& cursor);
  // Shows the pointer the engine asks for.
  void RefreshCursor();

  // What the status bar shows of the engine: prompt, read-outs and the position panel; the
  // odometer panels are white while a tool measures from its anchor.
  QString prompt() const;
  QString horiz() const;
  QString vert() const;
  QString length() const;
  QString angle() const;
  QString xPosition() const;  // XMatrix
  QString yPosition() const;  // Ymatrix
  bool odometerActive() const;

  // The element-point mark: a 7 × 7 square outline shown inverted over the bitmap (as a black
  // not-xor pen would draw it) on a bitmap pixel, or none. It is painted over the bitmap, never
  // into it.
  void SetElementPointMark(std::optional<PixelPoint> point);
  std::optional<PixelPoint> elementPointMark() const { return mark_; }

 signals:
  // A conventional right press asks for imagePopup, or (on an element) popupSelected; bitmap pixels.
  void imageMenuRequested(QPoint at);
  void selectionMenuRequested(QPoint at, int element);
  // Ctrl+Alt+Shift with a right press: show the hidden File items.
  void hiddenItemsRequested();
  // A press, release, double click or key: prompt, read-outs, pressed button, pointer shape and
  // the element count may have changed.
  void engineStateChanged();
  // The engine followed a move: the prompt and read-outs may have changed.
  void pointerMoved();
  // The pointer left the image (the cross hairs go).
  void pointerLeft();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Keys and characters of the quick text being typed; false when the key is not for it.
  // "+" or "=" and "-" or "_" grow and shrink the figure being placed.
  bool FigureSizeKey(const QKeyEvent& event);
  bool QuickTextKey(const QKeyEvent& event);
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TPointerEvent ToEvent(const QMouseEvent& event) const;
  void HandlePress(const TPointerEvent& event);
  // The pointer position over the image, for keys.
  PixelPoint PointerPixel() const;
  // After every event: repaint the bitmap, follow the engine's pointer shape, tell the window.
  void Refresh();

  TToolEngine* engine_ = nullptr;
  QCursor drawingCursor_;
  std::optional<PixelPoint> mark_;
};

}  // namespace plandera
