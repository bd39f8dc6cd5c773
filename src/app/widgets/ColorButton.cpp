/*
 * Converts between the core's 32-bit colour values and QColor via the core's channel helpers, and
 * paints a push button filled with its colour. A click calls the chooser set on the button; a
 * result of −1 leaves the colour unchanged, any other value becomes the colour and is sent with
 * colourChosen. The button draws itself: a grey frame that turns black and doubles while pressed,
 * the caption in a colour readable on the fill and shifted 1 pixel while pressed, and a focus
 * frame inset 3 pixels.
 */
#include "app/widgets/ColorButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include "core/settings/Colour.h"

namespace plandera {

QColor ToQColor(std::int32_t colour) {
  return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

std::int32_t FromQColor(const QColor& colour) {
  return MakeColour(colour.red(), colour.green(), colour.blue());
}

ColorButton::ColorButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setMinimumHeight(25);
  connect(this, &QPushButton::clicked, this, &ColorButton::Choose);
}

void ColorButton::SetColour(std::int32_t colour) {
  // An unchanged colour causes no repaint.
  if (colour_ != colour) {
    colour_ = colour;
    update();
  }
}

void ColorButton::Choose() {
  // Without a chooser, clicks do nothing.
  if (!chooser_) {
    return;
  }
  int chosen = chooser_(this);
  if (chosen == -1) {
    return;
  }
  SetColour(chosen);
  emit colourChosen(chosen);
}

void ColorButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The rect is shrunk by 1 so that the frame's right and bottom lines fall inside the widget.
  QRect box = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(box, ToQColor(colour_));
  bool down = isDown() || isChecked();
  painter.setPen(down ? Qt::black : QColor(160, 160, 160));
  painter.drawRect(box);
  if (down) {
    painter.drawRect(box.adjusted(1, 1, -1, -1));
  }
  // Disabled buttons draw their caption grey whatever the fill.
  painter.setPen(isEnabled() ? ToQColor(ReadableTextColour(colour_)) : QColor(128, 128, 128));
  painter.setFont(font());
  QRect textBox = box.adjusted(2, 2, -2, -2);
  if (down) {
    textBox.translate(1, 1);
  }
  painter.drawText(textBox, Qt::AlignCenter | Qt::TextShowMnemonic, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = box.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

}  // namespace plandera
