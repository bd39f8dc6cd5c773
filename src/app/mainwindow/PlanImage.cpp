/*
 * Turns Qt mouse events on the plan image into the tool engine's pointer events and forwards each
 * one to the engine. After each event the widget repaints and emits a signal so the window can
 * refresh. The prompt and read-outs are the engine's UTF-8 strings converted to QString on demand.
 * The widget's pointer follows whichever cursor kind the engine reports, and pointer warping works
 * only under X11.
 */
#include "app/mainwindow/PlanImage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

#include "app/panels/NamedCursors.h"
#include "core/tools/ToolEngine.h"

namespace plandera {

namespace {

// Right and middle buttons map to their own values. Any other button, including none on a plain
// move, becomes Left, so held buttons must be read from LeftHeld and RightHeld. The position is
// rounded to whole pixels.
TPointerEvent PointerEvent(const QMouseEvent& event) {
  TPointerEvent out;
  switch (event.button()) {
    case Qt::RightButton:
      out.Button = TMouseButton::Right;
      break;
    case Qt::MiddleButton:
      out.Button = TMouseButton::Middle;
      break;
    default:
      out.Button = TMouseButton::Left;
      break;
  }
  const Qt::KeyboardModifiers mods = event.modifiers();
  out.State.Shift = mods.testFlag(Qt::ShiftModifier);
  out.State.Ctrl = mods.testFlag(Qt::ControlModifier);
  out.State.Alt = mods.testFlag(Qt::AltModifier);
  out.State.LeftHeld = event.buttons().testFlag(Qt::LeftButton);
  out.State.RightHeld = event.buttons().testFlag(Qt::RightButton);
  const QPoint p = event.position().toPoint();
  out.Pixel = {p.x(), p.y()};
  return out;
}

// Passes the byte count, so the whole string is converted, including any bytes past an embedded
// null.
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Mouse tracking is on so move events arrive with no button held; without it, read-outs would
// update only while dragging. SetDrawingCursor also applies the pointer at once.
PlanImage::PlanImage(TToolEngine& engine, QWidget* parent) : PlanImageView(parent), engine_(engine) {
  setMouseTracking(true);
  SetDrawingCursor(NamedCursor(NamedCursorId::Cross));
}

void PlanImage::SetDrawingCursor(const QCursor& cursor) {
  drawingCursor_ = cursor;
  RefreshCursor();
}

// The Drawing kind uses the stored drawing pointer; the other kinds map to Qt's standard pointers
// or the program's named ones.
void PlanImage::RefreshCursor() {
  switch (engine_.cursor()) {
    case TToolCursor::Drawing:
      setCursor(drawingCursor_);
      break;
    case TToolCursor::Arrow:
      setCursor(Qt::ArrowCursor);
      break;
    case TToolCursor::Text:
      setCursor(NamedCursor(NamedCursorId::Text));
      break;
    case TToolCursor::Hand:
      setCursor(Qt::PointingHandCursor);
      break;
    case TToolCursor::Move:
      setCursor(NamedCursor(NamedCursorId::MoveCur));
      break;
    case TToolCursor::DragPlan:
      setCursor(NamedCursor(NamedCursorId::DragPlan));
      break;
  }
}

// Moves the pointer only on the xcb platform and returns false elsewhere, so the engine can tell
// whether the pointer really moved. The bitmap point is treated as widget coordinates and mapped
// to the screen.
bool PlanImage::WarpCursor(PixelPoint bitmapPoint) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    return false;
  }
  QCursor::setPos(mapToGlobal(QPoint(bitmapPoint.x, bitmapPoint.y)));
  return true;
}

QString PlanImage::prompt() const { return FromUtf8(engine_.prompt()); }
QString PlanImage::horiz() const { return FromUtf8(engine_.readouts().horiz); }
QString PlanImage::vert() const { return FromUtf8(engine_.readouts().vert); }
QString PlanImage::length() const { return FromUtf8(engine_.readouts().length); }
QString PlanImage::angle() const { return FromUtf8(engine_.readouts().angle); }
QString PlanImage::xPosition() const { return FromUtf8(engine_.readouts().x); }
QString PlanImage::yPosition() const { return FromUtf8(engine_.readouts().y); }
bool PlanImage::odometerActive() const { return engine_.readouts().odometerActive; }

// HiddenItems emits hiddenItemsRequested, while both ImageMenu and SelectionMenu emit the same
// imageMenuRequested at MenuAt. Whatever the outcome, the widget repaints and emits engineChanged.
void PlanImage::mousePressEvent(QMouseEvent* event) {
  const TPressResult result = engine_.Press(PointerEvent(*event));
  if (result.Outcome == TPressOutcome::HiddenItems) {
    emit hiddenItemsRequested();
  } else if (result.Outcome == TPressOutcome::ImageMenu || result.Outcome == TPressOutcome::SelectionMenu) {
    emit imageMenuRequested(QPoint(result.MenuAt.x, result.MenuAt.y));
  }
  update();
  emit engineChanged();
}

// A move emits pointerMoved, not engineChanged, so the window does lighter work on every move.
void PlanImage::mouseMoveEvent(QMouseEvent* event) {
  engine_.Move(PointerEvent(*event));
  update();
  emit pointerMoved();
}

void PlanImage::mouseReleaseEvent(QMouseEvent* event) {
  engine_.Release(PointerEvent(*event));
  update();
  emit engineChanged();
}

void PlanImage::mouseDoubleClickEvent(QMouseEvent* event) {
  engine_.DoubleClick(PointerEvent(*event));
  update();
  emit engineChanged();
}

// Emits pointerLeft before handing the event to the base view.
void PlanImage::leaveEvent(QEvent* event) {
  emit pointerLeft();
  PlanImageView::leaveEvent(event);
}

}  // namespace plandera
