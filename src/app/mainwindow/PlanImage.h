#pragma once

#include <QCursor>

#include <QString>

#include "app/view/PlanImageView.h"
#include "core/tools/ToolSeams.h"

namespace plandera {

class TToolEngine;

// The plan image: shows the plan bitmap and turns the mouse events on it into the tool engine's
// plain pointer events (bitmap pixels, buttons and held keys). After every event it repaints and
// tells the window, which refreshes its prompt and read-outs. It also moves the pointer for the
// engine (on platforms that allow it).
class PlanImage : public PlanImageView, public TPointerWarp {
  Q_OBJECT

 public:
  explicit PlanImage(TToolEngine& engine, QWidget* parent = nullptr);

  bool WarpCursor(PixelPoint bitmapPoint) override;
  // The pointer of the drawing tools (the [CURSORS] setting); the other tool pointers are the
  // program's named ones.
  void SetDrawingCursor(const QCursor& cursor);
  // Shows the pointer the engine asks for.
  void RefreshCursor();

  // What the status bar shows of the engine: prompt and read-outs.
  QString prompt() const;
  QString horiz() const;
  QString vert() const;
  QString length() const;
  QString angle() const;
  QString xPosition() const;  // XMatrix
  QString yPosition() const;  // Ymatrix
  // The odometer panels are white while a tool measures from its anchor.
  bool odometerActive() const;

 signals:
  // The engine handled a press, release or double click: prompt, read-outs, the element count
  // and the commands' enabling may have changed.
  void engineChanged();
  // The engine followed a move: the prompt and read-outs may have changed.
  void pointerMoved();
  // Ctrl+Alt+Shift right press: show the hidden File items.
  void hiddenItemsRequested();
  // A right press asks for the image menu at a point of the image.
  void imageMenuRequested(QPoint at);
  // The pointer left the image (the cross hairs go).
  void pointerLeft();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  TToolEngine& engine_;
  QCursor drawingCursor_;
};

}  // namespace plandera
