/*
 * Lists the offered font faces, each written in its own face, and returns the one chosen. The
 * constructor fills the list from OfferedFontFaces and preselects the current face by
 * case-insensitive name. Apply, used by both the button and a double click, stores the selected
 * text and accepts. PreviewFontFaces runs the dialog modally and returns that text only when it
 * was accepted.
 */
#include "app/dialogs/FontListDia.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/render/FontFaces.h"

namespace plandera {

TFontListDia::TFontListDia(const std::string& current, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral(" Font Preview"));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("FontList"));
  std::vector<std::string> installed;
  for (const QString& family : QFontDatabase::families()) {
    installed.push_back(family.toStdString());
  }
  for (const std::string& face : OfferedFontFaces(installed, current)) {
    const QString name = QString::fromStdString(face);
    auto* item = new QListWidgetItem(name, list_);
    QFont font(name);
    item->setFont(font);
    // The bounding box of "Wg" covers both a tall capital and a descender, so each row fits its
    // own face plus 2 pixels.
    item->setSizeHint(QSize(0, QFontMetrics(font).boundingRect(QStringLiteral("Wg")).height() + 2));
    // If several names match ignoring case, the last one in the list ends up current.
    if (QString::compare(name, QString::fromStdString(current), Qt::CaseInsensitive) == 0) {
      list_->setCurrentItem(item);
    }
  }
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Apply(); });
  layout->addWidget(list_);
  auto* row = new QHBoxLayout;
  auto* apply = new QPushButton(QStringLiteral(" &Apply "), this);
  apply->setObjectName(QStringLiteral("ApplyCMD"));
  auto* close = new QPushButton(QStringLiteral(" &Close "), this);
  close->setObjectName(QStringLiteral("CloseCMD"));
  connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(apply);
  row->addWidget(close);
  layout->addLayout(row);
  resize(320, 420);
}

// With no current item, Apply does nothing and the dialog stays open.
void TFontListDia::Apply() {
  if (QListWidgetItem* item = list_->currentItem()) {
    chosen_ = item->text().toStdString();
    accept();
  }
}

std::optional<std::string> PreviewFontFaces(const std::string& current, QWidget* parent) {
  TFontListDia dialog(current, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return dialog.chosen();
}

}  // namespace plandera
