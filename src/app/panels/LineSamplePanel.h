#pragma once

#include <QFrame>
#include <cstdint>

namespace plandera {

class ClickableLabel;
class ColorButton;

// The status bar's line panel `pnlImgLine`: the caption `lblLine`, the sample
// `imgLine` of the current pen and the drawing-colour button `LineColorCMD`.
// The sample is a white strip (black when the pen is white) with a line of the
// pen from x = 4 to width - 4 at mid-height; a fuchsia pen shows in the
// button's colour. Clicks on the caption or the sample ask for the next line
// style; the button asks for a new drawing colour.
class LineSamplePanel : public QFrame {
  Q_OBJECT

 public:
  // The caption, and the short one used when it is wider than the sample.
  static const QString kCaption;
  static const QString kShortCaption;

  explicit LineSamplePanel(QWidget* parent = nullptr);

  // The pen the sample shows: a plan colour (0x00BBGGRR) and a line style 0 … 6
  // (other styles draw as style 0).
  void SetPen(std::int32_t colour, int style);
  // The colour `LineColorCMD` shows, with a caption in its contrasting colour.
  void SetDrawingColour(std::int32_t colour);

  std::int32_t penColour() const { return penColour_; }
  int penStyle() const { return penStyle_; }
  std::int32_t drawingColour() const;
  // The colour the sample's line is drawn in.
  std::int32_t shownLineColour() const;

  ClickableLabel* caption() const { return caption_; }
  QWidget* sample() const;
  ColorButton* colourButton() const { return button_; }

 signals:
  // A click on `lblLine` or `imgLine`: the next line style is wanted.
  void styleAdvanceRequested();
  // A click on `LineColorCMD`: the colour selection is wanted.
  void colourRequested();

 private:
  class Sample;
  void FitCaption();

  ClickableLabel* caption_;
  Sample* sample_;
  ColorButton* button_;
  std::int32_t penColour_ = 0;
  int penStyle_ = 0;
};

}  // namespace plandera
