/*
 * Builds the status bar's line panel and paints its pen sample. The panel stores the pen colour
 * and style given to SetPen, while the drawing colour lives in the ColorButton. The Sample widget
 * reads both back through the panel on every paint, so each setter only stores its value and calls
 * update. Sample's resize handler calls FitCaption, which switches to the short caption whenever
 * the full text is wider than the sample.
 */
#include "app/panels/LineSamplePanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/panels/ClickableLabel.h"
#include "app/widgets/ColorButton.h"
#include "core/render/LineStyles.h"
#include "qt/surface/QtPenBrush.h"

namespace plandera {
namespace {

// A white pen gets a black background in the sample so its line stays visible.
constexpr std::int32_t kWhitePen = 0xFFFFFF;
// A pen of this colour stands for the drawing colour: shownLineColour substitutes the button's
// colour.
constexpr std::int32_t kFuchsia = 0xFF00FF;
// Room for the widest pen (5 pixels) around mid-height.
constexpr int kSampleHeight = 11;
// Gap in pixels between each end of the sample line and the sample's edge.
constexpr int kLineInset = 4;

}  // namespace

const QString LineSamplePanel::kCaption = QStringLiteral("Line  (spacebar to change)");
const QString LineSamplePanel::kShortCaption = QStringLiteral("Line");

// `imgLine`: paints the sample and tells the panel when its width changes.
class LineSamplePanel::Sample : public ClickableLabel {
 public:
  explicit Sample(LineSamplePanel* panel) : ClickableLabel(QString(), panel), panel_(panel) {
    setObjectName(QStringLiteral("imgLine"));
    setFixedHeight(kSampleHeight);
    // The minimum width leaves both insets plus 8 pixels of visible line.
    setMinimumWidth(2 * kLineInset + 8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), panel_->penColour() == kWhitePen ? Qt::black : Qt::white);
    const int style = panel_->penStyle();
    SurfacePen pen;
    pen.color = static_cast<ColorRef>(panel_->shownLineColour());
    // Styles outside the table fall back to entry 0, so a bad SetPen value never indexes past
    // kLineStyles.
    ApplyLineStyle(pen, kLineStyles[style >= 0 && style < static_cast<int>(kLineStyles.size()) ? style : 0]);
    painter.setPen(ToQPen(pen));
    const int mid = height() / 2;
    painter.drawLine(kLineInset, mid, width() - kLineInset, mid);
  }

  void resizeEvent(QResizeEvent* event) override {
    ClickableLabel::resizeEvent(event);
    // The caption shares its column with the sample, so whether it fits is rechecked against the
    // sample's new width.
    panel_->FitCaption();
  }

 private:
  LineSamplePanel* panel_;
};

LineSamplePanel::LineSamplePanel(QWidget* parent)
    : QFrame(parent),
      caption_(new ClickableLabel(kCaption, this)),
      sample_(new Sample(this)),
      button_(new ColorButton(QStringLiteral("Color"), this)) {
  setObjectName(QStringLiteral("pnlImgLine"));
  caption_->setObjectName(QStringLiteral("lblLine"));
  // An ignored horizontal policy lets the caption shrink below its text width, so the long caption
  // does not force the column wider.
  caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  button_->setObjectName(QStringLiteral("LineColorCMD"));
  button_->setFocusPolicy(Qt::NoFocus);
  auto* left = new QVBoxLayout;
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(0);
  left->addWidget(caption_);
  left->addWidget(sample_);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(4);
  // Stretch 1 gives the caption-and-sample column all spare width, and the button keeps its own
  // size.
  row->addLayout(left, 1);
  row->addWidget(button_);
  connect(caption_, &ClickableLabel::clicked, this, &LineSamplePanel::styleAdvanceRequested);
  connect(sample_, &ClickableLabel::clicked, this, &LineSamplePanel::styleAdvanceRequested);
  connect(button_, &QPushButton::clicked, this, &LineSamplePanel::colourRequested);
  // Sets the caption for the sample's initial width; later changes come from Sample::resizeEvent.
  FitCaption();
}

void LineSamplePanel::SetPen(std::int32_t colour, int style) {
  penColour_ = colour;
  penStyle_ = style;
  sample_->update();
}

void LineSamplePanel::SetDrawingColour(std::int32_t colour) {
  button_->SetColour(colour);
  sample_->update();
}

std::int32_t LineSamplePanel::drawingColour() const {
  return button_->colour();
}

std::int32_t LineSamplePanel::shownLineColour() const {
  // Example: with pen 0xFF00FF and button colour 0x0000FF the line is drawn in 0x0000FF; any other
  // pen colour is shown as is.
  return penColour_ == kFuchsia ? drawingColour() : penColour_;
}

QWidget* LineSamplePanel::sample() const {
  return sample_;
}

void LineSamplePanel::FitCaption() {
  // Measures the full caption rather than the current text, so the long text returns once the
  // sample grows wide enough again.
  const bool fits = caption_->fontMetrics().horizontalAdvance(kCaption) <= sample_->width();
  caption_->setText(fits ? kCaption : kShortCaption);
}

}  // namespace plandera
