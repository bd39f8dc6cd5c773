#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/settings/FontSetting.h"
#include "core/tools/QuickTextState.h"
#include "core/tools/ToolHandler.h"

namespace plandera {

struct TNewText;
struct TRenderContext;
class TextMeasure;

inline constexpr const char* kQuickTextPrompt = "Type the text. Then press Enter.";

// The keys quick text answers besides characters.
enum class TQuickKey { Backspace, Delete, Left, Right, Enter };

// Quick text (24): a click starts a line of text in the drawing font at the
// click; typed characters, Backspace, Delete and the arrows edit it on the
// plan with a fuchsia caret; Enter or another click stores it as a text
// element (type 5, Deg 0) and starts the next line below; Esc or the right
// button ends it without storing the line in progress.
class TQuickTextTool final : public TToolHandler {
 public:
  TQuickTextTool(std::shared_ptr<TNewText> newText, std::function<FontSetting()> drawingFont)
      : newText_(std::move(newText)), drawingFont_(std::move(drawingFont)) {}

  void LeftClick(TToolEngine& engine, const TClick& click) override;
  void Leaving(TToolEngine& engine) override;

  // A key while quick text is the tool; false when it means nothing here.
  bool Key(TToolEngine& engine, TQuickKey key);
  // A typed character (UTF-8); false when no quick text is being typed.
  bool Character(TToolEngine& engine, const std::string& utf8);
  // Writes the text and caret again (after a whole-plan redraw).
  void Paint(TSurface& surface);

  bool pending() const { return state_.Active; }
  const TQtObj& state() const { return state_; }

 private:
  void Start(TToolEngine& engine, PixelPoint click);
  void SaveLine(TToolEngine& engine);
  void Repaint(TToolEngine& engine);
  void NoteEdit(TToolEngine& engine, const TQtObj::Edit& edit);

  std::shared_ptr<TNewText> newText_;
  std::function<FontSetting()> drawingFont_;
  TQtObj state_;
  bool scaled_ = false;
  int descent_ = 0;
  int zoom_ = 1;
  PixelPoint origin_;
  int paintedWidth_ = 0;            // the width last written, cleared on the next change
  bool lengthNoticeShown_ = false;  // one notice per line
};

}  // namespace plandera
