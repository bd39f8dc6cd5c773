#pragma once

#include <QDialog>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/FontSetting.h"
#include "core/units/DrawingMode.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace plandera {

class ColorButton;
class Prompter;

// What the text dialog starts from and reaches out to.
struct TTextFormSetup {
  FontSetting Font;       // [DRAWING FONT] "Drawing Font"
  bool WordWrap = true;   // [GENERAL PREFERENCES] "Word Wrap on Text Entry"
  std::string UserName;   // "User Name"
  std::string PlanPath;   // the plan's file; empty when it has none
  double LastArea = 0.0;  // the last total area (Part of the measuring tools)
  DrawingMode Mode = DrawingMode::Usa;
  std::filesystem::path DataRoot;  // where "QRXTxt.Lst" lives
  Prompter* Prompts = nullptr;
  std::function<std::chrono::system_clock::time_point()> Now;  // empty: the system clock
  std::function<int(QWidget*)> ChooseColour;                   // a colour or -1
  std::function<std::optional<std::string>(QWidget*, const std::string& face)> PreviewFonts;
  std::function<bool(const FontSetting&)> IsOutlineFace;  // whether a face rotates
};

// The text dialog ("Add text to the plan"): the memo `Memo1` with its tool
// buttons (clipboard, font preview, style, case, size, colour), the text
// direction, the insert buttons, the pre-defined texts of "QRXTxt.Lst" and
// OK / Cancel. On OK the memo's lines, font and direction are the answer.
class TTextForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTextForm(TTextFormSetup setup, QWidget* parent = nullptr);

  // The answer after OK.
  const std::vector<std::string>& lines() const { return lines_; }
  const FontSetting& font() const { return font_; }
  int direction() const;  // 3600, 2700 or 900
  // Whether a font attribute changed (the drawing font is then written to the settings).
  bool fontChanged() const { return !(font_ == setup_.Font); }
  bool wordWrap() const { return wordWrap_; }

  QPlainTextEdit* memo() const { return memo_; }
  QListWidget* list() const { return list_; }

  // The memo's text as lines: a trailing line break adds no line.
  static std::vector<std::string> MemoLines(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTools();
  void BuildDirection();
  void BuildInserts();
  void BuildList();
  void BuildButtons();
  void ApplyFont();
  void AddLine(const QString& line);
  void MapLines(const std::function<std::string(const std::string&)>& change);
  void LoadList();
  void EditList();
  void OkClick();
  void SetWordWrap(bool on);

  TTextFormSetup setup_;
  FontSetting font_;
  bool wordWrap_ = true;
  std::vector<std::string> lines_;
  std::vector<std::string> predefined_;
  QPlainTextEdit* memo_ = nullptr;
  QListWidget* list_ = nullptr;
  QComboBox* sizes_ = nullptr;
  ColorButton* colour_ = nullptr;
  QToolButton* bold_ = nullptr;
  QToolButton* italic_ = nullptr;
  QToolButton* underline_ = nullptr;
  QButtonGroup* direction_ = nullptr;
  QAction* wrap_ = nullptr;
  QWidget* body_ = nullptr;
};

// The pre-defined text list editor (" Edit Pre-defined Text List"): a memo of
// all lines, " &Save List " and " &Exit Without Saving ".
class TTextListForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTextListForm(const std::vector<std::string>& lines, QWidget* parent = nullptr);
  std::vector<std::string> lines() const;
  QPlainTextEdit* memo() const { return memo_; }

 private:
  QPlainTextEdit* memo_ = nullptr;
};

// The sizes of `cmboFontSize`.
const std::vector<int>& TextFormFontSizes();

}  // namespace plandera
