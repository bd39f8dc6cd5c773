/*
 * Builds the "Alter Text Form" dialog for one or more selected text records, starting from the
 * first record's text, font and angle. The angle can be typed or stepped by ±5 with the arrow
 * buttons, and a preview shows the word "Angle" turned to that angle. The font comes from an
 * injected chooser, and the text box shows the current font. alteration() turns the final state
 * into a TTextAlteration, and FontOfText converts a record's font into the FontSetting the dialog
 * edits. With several records selected, the text stays read-only and is left out of the result.
 */
#include "app/dialogs/AlterTextForm.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/widgets/ColorButton.h"
#include "core/model/PlnRec.h"
#include "core/services/Prompter.h"

namespace plandera {
namespace {

constexpr int kPreviewSize = 90;
// The text box shows the font at most this large.
constexpr int kLargestShownPoints = 30;

}  // namespace

// Each font flag byte becomes true for any non-zero value.
FontSetting FontOfText(const TPlnRec& rec) {
  const TFontRec& f = rec.Text.Recfont;
  FontSetting font;
  font.Name = f.Name.Text();
  font.Color = f.FontColor;
  font.Size = f.Size;
  font.Bold = f.FontBold != 0;
  font.Italic = f.FontItalic != 0;
  font.Underline = f.FontUnderline != 0;
  font.StrikeOut = f.FontStrikeout != 0;
  return font;
}

// Qt's rotate turns clockwise on the y-down screen, so negating the angle makes positive degrees
// counter-clockwise: 90 makes the word read upward. The text is offset by half its advance and
// half its ascent so that it stays centred on the middle of the image.
QImage TAlterTextForm::AnglePicture(int degrees, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);  // 10 points at 96 pixels per inch
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 128));
  painter.translate(width / 2.0, height / 2.0);
  painter.rotate(-degrees);  // counter-clockwise on the screen
  const QFontMetrics metrics(font);
  const QString word = QStringLiteral("Angle");
  painter.drawText(QPointF(-metrics.horizontalAdvance(word) / 2.0, metrics.ascent() / 2.0), word);
  return image;
}

TAlterTextForm::TAlterTextForm(
    const TPlnRec& first, int textCount, Prompter* prompts,
    std::function<std::optional<FontSetting>(const FontSetting&, QWidget*)> chooseFont, QWidget* parent)
    : QDialog(parent), font_(FontOfText(first)), single_(textCount <= 1) {
  setWindowTitle(QStringLiteral("Alter Text Form"));
  auto* layout = new QVBoxLayout(this);
  text_ = new QLineEdit(QString::fromStdString(first.Text.txt.Text()), this);
  text_->setObjectName(QStringLiteral("edText"));
  layout->addWidget(text_);
  auto* row = new QHBoxLayout;
  angle_ = new QLineEdit(this);
  angle_->setObjectName(QStringLiteral("edAngle"));
  // Only digits can be typed, so no minus sign or decimal point can be entered. An empty box also
  // passes the validator.
  angle_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), angle_));
  // Deg holds tenths of a degree, and the division truncates: 450 and 455 both show as 45.
  // startAngle_ is kept so alteration() can tell whether the angle was changed.
  startAngle_ = static_cast<int>(static_cast<long long>(first.Text.Recfont.Deg) / 10);
  angle_->setText(QString::number(startAngle_));
  up_ = new QToolButton(this);
  up_->setObjectName(QStringLiteral("SpinUp"));
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(this);
  down_->setObjectName(QStringLiteral("SpinDown"));
  down_->setArrowType(Qt::DownArrow);
  connect(up_, &QToolButton::clicked, this, [this] { Step(5); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-5); });
  // This is connected after the first setText, so that call draws nothing. Later edits, including
  // those made by Step, redraw the preview.
  connect(angle_, &QLineEdit::textChanged, this, [this] { RefreshPreview(); });
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("Image1"));
  preview_->setFixedSize(kPreviewSize, kPreviewSize);
  auto* fontButton = new QPushButton(QStringLiteral("&Font"), this);
  fontButton->setObjectName(QStringLiteral("FontCMD"));
  fontButton->setAutoDefault(false);
  // An empty chooser makes the button do nothing. A chooser that returns nothing leaves font_ as
  // it was.
  connect(fontButton, &QPushButton::clicked, this, [this, chooseFont] {
    if (!chooseFont) {
      return;
    }
    if (auto chosen = chooseFont(font_, this)) {
      font_ = *chosen;
      ApplyFontToText();
    }
  });
  row->addWidget(new QLabel(QStringLiteral("Angle"), this));
  row->addWidget(angle_);
  row->addWidget(up_);
  row->addWidget(down_);
  row->addWidget(preview_);
  row->addWidget(fontButton);
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Both refreshes run explicitly here because no signal has drawn the initial font or preview
  // yet.
  ApplyFontToText();
  RefreshPreview();
  if (!single_) {
    text_->setReadOnly(true);
    if (prompts != nullptr) {
      // The message is shown only when a prompter was given.
      prompts->Tell(
          "Multiple text records selected",
          "There are multiple text records selected.\r\nYou can change any of the text attributes, and "
          "the changes will be applied to all selected records.\r\nTo change the CONTENT of a text "
          "record, you must select one record at a time.");
    }
  }
}

// The box's text is parsed on every call; no angle is stored separately.
int TAlterTextForm::angle() const {
  return ParseTextAngle(angle_->text().toStdString());
}

void TAlterTextForm::Step(int step) {
  angle_->setText(QString::number(StepTextAngle(angle(), step)));
}

void TAlterTextForm::RefreshPreview() {
  preview_->setPixmap(QPixmap::fromImage(AnglePicture(angle(), kPreviewSize, kPreviewSize)));
}

void TAlterTextForm::ApplyFontToText() {
  QFont f(QString::fromStdString(font_.Name));
  // Only the displayed size is limited: its magnitude is clamped to 1–30 points, so -12 shows as
  // 12 and 72 as 30. font_ keeps the real size.
  f.setPointSize(std::clamp(std::abs(font_.Size), 1, kLargestShownPoints));
  f.setBold(font_.Bold);
  f.setItalic(font_.Italic);
  f.setUnderline(font_.Underline);
  f.setStrikeOut(font_.StrikeOut);
  text_->setFont(f);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Text, ToQColor(font_.Color));
  text_->setPalette(palette);
}

TTextAlteration TAlterTextForm::alteration() const {
  TTextAlteration change;
  change.Font = font_;
  // Font is always reported. AngleDegrees is set only when the angle differs from the starting
  // value, and Text only for a single record.
  if (angle() != startAngle_) {
    change.AngleDegrees = angle();
  }
  if (single_) {
    change.Text = text_->text().toStdString();
  }
  return change;
}

}  // namespace plandera
