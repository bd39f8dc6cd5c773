/*
 * Both the paste check and the paste itself turn away a null source or one with no formats, so
 * such contents paste nothing and report nothing to insert.
 */
#include "app/widgets/PlainTextMemo.h"

#include <QMimeData>

namespace plandera {
namespace {

bool HoldsSomething(const QMimeData* source) {
  return source != nullptr && !source->formats().isEmpty();
}

}  // namespace

bool TPlainTextMemo::canInsertFromMimeData(const QMimeData* source) const {
  return HoldsSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TPlainTextMemo::insertFromMimeData(const QMimeData* source) {
  if (HoldsSomething(source)) {
    QPlainTextEdit::insertFromMimeData(source);
  }
}

}  // namespace plandera
