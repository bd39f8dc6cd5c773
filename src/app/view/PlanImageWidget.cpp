/*
 * Adds input to PlanImageView. Qt mouse and key events become TPointerEvent values for a
 * TToolEngine the widget does not own, and after each handled event Refresh repaints, takes the
 * pointer shape from the engine and emits engineStateChanged. Presses go through HandlePress,
 * which turns the engine's press outcome into menu signals. The widget registers itself as the
 * engine's Warp and clears that link when it is detached or destroyed. Status-bar texts are read
 * from the engine on demand, and an element-point mark is painted inverted over the bitmap without
 * touching it.
 */
#include "app/view/PlanImageWidget.h"

#include "core/tools/FigureTool.h"
#include "core/tools/QuickTextTool.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/panels/NamedCursors.h"
#include "core/snap/ElementPointMark.h"
#include "core/tools/ToolEngine.h"

namespace plandera {
namespace {

TMouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::Left;
    case Qt::RightButton:
      return TMouseButton::Right;
    default:
      // Any other button, side buttons included, is reported as the middle one.
      return TMouseButton::Middle;
  }
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

PlanImageWidget::PlanImageWidget(QWidget* parent) : PlanImageView(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  SetDrawingCursor(NamedCursor(NamedCursorId::Cross));
}

PlanImageWidget::~PlanImageWidget() {
  // The link is cleared only if it still points here, so a widget that was replaced as the
  // engine's warp does not wipe out its successor.
  if (engine_ != nullptr && engine_->environment().Warp == this) {
    engine_->environment().Warp = nullptr;
  }
}

void PlanImageWidget::SetEngine(TToolEngine* engine) {
  // The old engine is released first, so no engine keeps a pointer to a widget that no longer
  // feeds it.
  if (engine_ != nullptr && engine_->environment().Warp == this) {
    engine_->environment().Warp = nullptr;
  }
  engine_ = engine;
  if (engine_ != nullptr) {
    engine_->environment().Warp = this;
  }
}

void PlanImageWidget::SetSnapHook(const TSnapHook* snap) {
  // Without an engine the hook is dropped, not stored, so the engine must be set first.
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
  // Bitmap pixels are the widget's own coordinates, so mapping them to global places the pointer
  // on that pixel wherever the box is scrolled.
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
  // Rounded to whole pixels; these are bitmap pixels too, because the widget is the bitmap's size
  // and moves with the scrolling.
  const QPoint p = event.position().toPoint();
  out.Pixel = PixelPoint{p.x(), p.y()};
  return out;
}

PixelPoint PlanImageWidget::PointerPixel() const {
  // Keys carry no position, so the pointer's current place is mapped into the widget; it may lie
  // outside the bitmap.
  const QPoint p = mapFromGlobal(QCursor::pos());
  return PixelPoint{p.x(), p.y()};
}

void PlanImageWidget::HandlePress(const TPointerEvent& event) {
  const TPressResult result = engine_->Press(event);
  const QPoint at(result.MenuAt.x, result.MenuAt.y);
  // Refresh runs before the menu signals, so the prompt and the pointer already reflect the press
  // when a menu opens.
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
  // A move only repaints and signals pointerMoved; the pointer shape stays as it is until the next
  // press, release or key.
  update();
  emit pointerMoved();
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
  // Quick-text keys are tried first, then figure resizing, then the engine's keys; the first
  // handler that claims a key ends the handling.
  if (QuickTextKey(*event)) {
    Refresh();
    return;
  }
  if (FigureSizeKey(*event)) {
    Refresh();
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
      // The press and the release are sent back to back, so tools that act on release still see a
      // whole click.
      engine_->Release(click);
      Refresh();
      return;
    }
    default:
      PlanImageView::keyPressEvent(event);
  }
}

bool PlanImageWidget::FigureSizeKey(const QKeyEvent& event) {
  auto* figure = engine_->tool() == kToolFigure ? dynamic_cast<TFigureTool*>(engine_->Handler(kToolFigure)) : nullptr;
  if (figure == nullptr) {
    return false;
  }
  const auto ResizeFigure = [&](double factor) {
    figure->Resize(*engine_, factor);
    return true;
  };
  const QString text = event.text();
  if (text == QStringLiteral("+") || text == QStringLiteral("=")) {
    // Both keys of each pair are accepted, so the key works with or without Shift on a US layout:
    // + or = grows by 1.1, and - or _ shrinks by 0.9.
    return ResizeFigure(1.1);
  }
  if (text == QStringLiteral("-") || text == QStringLiteral("_")) {
    return ResizeFigure(0.9);
  }
  return false;
}

