/*
 * Draws the program's own 32 x 32 monochrome pointers and maps setting values and pointer names
 * onto cursors. Each shape is a drawing function handed to Pointer. Pointer runs it once, thin,
 * onto the shape bitmap, then twice onto the mask: first widened by the outline, then thin, so a
 * white border surrounds the black ink. NamedCursor picks the drawing by id, NamedCursorFromName
 * turns names into ids, and DrawingCursorFor maps the [CURSORS] values onto system cursors or the
 * cross pointer.
 */
#include "app/panels/NamedCursors.h"

#include <QBitmap>
#include <QPainter>
#include <functional>

#include "core/settings/Settings.h"

namespace plandera {
namespace {

// Middle pixel row and column, used as the hot spot of the cross, move and text pointers.
constexpr int kSize = 32;
constexpr int kCentre = 15;

// Draws one pointer: `ink` paints the black shape with a pen colour; the mask
// is the shape again with `outline` extra pixels of white around it.
QCursor Pointer(const std::function<void(QPainter&, int penWidth)>& ink, int outline, QPoint hotSpot) {
  QBitmap shape(kSize, kSize);
  QBitmap mask(kSize, kSize);
  // Both bitmaps start all color0, so any pixel no ink touches is transparent in the cursor.
  shape.fill(Qt::color0);
  mask.fill(Qt::color0);
  {
    QPainter painter(&shape);
    ink(painter, 1);
  }
  {
    QPainter painter(&mask);
    // Example: outline 1 gives a 3-pixel pen, which leaves a one-pixel white rim around the
    // 1-pixel black strokes.
    ink(painter, 1 + 2 * outline);
    ink(painter, 1);  // the shape itself is never left out of the mask
  }
  return QCursor(shape, mask, hotSpot.x(), hotSpot.y());
}

void Lines(QPainter& painter, int width, std::initializer_list<QLine> lines) {
  // Square caps and miter joins make the wide mask pen cover the line ends too, so the outline
  // also wraps the tips.
  painter.setPen(QPen(Qt::color1, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  for (const QLine& line : lines) {
    painter.drawLine(line);
  }
}

QCursor CrossPointer() {
  return Pointer(
      [](QPainter& painter, int /*width*/) {
        // The cross ignores the width and is given outline 0, so its mask equals its shape and it
        // has no white border.
        Lines(painter, 1, {QLine(kCentre, 0, kCentre, kSize - 1), QLine(0, kCentre, kSize - 1, kCentre)});
      },
      0, QPoint(kCentre, kCentre));
}

QCursor MovePointer() {
  return Pointer(
      [](QPainter& painter, int width) {
        Lines(painter, width,
              {QLine(kCentre, 2, kCentre, 28), QLine(2, kCentre, 28, kCentre),
               // arrow heads: up, down, left, right
               QLine(kCentre, 2, kCentre - 4, 6), QLine(kCentre, 2, kCentre + 4, 6),
               QLine(kCentre, 28, kCentre - 4, 24), QLine(kCentre, 28, kCentre + 4, 24),
               QLine(2, kCentre, 6, kCentre - 4), QLine(2, kCentre, 6, kCentre + 4),
               QLine(28, kCentre, 24, kCentre - 4), QLine(28, kCentre, 24, kCentre + 4)});
      },
      1, QPoint(kCentre, kCentre));
}

// The outline of an open hand: thumb to the left, four fingers up.
QPolygon HandOutline() {
  return QPolygon({QPoint(11, 28), QPoint(9, 25), QPoint(9, 21),  QPoint(5, 17),  QPoint(4, 15),
                   QPoint(5, 14),  QPoint(7, 14), QPoint(9, 16),  QPoint(9, 7),   QPoint(10, 6),
                   QPoint(11, 6),  QPoint(12, 7), QPoint(12, 13), QPoint(13, 13), QPoint(13, 5),
                   QPoint(14, 4),  QPoint(15, 4), QPoint(16, 5),  QPoint(16, 13), QPoint(17, 13),
                   QPoint(17, 6),  QPoint(18, 5), QPoint(19, 5),  QPoint(20, 6),  QPoint(20, 13),
                   QPoint(21, 13), QPoint(21, 9), QPoint(22, 8),  QPoint(23, 9),  QPoint(23, 22),
                   QPoint(21, 26), QPoint(20, 28)});
}

QCursor HandPointer() {
  const QPolygon outline = HandOutline();
  return Pointer(
      [&outline](QPainter& painter, int width) {
        painter.setPen(QPen(Qt::color1, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Only the wider mask pass fills the polygon. The inside of the hand is therefore white in
        // the cursor, while the thin passes draw only its black outline.
        painter.setBrush(width > 1 ? QBrush(Qt::color1) : QBrush(Qt::NoBrush));
        painter.drawPolygon(outline);
      },
      1, QPoint(16, 19));
}

QCursor TextPointer() {
  return Pointer(
      [](QPainter& painter, int width) {
        Lines(painter, width,
              {QLine(kCentre, 5, kCentre, 24), QLine(kCentre - 3, 4, kCentre - 1, 4),
               QLine(kCentre + 1, 4, kCentre + 3, 4), QLine(kCentre - 3, 25, kCentre - 1, 25),
               QLine(kCentre + 1, 25, kCentre + 3, 25),
               // the caret beneath
               QLine(kCentre - 3, 30, kCentre, 27), QLine(kCentre, 27, kCentre + 3, 30)});
      },
      1, QPoint(kCentre, kCentre));
}

}  // namespace

QCursor NamedCursor(NamedCursorId id) {
  switch (id) {
    case NamedCursorId::DragPlan:
      return HandPointer();
    case NamedCursorId::Text:
      return TextPointer();
    case NamedCursorId::MoveCur:
      return MovePointer();
    case NamedCursorId::Cross:
      // Cross breaks out to the shared return below, which also covers any id value outside the
      // enum.
      break;
  }
  return CrossPointer();
}

std::optional<NamedCursorId> NamedCursorFromName(const QString& name) {
  if (name == QLatin1String("CROSS")) {
    return NamedCursorId::Cross;
  }
  if (name == QLatin1String("DRAGPLAN")) {
    return NamedCursorId::DragPlan;
  }
  if (name == QLatin1String("TEXT")) {
    return NamedCursorId::Text;
  }
  if (name == QLatin1String("MOVECUR")) {
    return NamedCursorId::MoveCur;
  }
  // Names match exactly and case-sensitively; for example, "cross" gives nullopt.
  return std::nullopt;
}

QCursor DrawingCursorFor(int setting) {
  switch (setting) {
    case kCursorCross:
      return QCursor(Qt::CrossCursor);
    case kCursorArrow:
      return QCursor(Qt::ArrowCursor);
    case kCursorIBeam:
      return QCursor(Qt::IBeamCursor);
    default:
      // Every other value uses the program's own cross pointer.
      return NamedCursor(NamedCursorId::Cross);
  }
}

}  // namespace plandera
