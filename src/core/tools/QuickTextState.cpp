/*
 * Edits the quick-text buffer, which holds Windows-1252 bytes, with a caret measured in bytes.
 * Each edit first clamps Caret into 0…length, so a stale caret can never index outside Text. Edit
 * reports what happened so that the tool can show a notice.
 */
#include "core/tools/QuickTextState.h"

#include <algorithm>

#include "core/model/PlnRec.h"
#include "core/model/Windows1252.h"

namespace plandera {

TQtObj::Edit TQtObj::Type(const std::string& utf8Character) {
  Edit edit;
  std::string bytes;
  // A character the code page cannot hold is encoded by the fallback encoder instead and flagged
  // as Replaced.
  if (!TryEncodeWindows1252(utf8Character, bytes)) {
    bytes = EncodeWindows1252(utf8Character);
    edit.Replaced = true;
  }
  if (bytes.empty()) {
    return edit;
  }
  // The room left is clamped at zero, so a Text already at or past the capacity takes nothing
  // more. For example, with 218 bytes and a capacity of 220, a 3-byte input keeps 2 bytes and sets
  // TooLong.
  const size_t room = static_cast<size_t>(kTextCapacity) - std::min(Text.size(), size_t{kTextCapacity});
  if (bytes.size() > room) {
    edit.TooLong = true;
    bytes.resize(room);
  }
  Caret = std::clamp(Caret, 0, static_cast<int>(Text.size()));
  Text.insert(static_cast<size_t>(Caret), bytes);
  Caret += static_cast<int>(bytes.size());
  // Changed stays false when truncation left nothing to insert.
  edit.Changed = !bytes.empty();
  return edit;
}

TQtObj::Edit TQtObj::Backspace() {
  Caret = std::clamp(Caret, 0, static_cast<int>(Text.size()));
  if (Caret == 0) {
    return {};
  }
  Text.erase(static_cast<size_t>(Caret - 1), 1);
  --Caret;
  return Edit{true, false, false};
}

TQtObj::Edit TQtObj::Delete() {
  Caret = std::clamp(Caret, 0, static_cast<int>(Text.size()));
  if (Caret >= static_cast<int>(Text.size())) {
    return {};
  }
  Text.erase(static_cast<size_t>(Caret), 1);
  return Edit{true, false, false};
}

void TQtObj::Left() {
  Caret = std::clamp(Caret - 1, 0, static_cast<int>(Text.size()));
}

void TQtObj::Right() {
  Caret = std::clamp(Caret + 1, 0, static_cast<int>(Text.size()));
}

std::string TQtObj::Utf8() const {
  return DecodeWindows1252(Text);
}

std::string TQtObj::Utf8BeforeCaret() const {
  return DecodeWindows1252(
      Text.substr(0, static_cast<size_t>(std::clamp(Caret, 0, static_cast<int>(Text.size())))));
}

std::string TQtObj::CaretCharacter() const {
  if (Caret >= 0 && Caret < static_cast<int>(Text.size())) {
    return DecodeWindows1252(Text.substr(static_cast<size_t>(Caret), 1));
  }
  // Past the end, the caret is sized by the width of this fixed character, so the underline still
  // has a width.
  return "d";
}

}  // namespace plandera
