#pragma once

#include <QPlainTextEdit>

namespace plandera {

// A plain-text edit whose Paste (button, Ctrl+V, Shift+Ins, drop) is safe when
// the clipboard holds nothing: the Qt 6.4 text control dereferences the first
// format of the clipboard's contents without asking whether there is one, and
// an empty clipboard (a fresh desktop session, an owner that has quit) ended
// the program. Empty contents now paste nothing.
class TPlainTextMemo final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace plandera
