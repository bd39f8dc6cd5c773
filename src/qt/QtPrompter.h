#pragma once

#include <QString>

#include "core/services/Prompter.h"

class QLabel;
class QMessageBox;
class QWidget;

namespace plandera {

// The Prompter shown as task-dialog style message boxes: title "Plandera",
// the heading as a bold instruction line, the text as content, an information
// icon and the support contact as a footer under the buttons.
class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}

  void SetParent(QWidget* parent) { parent_ = parent; }
  void SetSupportFooter(const QString& footer) { footer_ = footer; }

  Answer Ask(const std::string& heading, const std::string& text, Buttons buttons) override;
  int Choose(const std::string& heading, const std::string& text,
             const std::vector<std::string>& commands) override;
  int ChooseExpandable(const std::string& heading, const std::string& text, const std::string& expandable,
                       const std::vector<std::string>& commands) override;
  std::optional<std::string> Input(const std::string& caption, const std::string& prompt,
                                   const std::string& proposed, int maxLength) override;
  void Flash(const std::string& text, int milliseconds) override;
  void FlashAt(const std::string& text, int milliseconds, int x, int y) override;
  std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;

 private:
  void Style(QMessageBox& box, const std::string& text) const;
  int RunChoice(QMessageBox& box, const std::vector<std::string>& commands);
  QLabel* ShowFlash(const std::string& text, int milliseconds);

  QWidget* parent_;
  QString footer_;
};

}  // namespace plandera
