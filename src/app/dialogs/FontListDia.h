#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QListWidget;

namespace plandera {

// The font preview list (" Font Preview"): every installed face, each name
// written in its own face, rows as high as "Wg" plus 2 pixels; the current
// face preselected; " &Apply " or a double click chooses, " &Close " cancels.
class TFontListDia : public QDialog {
  Q_OBJECT

 public:
  explicit TFontListDia(const std::string& current, QWidget* parent = nullptr);
  std::optional<std::string> chosen() const { return chosen_; }
  QListWidget* list() const { return list_; }

 private:
  void Apply();

  QListWidget* list_ = nullptr;
  std::optional<std::string> chosen_;
};

// Shows the preview list; the chosen face, or nothing when it was closed.
std::optional<std::string> PreviewFontFaces(const std::string& current, QWidget* parent = nullptr);

}  // namespace plandera