bool PlanImageWidget::QuickTextKey(const QKeyEvent& event) {
  if (engine_->tool() != kToolFastText) {
    return false;
  }
  auto* quick = dynamic_cast<TQuickTextTool*>(engine_->Handler(kToolFastText));
  if (quick == nullptr) {
    return false;
  }
  switch (event.key()) {
    case Qt::Key_Escape:
      return false;  // ends quick text through the engine
    case Qt::Key_Return:
    case Qt::Key_Enter:
      quick->Key(*engine_, TQuickKey::Enter);
      return true;  // with quick text Enter never clicks
    case Qt::Key_Backspace:
      quick->Key(*engine_, TQuickKey::Backspace);
      return true;
    case Qt::Key_Delete:
      quick->Key(*engine_, TQuickKey::Delete);
      return true;
    case Qt::Key_Left:
      quick->Key(*engine_, TQuickKey::Left);
      return true;
    case Qt::Key_Right:
      quick->Key(*engine_, TQuickKey::Right);
      return true;
    default:
      break;
  }
  const QString text = event.text();
  // Non-printing text and Ctrl or Alt chords are left to the other handlers, so shortcuts keep
  // working while the user types.
  if (text.isEmpty() || !text.at(0).isPrint() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    return false;
  }
  // Every character goes to the quick text, typed or not yet started.
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isPrint(c)) {
      // toStdString encodes as UTF-8, matching the way engine texts are read back with FromUtf8.
      quick->Character(*engine_, QString::fromUcs4(&c, 1).toStdString());
    }
  }
  return true;
}

void PlanImageWidget::leaveEvent(QEvent* event) {
  emit pointerLeft();
  PlanImageView::leaveEvent(event);
}

void PlanImageWidget::Refresh() {
  update();
  RefreshCursor();
  emit engineStateChanged();
}

void PlanImageWidget::SetDrawingCursor(const QCursor& cursor) {
  drawingCursor_ = cursor;
  RefreshCursor();
}

void PlanImageWidget::RefreshCursor() {
  switch (engine_ != nullptr ? engine_->cursor() : TToolCursor::Drawing) {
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

QString PlanImageWidget::prompt() const { return engine_ != nullptr ? FromUtf8(engine_->prompt()) : QString(); }
QString PlanImageWidget::horiz() const { return engine_ != nullptr ? FromUtf8(engine_->readouts().horiz) : QString(); }
QString PlanImageWidget::vert() const { return engine_ != nullptr ? FromUtf8(engine_->readouts().vert) : QString(); }
QString PlanImageWidget::length() const { return engine_ != nullptr ? FromUtf8(engine_->readouts().length) : QString(); }
QString PlanImageWidget::angle() const { return engine_ != nullptr ? FromUtf8(engine_->readouts().angle) : QString(); }
QString PlanImageWidget::xPosition() const { return engine_ != nullptr ? FromUtf8(engine_->readouts().x) : QString(); }
QString PlanImageWidget::yPosition() const { return engine_ != nullptr ? FromUtf8(engine_->readouts().y) : QString(); }
bool PlanImageWidget::odometerActive() const { return engine_ != nullptr && engine_->readouts().odometerActive; }

void PlanImageWidget::SetElementPointMark(std::optional<PixelPoint> point) {
  if (point == mark_) {
    return;
  }
  // Both the old and the new square are invalidated, so the old outline is erased and the new one
  // drawn in the same paint.
  for (const std::optional<PixelPoint>& p : {mark_, point}) {
    if (p) {
      const PixelRect r = ElementPointSquare(*p);
      update(QRect(r.left, r.top, r.Width(), r.Height()));
    }
  }
  mark_ = point;
}

void PlanImageWidget::paintEvent(QPaintEvent* event) {
  PlanImageView::paintEvent(event);
  const QImage* bitmap = image();
  if (!mark_ || bitmap == nullptr || bitmap->isNull()) {
    return;
  }
  // The outline's pixels in the inverse of the bitmap's colours: what a black not-xor pen does.
  const PixelRect r = ElementPointSquare(*mark_);
  QPainter painter(this);
  auto invert = [&](int x, int y) {
    if (bitmap->valid(x, y)) {
      // ~ flips every colour bit and the OR makes the alpha opaque again: 0xFF204080 becomes
      // 0xFFDFBF7F.
      painter.setPen(QColor::fromRgb(~bitmap->pixel(x, y) | 0xFF000000U));
      painter.drawPoint(x, y);
    }
  };
  // right and bottom are exclusive, so the top and bottom rows run from left to right − 1, and the
  // side columns skip the corner pixels already drawn.
  for (int x = r.left; x < r.right; ++x) {
    invert(x, r.top);
    invert(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    invert(r.left, y);
    invert(r.right - 1, y);
  }
}

}  // namespace plandera
