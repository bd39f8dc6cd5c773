#pragma once

#include <QColor>
#include <QPushButton>
#include <cstdint>
#include <functional>

namespace plandera {

// A 0x00BBGGRR colour value as a QColor, and back.
QColor ToQColor(std::int32_t colour);
std::int32_t FromQColor(const QColor& colour);

// A button that shows a colour: it paints itself in the colour and writes its
// caption in the readable text colour (black on light colours, white on dark
// ones). With a chooser set, a click asks it for a new colour; an answer of
// -1 keeps the colour.
class ColorButton : public QPushButton {
  Q_OBJECT

 public:
  using Chooser = std::function<int(QWidget* parent)>;

  explicit ColorButton(const QString& caption, QWidget* parent = nullptr);

  std::int32_t colour() const { return colour_; }
  void SetColour(std::int32_t colour);
  void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

 signals:
  // The user chose a new colour through the chooser.
  void colourChosen(int colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Choose();

  std::int32_t colour_ = 0;
  Chooser chooser_;
};

}  // namespace plandera
