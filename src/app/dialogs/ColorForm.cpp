/*
 * Builds the fixed-size "Change Drawing Color" confirmation dialog: a label naming the subject, a
 * ColorButton seeded with the drawing colour and given the chooser, OK and Cancel, and a note. The
 * button holds the working colour. chosenColour reads it back only once the dialog has closed
 * accepted, so callers run exec() first and ask afterwards.
 */
#include "app/dialogs/ColorForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plandera {

TColorForm::TColorForm(const std::string& subject, std::int32_t drawingColour, ColorButton::Chooser chooseColour,
                       QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Change Drawing Color"));
  auto* layout = new QVBoxLayout(this);
  label_ = new QLabel(QStringLiteral(" Change drawing color for ") + QString::fromUtf8(subject.c_str()) +
                          QStringLiteral("?"),
                      this);
  label_->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label_);
  colour_ = new ColorButton(QStringLiteral("Select Color"), this);
  colour_->setObjectName(QStringLiteral("LineColorCMD"));
  colour_->SetColour(drawingColour);
  colour_->SetChooser(std::move(chooseColour));
  // With auto-default off, the colour button does not take over Enter when it has focus, so Enter
  // still goes to OK.
  colour_->setAutoDefault(false);
  layout->addWidget(colour_);
  auto* row = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  ok_->setObjectName(QStringLiteral("OkCMD"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelCMD"));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(ok_);
  row->addWidget(cancel_);
  layout->addLayout(row);
  note_ = new QLabel(QStringLiteral("Color won't be apparent until de-selected"), this);
  note_->setObjectName(QStringLiteral("lblNote"));
  layout->addWidget(note_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// result() is Accepted only after OK. Cancel, Esc or closing the window gives nullopt, and the
// caller keeps its colour.
std::optional<std::int32_t> TColorForm::chosenColour() const {
  if (result() != QDialog::Accepted) {
    return std::nullopt;
  }
  return colour_->colour();
}

}  // namespace plandera
