/*
 * Edits a FontSetting through face, size, style, colour and sample controls. The constructor fills
 * the face list from installed families filtered by OfferedFontFaces, loads the controls from the
 * given setting and connects every control change to RefreshSample. RefreshSample restyles the
 * sample label from font(). font() starts from the original setting and replaces the name and size
 * only when they really changed, so a face's stored spelling and an out-of-range stored size
 * survive an untouched dialog. ChooseFont runs the dialog modally and returns font() only when it
 * was accepted.
 */
#include "app/dialogs/FontForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/ColorButton.h"
#include "core/render/FontFaces.h"

namespace plandera {
namespace {

// The size box range; stored sizes outside it are shown clamped.
constexpr int kMinSize = 1;
constexpr int kMaxSize = 30;

// Creates a named, parented check box already set to the stored flag.
QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, bool on) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(on);
  return box;
}

}  // namespace

TFontForm::TFontForm(const FontSetting& font, std::function<int(QWidget*)> chooseColour, QWidget* parent)
    : QDialog(parent), start_(font) {
  setWindowTitle(QStringLiteral("Font"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  faces_ = new QComboBox(this);
  faces_->setObjectName(QStringLiteral("cbFace"));
  // Installed family names are converted for OfferedFontFaces, which also receives the stored name
  // so it can remain in the list.
  std::vector<std::string> installed;
  for (const QString& family : QFontDatabase::families()) {
    installed.push_back(family.toStdString());
  }
  for (const std::string& face : OfferedFontFaces(installed, font.Name)) {
    faces_->addItem(QString::fromStdString(face));
  }
  // MatchFixedString compares case-insensitively. If nothing matches, findText gives -1 and the
  // first offered face is selected.
  const int at = faces_->findText(QString::fromStdString(font.Name), Qt::MatchFixedString);
  faces_->setCurrentIndex(std::max(at, 0));
  size_ = new QSpinBox(this);
  size_->setObjectName(QStringLiteral("spSize"));
  size_->setRange(kMinSize, kMaxSize);
  // For example, a stored size of 40 shows as 30 here; font() still returns 40 unless the user
  // picks a different value.
  size_->setValue(std::clamp(font.Size, kMinSize, kMaxSize));
  bold_ = Check(this, "cbBold", QStringLiteral("&Bold"), font.Bold);
  italic_ = Check(this, "cbItalic", QStringLiteral("&Italic"), font.Italic);
  underline_ = Check(this, "cbUnderline", QStringLiteral("&Underline"), font.Underline);
  strikeOut_ = Check(this, "cbStrikeOut", QStringLiteral("&Strike-out"), font.StrikeOut);
  colour_ = new ColorButton(QStringLiteral("Colour"), this);
  colour_->setObjectName(QStringLiteral("ColorCMD"));
  colour_->SetColour(font.Color);
  // The chooser goes to the button, which emits colourChosen after a pick and is read through
  // colour() in font().
  colour_->SetChooser(std::move(chooseColour));
  sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
  sample_->setObjectName(QStringLiteral("lblSample"));
  sample_->setMinimumHeight(60);
  form->addRow(QStringLiteral("Face"), faces_);
  form->addRow(QStringLiteral("Size"), size_);
  layout->addLayout(form);
  for (QWidget* w :
       std::initializer_list<QWidget*>{bold_, italic_, underline_, strikeOut_, colour_, sample_}) {
    layout->addWidget(w);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Every control change rebuilds the sample through font(), so the sample always shows what OK
  // would return.
  connect(faces_, &QComboBox::currentIndexChanged, this, [this] { RefreshSample(); });
  connect(size_, &QSpinBox::valueChanged, this, [this] { RefreshSample(); });
  for (QCheckBox* box : {bold_, italic_, underline_, strikeOut_}) {
    connect(box, &QCheckBox::toggled, this, [this] { RefreshSample(); });
  }
  connect(colour_, &ColorButton::colourChosen, this, [this] { RefreshSample(); });
  // An initial refresh makes the sample show the starting font before any control changes.
  RefreshSample();
}

FontSetting TFontForm::font() const {
  FontSetting out = start_;
  const std::string face = faces_->currentText().toStdString();
  // A case-only difference counts as unchanged; for example, stored "arial" with "Arial" selected
  // keeps "arial".
  if (QString::compare(faces_->currentText(), QString::fromStdString(start_.Name), Qt::CaseInsensitive) !=
      0) {
    out.Name = face;  // an unchanged face keeps its stored spelling
  }
  // The size is compared with the clamped start. A stored 40 is shown as 30, so it is returned as
  // 40 unless the box is moved.
  if (size_->value() != std::clamp(start_.Size, kMinSize, kMaxSize)) {
    out.Size = size_->value();
  }
  out.Bold = bold_->isChecked();
  out.Italic = italic_->isChecked();
  out.Underline = underline_->isChecked();
  out.StrikeOut = strikeOut_->isChecked();
  out.Color = colour_->colour();
  return out;
}

void TFontForm::RefreshSample() {
  const FontSetting f = font();
  QFont q(QString::fromStdString(f.Name));
  // The size is clamped again because font() can hand back the stored out-of-range size.
  q.setPointSize(std::clamp(f.Size, kMinSize, kMaxSize));
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  q.setStrikeOut(f.StrikeOut);
  sample_->setFont(q);
  QPalette palette = sample_->palette();
  palette.setColor(QPalette::WindowText, ToQColor(f.Color));
  sample_->setPalette(palette);
}

std::optional<FontSetting> ChooseFont(const FontSetting& font, std::function<int(QWidget*)> chooseColour,
                                      QWidget* parent) {
  // The form lives on the stack and runs modally; font() is read before it is destroyed.
  TFontForm form(font, std::move(chooseColour), parent);
  if (form.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return form.font();
}

}  // namespace plandera
