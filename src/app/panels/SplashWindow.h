#pragma once

#include <QWidget>

class QPaintEvent;

namespace plandera {

// The small window shown while the program starts: borderless, on top of
// other windows, centred on the screen, 264 x 160 pixels, a vertical gradient
// from light to blue with the program icon and the product name inside a
// bevelled frame. The main window closes it when it is shown; closing frees it.
class SplashWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 264;
  static constexpr int kHeight = 160;

  // Creates the splash window, shows it and paints it at once.
  static SplashWindow* ShowSplash();

  explicit SplashWindow(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace plandera
