#include "app/view/PlanImageWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace plandera {
namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::Left;
    case Qt::RightButton:
      return TMouseButton::Right;
    default:
      return TMouseButton::Middle;
  }
}

Qt::CursorShape ShapeOf(TToolCursor cursor) {
  switch (cursor) {
    case TToolCursor::Arrow:
      return Qt::ArrowCursor;
    case TToolCursor::Text:
      return Qt::IBeamCursor;
    case TToolCursor::Hand:
      return Qt::PointingHandCursor;
    case TToolCursor::Move:
      return Qt::SizeAllCursor;
    case TToolCursor::DragPlan:
      return Qt::ClosedHandCursor;
    case TToolCursor::Drawing:
      break;
  }
  return Qt::CrossCursor;
}

}  // namespace

PlanImageWidget::PlanImageWidget(QWidget* parent) : PlanImageView(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
}

PlanImageWidget::~PlanImageWidget() {
  if (engine_ != nullptr && engine_->environment().Warp == this) {
    engine_->environment().Warp = nullptr;
  }
}

void PlanImageWidget::SetEngine(TToolEngine* engine) {
  if (engine_ != nullptr && engine_->environment().Warp == this) {
    engine_->environment().Warp = nullptr;
  }
  engine_ = engine;
  if (engine_ != nullptr) {
    engine_->environment().Warp = this;
  }
}

void PlanImageWidget::SetSnapHook(const TSnapHook* snap) {
  if (engine_ != nullptr) {
    engine_->environment().Snap = snap;
  }
}

bool PlanImageWidget::CanWarpPointer() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool PlanImageWidget::WarpCursor(PixelPoint bitmapPoint) {
  if (!CanWarpPointer()) {
    return false;
  }
  QCursor::setPos(mapToGlobal(QPoint(bitmapPoint.x, bitmapPoint.y)));
  return true;
}

TShiftState PlanImageWidget::ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState state;
  state.Shift = modifiers.testFlag(Qt::ShiftModifier);
  state.Ctrl = modifiers.testFlag(Qt::ControlModifier);
  state.Alt = modifiers.testFlag(Qt::AltModifier);
  state.LeftHeld = buttons.testFlag(Qt::LeftButton);
  state.RightHeld = buttons.testFlag(Qt::RightButton);
  return state;
}

TPointerEvent PlanImageWidget::ToEvent(const QMouseEvent& event) const {
  TPointerEvent out;
  out.Button = ButtonOf(event.button());
  out.State = ShiftStateOf(event.modifiers(), event.buttons());
  const QPoint p = event.position().toPoint();
  out.Pixel = PixelPoint{p.x(), p.y()};
  return out;
}

PixelPoint PlanImageWidget::PointerPixel() const {
  const QPoint p = mapFromGlobal(QCursor::pos());
  return PixelPoint{p.x(), p.y()};
}

void PlanImageWidget::HandlePress(const TPointerEvent& event) {
  const TPressResult result = engine_->Press(event);
  const QPoint at(result.MenuAt.x, result.MenuAt.y);
  Refresh();
  switch (result.Outcome) {
    case TPressOutcome::ImageMenu:
      emit imageMenuRequested(at);
      break;
    case TPressOutcome::SelectionMenu:
      emit selectionMenuRequested(at, result.Element);
      break;
    case TPressOutcome::HiddenItems:
      emit hiddenItemsRequested();
      break;
    default:
      break;
  }
}

void PlanImageWidget::mousePressEvent(QMouseEvent* event) {
  if (engine_ == nullptr) {
    PlanImageView::mousePressEvent(event);
    return;
  }
  HandlePress(ToEvent(*event));
}

void PlanImageWidget::mouseMoveEvent(QMouseEvent* event) {
  if (engine_ == nullptr) {
    return;
  }
  engine_->Move(ToEvent(*event));
  Refresh();
}

void PlanImageWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (engine_ == nullptr) {
    return;
  }
  engine_->Release(ToEvent(*event));
  Refresh();
}

void PlanImageWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (engine_ == nullptr) {
    return;
  }
  // The double click comes in place of the second press: the engine handles the double
  // click, then sees that press (which it ignores for every tool but the Bezier curve).
  const TPointerEvent plain = ToEvent(*event);
  engine_->DoubleClick(plain);
  HandlePress(plain);
}

void PlanImageWidget::keyPressEvent(QKeyEvent* event) {
  if (engine_ == nullptr) {
    PlanImageView::keyPressEvent(event);
    return;
  }
  const TShiftState state = ShiftStateOf(event->modifiers(), QGuiApplication::mouseButtons());
  switch (event->key()) {
    case Qt::Key_Escape:
      engine_->Escape(PointerPixel(), state);
      Refresh();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter is a left click at the pointer.
      TPointerEvent click;
      click.State = state;
      click.Pixel = PointerPixel();
      click.FromKeyboard = true;
      HandlePress(click);
      engine_->Release(click);
      Refresh();
      return;
    }
    default:
      PlanImageView::keyPressEvent(event);
  }
}

void PlanImageWidget::Refresh() {
  update();
  setCursor(ShapeOf(engine_->cursor()));
  emit engineStateChanged();
}

}  // namespace plandera
