/*
 * Shows a pane of fill swatches and returns the user's fill choice. PaintFillSwatches draws every
 * swatch into one white image through a QPainterSurface. SwatchPane shows that image and maps
 * pointer positions to swatches with FillSwatchAt to drive the cursor, tooltips and clicks. A
 * clicked swatch reaches the dialog through a callback, which pairs its code with the Hide Fill
 * Outline state in choice_ and accepts. "Fill Color" does the same with code 0 and a colour from
 * ChooseColour; closing any other way leaves choice_ empty.
 */
#include "app/dialogs/FillDisplayForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/elements/FillSwatches.h"
#include "core/render/FillCodes.h"
#include "qt/surface/QPainterSurface.h"

namespace plandera {
namespace {

// The width is a left margin on each side plus one full row of swatch steps; the image, the pane
// and FillSwatchAt coordinates all share this size.
constexpr QSize kPaneSize(kFillSwatchLeft * 2 + kFillSwatchesPerRow * kFillSwatchStep,
                          340 + kFillSwatchSize + kFillSwatchLeft);
// Captions are placed this many pixels above the y they label, so a label ends just where its
// swatches start.
constexpr int kLabelHeight = 15;

// The custom colour a swatch stands for: the drawing colour for code 0, else none.
std::int32_t SwatchFillColor(std::int32_t code, std::int32_t drawingColor) {
  return code == 0 ? drawingColor : 0;
}

// The white pane of swatches: the hand over a swatch, a click chooses it.
class SwatchPane final : public QWidget {
 public:
  // The swatch picture is painted once here; paintEvent only copies it to the screen.
  SwatchPane(std::int32_t drawingColor, std::function<void(const TFillSwatch&)> chosen, QWidget* parent)
      : QWidget(parent), picture_(PaintFillSwatches(drawingColor)), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("swatches"));
    setFixedSize(kPaneSize);
    // Mouse tracking delivers move events without a pressed button, so the cursor can change while
    // merely hovering.
    setMouseTracking(true);
    // Labels are positioned absolutely rather than in a layout; for example, 15 - 15 puts "Solid
    // Fills" at y 0.
    AddLabel("Solid Fills", kFillSwatchLeft, 15 - kLabelHeight);
    AddLabel("Standard Fill Patterns", kFillSwatchLeft, 60 - kLabelHeight - 2);
    AddLabel("Other Fill Patterns", kFillSwatchLeft, kNamedSwatchY - kLabelHeight - 4);
    AddLabel("Background Color", kBackgroundSwatchX + kFillSwatchStep, kNamedSwatchY + 5);
    AddLabel("Drawing Color", kDrawingSwatchX + kFillSwatchStep, kNamedSwatchY + 5);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
  }
  // Only tooltip events are handled here, and they always return true. Over a point with no swatch
  // or no hint, any visible tooltip is hidden instead.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) {
      return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const auto swatch = FillSwatchAt(help->pos().x(), help->pos().y());
    // An empty view stands for both "no swatch here" and "swatch without a hint".
    const std::string_view hint = swatch ? FillSwatchHint(*swatch) : std::string_view();
    if (hint.empty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())), this);
    }
    return true;
  }
  // The pointing hand appears only while FillSwatchAt finds a swatch under the pointer.
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    setCursor(FillSwatchAt(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  // Only a left press on a swatch chooses; other buttons and presses between swatches do nothing.
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
      if (const auto swatch = FillSwatchAt(p.x(), p.y())) {
        chosen_(*swatch);
      }
    }
  }

 private:
  void AddLabel(const char* text, int x, int y) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->move(x, y);
    // The labels let mouse events through, so hovering and clicking over a caption still reach the
    // pane.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QImage picture_;
  std::function<void(const TFillSwatch&)> chosen_;
};

// Outlines are drawn with a black pen. A swatch whose code yields no brush from FillCodeBrush is
// skipped, so its square stays white paper.
void PaintSwatchesOn(QImage& image, std::int32_t drawingColor) {
  QPainterSurface surface(image);
  SurfacePen pen;
  pen.color = kBlack;
  surface.SetPen(pen);
  for (const TFillSwatch& swatch : FillDialogSwatches()) {
    const auto brush = FillCodeBrush(swatch.Code, SwatchFillColor(swatch.Code, drawingColor), drawingColor,
                                     /*blackAndWhite=*/false);
    if (!brush) {
      continue;
    }
    surface.SetBrush(*brush);
    surface.SetTextColor(brush->color);  // bitmap ink
    surface.SetBackgroundColor(kWhite);  // hatch gaps and bitmap paper
    // An opaque background mode makes hatch gaps and bitmap paper paint in the white background
    // colour set just above.
    surface.SetBackgroundMode(bkOpaque);
    surface.Rectangle(swatch.X, swatch.Y, swatch.X + kFillSwatchSize, swatch.Y + kFillSwatchSize);
    surface.ClearBrushPattern();
  }
}

}  // namespace

// The image is the pane's exact size in RGB32 and is filled white first, so pixel positions match
// the coordinates FillSwatchAt tests.
QImage PaintFillSwatches(std::int32_t drawingColor) {
  QImage image(kPaneSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  PaintSwatchesOn(image, drawingColor);  // the surface has finished painting when it returns
  return image;
}

TFillDisplayForm::TFillDisplayForm(TFillDisplaySetup setup, QWidget* parent)
    : QDialog(parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("FillDisplayForm"));
  setWindowTitle(QStringLiteral("Select Fill Pattern"));
  // A white window palette with auto-fill makes the area around the pane and the buttons match its
  // white paper.
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  swatches_ = new SwatchPane(
      setup_.DrawingColor,
      [this](const TFillSwatch& swatch) {
        // Only code 0 carries the drawing colour as its custom colour; every other swatch passes
        // 0.
        Choose(swatch.Code, SwatchFillColor(swatch.Code, setup_.DrawingColor));
      },
      this);
  layout->addWidget(swatches_);

  auto* row = new QHBoxLayout;
  auto* fillColor = new QPushButton(QStringLiteral("Fill Color"), this);
  fillColor->setObjectName(QStringLiteral("LineColorCMD"));
  connect(fillColor, &QPushButton::clicked, this, [this] { FillColorClick(); });
  row->addWidget(fillColor);
  hideOutline_ = new QCheckBox(QStringLiteral("Hide Fill Outline"), this);
  hideOutline_->setObjectName(QStringLiteral("cbHideFillOutline"));
  hideOutline_->setChecked(setup_.HideOutline);
  row->addWidget(hideOutline_);
  row->addStretch();
  auto* close = new QPushButton(QStringLiteral(" &Close "), this);
  close->setObjectName(QStringLiteral("CloseCMD"));
  // Close rejects without calling Choose, so choice_ stays empty.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  row->addWidget(close);
  layout->addLayout(row);
}

bool TFillDisplayForm::hideOutline() const {
  return hideOutline_->isChecked();
}

void TFillDisplayForm::Choose(std::int32_t code, std::int32_t customColor) {
  // The hide-outline flag is taken at the moment of choosing, so it travels with the choice.
  choice_ = TFillChoice{code, customColor, hideOutline()};
  accept();
}

void TFillDisplayForm::FillColorClick() {
  // With no ChooseColour supplied, the result is -1; any negative result means no colour, and the
  // dialog stays open.
  const int colour = setup_.ChooseColour ? setup_.ChooseColour(this) : -1;
  if (colour >= 0) {
    Choose(0, colour);
  }
}

}  // namespace plandera
