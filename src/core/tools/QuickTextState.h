#pragma once

#include <cstdint>
#include <string>

#include "core/settings/FontSetting.h"

namespace plandera {

// The quick text being typed on the plan (one instance): where it is (plan
// units), its caret, font and colours, and the text so far as the record will
// hold it (Windows-1252 bytes, one per character, at most 220).
struct TQtObj {
  bool Active = false;
  int32_t X = 0;
  int32_t Y = 0;
  int Caret = 0;
  int32_t CaretX = 0;  // the caret underline, plan units
  int32_t CaretWidth = 0;
  FontSetting Font;
  int Height = 0;  // the font height on the screen, pixels (fitted when texts scale)
  int32_t BackColor = 0xFFFFFF;
  int Angle = 0;
  std::string Text;

  // What a key did: whether the text changed, and whether a character had to
  // give way ("?" for one the record cannot hold, or one beyond 220).
  struct Edit {
    bool Changed = false;
    bool Replaced = false;
    bool TooLong = false;
  };

  // A typed character (UTF-8) goes in at the caret; the caret moves right.
  Edit Type(const std::string& utf8Character);
  // The character before the caret goes; the caret moves left.
  Edit Backspace();
  // The character after the caret goes.
  Edit Delete();
  // The caret moves within 0 … length.
  void Left();
  void Right();
  // The text as UTF-8, whole or up to the caret.
  std::string Utf8() const;
  std::string Utf8BeforeCaret() const;
  // The character after the caret ("d" past the end), UTF-8: the caret's width.
  std::string CaretCharacter() const;
};

}  // namespace plandera
