/*
 * Offers the kind of dimension between two walls in a frameless modal dialog: four ChoiceLabel
 * entries inside a box frame, each calling Choose with a kind or with none. Choose stores the
 * choice, then accepts when there is a kind and rejects otherwise. The letter keys I, O, C and D
 * do the same, and other keys such as Esc go to QDialog. ChooseWallDimension runs the dialog and
 * answers chosen only after an accept. showEvent centres the window on the primary screen every
 * time it is shown.
 */
#include "app/dialogs/WallDimForm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

namespace plandera {
namespace {

// A label that chooses when clicked.
class ChoiceLabel : public QLabel {
 public:
  ChoiceLabel(const QString& caption, std::function<void()> clicked, QWidget* parent)
      : QLabel(parent), clicked_(std::move(clicked)) {
    // The & marks the key letter, underlined as a menu would show it.
    QString shown = caption;
    // Only the first & counts: "&Inside Dimensions" becomes "<u>I</u>nside Dimensions". A & at the
    // very end has no letter after it and is left in the text as is.
    const int amp = static_cast<int>(shown.indexOf(QLatin1Char('&')));
    if (amp >= 0 && amp + 1 < shown.size()) {
      shown = shown.left(amp).toHtmlEscaped() + QStringLiteral("<u>") + shown.mid(amp + 1, 1) +
              QStringLiteral("</u>") + shown.mid(amp + 2).toHtmlEscaped();
    }
    // With the default text format the "<u>" tag makes the label render the caption as rich text.
    setText(shown);
    setCursor(Qt::PointingHandCursor);
    setMargin(6);
  }

 protected:
  // Any mouse button chooses, and it does so on the press, not on release.
  void mousePressEvent(QMouseEvent* /*event*/) override { clicked_(); }

 private:
  std::function<void()> clicked_;
};

}  // namespace

TWallDimForm::TWallDimForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("WallDimForm"));
  setWindowTitle(QStringLiteral("Dimensions Between Walls"));
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  auto* layout = new QVBoxLayout(frame);
  const struct {
    const char* name;
    const char* caption;
    std::optional<TWallDimKind> kind;
  } choices[] = {{"lblInside", "&Inside Dimensions", TWallDimKind::Inside},
                 {"lblOutside", "&Outside Dimensions", TWallDimKind::Outside},
                 {"lblCenter", "&Center to Center", TWallDimKind::CenterToCenter},
                 {"lblCancel", "Cancel &Dimension", std::nullopt}};
  for (const auto& choice : choices) {
    // The kind is copied out because the choices array is local to the constructor and is gone
    // when a label is clicked later.
    const std::optional<TWallDimKind> kind = choice.kind;
    auto* label = new ChoiceLabel(
        QString::fromLatin1(choice.caption), [this, kind] { Choose(kind); }, frame);
    label->setObjectName(QString::fromLatin1(choice.name));
    layout->addWidget(label);
  }
}

// chosen_ is also set on cancel, so chosen() is empty after a reject.
void TWallDimForm::Choose(std::optional<TWallDimKind> kind) {
  chosen_ = kind;
  if (kind) {
    accept();
  } else {
    reject();
  }
}

void TWallDimForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_I:
      Choose(TWallDimKind::Inside);
      return;
    case Qt::Key_O:
      Choose(TWallDimKind::Outside);
      return;
    case Qt::Key_C:
      Choose(TWallDimKind::CenterToCenter);
      return;
    case Qt::Key_D:
      Choose(std::nullopt);
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void TWallDimForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base showEvent so width() and height() are final. Centres on the whole primary
  // screen, not on the parent: 1920×1080 at the origin with a 200×150 window gives (860, 465).
  // When there is no screen the position is left as it is.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

std::optional<TWallDimKind> ChooseWallDimension(QWidget* parent) {
  TWallDimForm form(parent);
  // Closing by any path other than an accept, Choose(nullopt) included, answers none.
  if (form.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return form.chosen();
}

}  // namespace plandera
