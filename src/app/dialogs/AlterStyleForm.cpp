/*
 * Builds the line-style dialog, with one button for each entry of kLineStyles plus Cancel. Each
 * button's icon is drawn by LineStylePicture through the painter surface. A style button stores
 * its own table entry in chosen_ and accepts the dialog, while Cancel rejects it and leaves
 * chosen_ empty. The subject constructor runs the plain one first and then puts a question label
 * above the buttons. AlterLineStyle runs the dialog modally and changes the pen only after an
 * accepted choice.
 */
#include "app/dialogs/AlterStyleForm.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 14;

}  // namespace

// The strip is filled white first because a new QImage holds undefined pixels. The line runs along
// the middle row with a 4-pixel margin on each side: at 120×14 it goes from (4,7) to (116,7), in
// black with the style's width and dash pattern.
QImage LineStylePicture(const TLineStyle& style, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainterSurface surface(image);
  surface.SetPen(SurfacePen{kBlack, style.Width, style.Style, pmCopy});
  surface.MoveTo(4, height / 2);
  surface.LineTo(width - 4, height / 2);
  return image;
}

TAlterStyleForm::TAlterStyleForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Change Line Styles"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  for (size_t i = 0; i < kLineStyles.size(); ++i) {
    const TLineStyle& style = kLineStyles[i];
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(style.Button));
    button->setIcon(QPixmap::fromImage(LineStylePicture(style, kPictureWidth, kPictureHeight)));
    button->setIconSize(QSize(kPictureWidth, kPictureHeight));
    // With autoDefault off, pressing Enter does not fire whichever style button has focus.
    button->setAutoDefault(false);
    // The style is captured by value, so each button's lambda keeps its own table entry.
    connect(button, &QPushButton::clicked, this, [this, style] {
      chosen_ = style;
      accept();
    });
    layout->addWidget(button);
    buttons_[i] = button;
  }
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelCMD"));
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(cancel_);
  // The fixed-size constraint pins the dialog to the layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

TAlterStyleForm::TAlterStyleForm(const QString& subject, QWidget* parent) : TAlterStyleForm(parent) {
  label_ = new QLabel(QStringLiteral(" Change Line Style for Selected ") + subject + QStringLiteral("?"), this);
  label_->setObjectName(QStringLiteral("Label1"));
  // layout() is the QVBoxLayout that the delegated constructor made, which makes the cast hold.
  // Index 0 puts the label above every button.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, label_);
}

void TAlterStyleForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // The dialog is centred only after the base showEvent, once width() and height() hold the
    // laid-out size. On a 1920-pixel-wide screen, a 200-pixel-wide dialog gets x = 860.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

bool AlterLineStyle(SurfacePen& pen, QWidget* parent) {
  TAlterStyleForm form(parent);
  // The pen stays untouched unless the dialog was accepted and a style was chosen.
  if (form.exec() != QDialog::Accepted || !form.chosen()) {
    return false;
  }
  ApplyLineStyle(pen, *form.chosen());
  return true;
}

}  // namespace plandera
