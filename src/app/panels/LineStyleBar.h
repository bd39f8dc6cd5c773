#pragma once

#include <QWidget>
#include <optional>

class QMouseEvent;
class QPaintEvent;

namespace plandera {

// The style whose sample covers x on the line-style bar's image: 8–63 → 0,
// 73–130 → 1, 138–196 → 2, 205–258 → 3, 270–325 → 4, 335–389 → 5,
// 400–453 → 6; nothing in the gaps between the samples and outside them.
std::optional<int> LineStyleAtX(int x);

// The style after `style` in the cycle 0 → 1 → … → 6 → 0 that the spacebar and
// a click on the line sample follow; an out-of-range style starts again at 0.
int NextLineStyle(int style);

// The line-style bar `pnlLineStyle` under the plan: its image `imgLineStyle`
// shows a sample of each of the seven line styles in the x ranges above and
// marks the current one; a left-button release on a sample picks that style.
class LineStyleBar : public QWidget {
  Q_OBJECT

 public:
  explicit LineStyleBar(QWidget* parent = nullptr);

  int currentStyle() const { return style_; }
  // Marks `style` as the current one; values outside 0 … 6 are ignored.
  void SetCurrentStyle(int style);

  // The image that draws the samples and takes the clicks.
  QWidget* image() const;

 signals:
  // The user picked a style on the bar (already marked as current).
  void styleChosen(int style);

 private:
  class Image;
  void ReleasedAt(int x);

  Image* image_;
  int style_ = 0;
};

}  // namespace plandera
