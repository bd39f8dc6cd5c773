#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

#include "app/widgets/ColorButton.h"
#include "core/elements/PatternDialogChoice.h"
#include "core/settings/Settings.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;

namespace plandera {

// What the patterns dialog starts from.
struct TScalablePatternsSetup {
  ScaledPatternSettings Pattern;
  int FrameSpacing = 16;  // the wall settings' framing, for the preview
  int FrameThickness = 2;
  ColorButton::Chooser ChooseColour;
  // "Options" > "Framing Specs": the wall settings dialog on its framing page;
  // answers the wall settings as they are afterwards.
  std::function<WallSettings(QWidget*)> FramingSpecs;
  bool Accept = false;  // the variant that changes selected patterns: "&Accept", no polygon button
};

// The patterns dialog ("Scalable Patterns"): the style list lbStyle, the
// direction rgScaledFillDir (for framing, siding, blocks and shingles), the line
// and fill colour buttons and a preview of the pattern in Image1. "&Rectangle"
// closes with the pattern-rectangle tool, "&Polygon" with the pattern-polygon
// tool; " &Cancel ", Esc and the close box close with nothing, the settings as
// they were.
class TScalablePatternsForm : public QDialog {
  Q_OBJECT

 public:
  explicit TScalablePatternsForm(TScalablePatternsSetup setup, QWidget* parent = nullptr);

  // The tool chosen (4 or 36), nothing when cancelled.
  std::optional<int> tool() const { return tool_; }
  // The pattern settings as edited (the caller keeps them only on a choice).
  const ScaledPatternSettings& pattern() const { return choice_.settings(); }

  QListWidget* lbStyle() const { return lbStyle_; }
  QLabel* preview() const { return image1_; }

 private:
  void ShowChoice();
  void Finish(int tool);

  TScalablePatternsSetup setup_;
  TPatternDialogChoice choice_;
  std::optional<int> tool_;
  QListWidget* lbStyle_ = nullptr;
  QWidget* direction_ = nullptr;
  QButtonGroup* directionGroup_ = nullptr;
  ColorButton* lineColor_ = nullptr;
  ColorButton* fillColor_ = nullptr;
  QLabel* image1_ = nullptr;
};

// The preview: a pattern rectangle 10 pixels inside a white picture, two pixels to the inch.
QImage PatternSampleImage(const ScaledPatternSettings& pattern, int frameSpacing, int frameThickness,
                          QSize size);

}  // namespace plandera
