#pragma once

#include <QCursor>
#include <QString>
#include <optional>

namespace plandera {

// The program's own pointer shapes, known by their names.
enum class NamedCursorId {
  Cross,     // "CROSS": a thin full cross, the drawing cursor
  DragPlan,  // "DRAGPLAN": an open hand for dragging the plan
  Text,      // "TEXT": an I-beam with a small caret, for placing text
  MoveCur,   // "MOVECUR": four-way arrows, for moving the selection
};

// A 32 x 32 two-colour pointer with its mask (black shape, white outline) and
// its hot spot where the pointer acts.
QCursor NamedCursor(NamedCursorId id);

// The drawing cursor of the [CURSORS] setting: 41 the "CROSS" pointer, -3 the system cross,
// -2 the arrow, -4 the I-beam; any other value the "CROSS" pointer.
QCursor DrawingCursorFor(int setting);

// The id of a pointer name ("CROSS", "DRAGPLAN", "TEXT", "MOVECUR").
std::optional<NamedCursorId> NamedCursorFromName(const QString& name);

}  // namespace plandera
