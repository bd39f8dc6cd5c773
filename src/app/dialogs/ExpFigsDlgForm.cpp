/*
 * Builds the question shown before a selection holding figures is flipped. Each of the three
 * choice buttons records a TExpandFiguresChoice and closes the dialog: Cancel rejects it, and the
 * other two accept it. "Change Settings" reveals a hidden group of four radio buttons whose ids
 * 0–3 are the values of the caller's automaticExpansion integer, which the dialog holds by
 * reference. "Accept" writes the checked id back through that reference and calls saveSetting only
 * when the value has changed.
 */
#include "app/dialogs/ExpFigsDlgForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plandera {
namespace {

// The texts keep their Windows line ends; labels show plain line breaks.
QString Shown(const std::string& text) {
  // Converts the UTF-8 bytes using their explicit size and drops every '\r', so each "\r\n" pair
  // becomes a single "\n".
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).remove(QLatin1Char('\r'));
}

// With autoDefault off, a button does not become the dialog's default when it gets focus, so Enter
// does not press it that way.
QPushButton* NewButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Only a count of exactly 1 gets the singular sentence. Any other count, including 0, is written
// into the plural form; for example, 3 gives " There are 3 predrawn figures in the selection.".
std::string TExpFigsDlgForm::CountText(int figureCount) {
  if (figureCount == 1) {
    return " There is a predrawn figure in the selection.\r\n To best \"flip\" figures properly, we can expand the "
           "figure into it's individual elements.";
  }
  return " There are " + std::to_string(figureCount) + " predrawn figures in the selection." + "\r\n" +
         " To best \"flip\" figures properly, we can expand each " + "figure into it's individual elements.";
}

std::string TExpFigsDlgForm::HelpText() {
  return " Click the \"Expand Figs\" button to expand the selected predrawn figures.\r\n\r\n Click the \"Do Not "
         "Expand Figs\" button to Flip the selection without expanding any predrawn figures.";
}

// automaticExpansion is kept as a reference, so the caller's integer must outlive the dialog;
// AcceptSettings writes into it directly.
TExpFigsDlgForm::TExpFigsDlgForm(int figureCount, int& automaticExpansion, std::function<void()> saveSetting,
                                 QWidget* parent)
    : QDialog(parent), automaticExpansion_(automaticExpansion), saveSetting_(std::move(saveSetting)) {
  setWindowTitle(QStringLiteral("Expand Figures Dialog"));
  auto* layout = new QVBoxLayout(this);
  count_ = new QLabel(Shown(CountText(figureCount)), this);
  count_->setObjectName(QStringLiteral("lblCount"));
  help_ = new QLabel(Shown(HelpText()), this);
  help_->setObjectName(QStringLiteral("lblHelp"));
  help_->setWordWrap(true);
  layout->addWidget(count_);
  layout->addWidget(help_);
  auto* row = new QHBoxLayout;
  QPushButton* expand = NewButton(this, "ExpandCMD", "Expand Figs");
  QPushButton* dont = NewButton(this, "DontExpandCMD", "Do Not Expand Figs");
  QPushButton* cancel = NewButton(this, "CancelCMD", "Cancel");
  QPushButton* change = NewButton(this, "ChangeSettingsCMD", "Change Settings");
  // Cancel and the two expand answers all go through Choose, which stores the answer before
  // closing, so choice() is valid after exec() returns.
  connect(expand, &QPushButton::clicked, this, [this] { Choose(TExpandFiguresChoice::Expand); });
  connect(dont, &QPushButton::clicked, this, [this] { Choose(TExpandFiguresChoice::DoNotExpand); });
  connect(cancel, &QPushButton::clicked, this, [this] { Choose(TExpandFiguresChoice::Cancel); });
  connect(change, &QPushButton::clicked, this, [this] { ShowSettings(true); });
  for (QPushButton* b : {expand, dont, cancel, change}) {
    row->addWidget(b);
  }
  layout->addLayout(row);

  // The settings group stays hidden until "Change Settings" is pressed, and its own Cancel hides
  // it again without changing anything.
  settings_ = new QGroupBox(QStringLiteral("Automatic Figure Expansion"), this);
  settings_->setObjectName(QStringLiteral("rgAutoExpand"));
  auto* items = new QVBoxLayout(settings_);
  items_ = new QButtonGroup(this);
  const char* captions[] = {"Automatically Expand Figures on Insertion",
                            "Automatically Expand before \"Flipping\" Figure", "Never Automatically Expand Figures",
                            "Ask Before \"Flipping\" Figures"};
  // The button ids 0..3 follow the order of the captions and are the exact values read from and
  // written to automaticExpansion_.
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(QString::fromUtf8(captions[i]), settings_);
    items_->addButton(item, i);
    items->addWidget(item);
  }
  auto* settingButtons = new QHBoxLayout;
  QPushButton* accept = NewButton(settings_, "AcceptCMD", "Accept");
  QPushButton* cancelSettings = NewButton(settings_, "CancelSettingsCMD", "Cancel");
  connect(accept, &QPushButton::clicked, this, &TExpFigsDlgForm::AcceptSettings);
  connect(cancelSettings, &QPushButton::clicked, this, [this] { ShowSettings(false); });
  settingButtons->addWidget(accept);
  settingButtons->addWidget(cancelSettings);
  items->addLayout(settingButtons);
  layout->addWidget(settings_);
  settings_->hide();
  // A fixed size constraint makes the dialog grow and shrink when the settings group is shown or
  // hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Looks up one of the buttons by the object name given in NewButton; it returns null for an
// unknown name.
QPushButton* TExpFigsDlgForm::button(const QString& name) const { return findChild<QPushButton*>(name); }

void TExpFigsDlgForm::Choose(TExpandFiguresChoice choice) {
  choice_ = choice;
  if (choice == TExpandFiguresChoice::Cancel) {
    reject();
  } else {
    accept();
  }
}

void TExpFigsDlgForm::ShowSettings(bool shown) {
  if (shown) {
    // A stored value with no matching id (outside 0..3) checks nothing, so the group keeps its
    // previous check state.
    if (QAbstractButton* item = items_->button(automaticExpansion_)) {
      item->setChecked(true);
    }
  }
  settings_->setVisible(shown);
}

void TExpFigsDlgForm::AcceptSettings() {
  // checkedId() is -1 when no radio is checked, and that case is ignored. Re-accepting the current
  // value does not call saveSetting_ either.
  const int chosen = items_->checkedId();
  if (chosen >= 0 && chosen != automaticExpansion_) {
    automaticExpansion_ = chosen;
    if (saveSetting_) {
      saveSetting_();
    }
  }
  ShowSettings(false);
}

}  // namespace plandera
