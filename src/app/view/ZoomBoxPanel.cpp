/*
 * Builds the zoom box from plain click areas: sixteen 14-pixel panels in a 4 × 4 grid and a "Zoom
 * Out" strip on the right. A panel click reads the panel's number from its object name, paints it
 * navy and emits panelClicked; a strip click emits zoomOutClicked. SetHighlighted repaints all
 * panels through their palettes; SetZoomOutShown changes the colour the strip reads at paint time.
 */
#include "app/view/ZoomBoxPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <functional>

#include "core/view/ZoomBox.h"

namespace plandera {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
constexpr int kGap = 1;
// Four panels and three 1-pixel gaps: 4 × 14 + 3 = 59 pixels.
constexpr int kGrid = 4 * ZoomBoxPanel::kPanelSize + 3 * kGap;

// A plain coloured area that reports left clicks (press and release inside it).
class ClickArea : public QWidget {
 public:
  using Handler = std::function<void()>;
  ClickArea(QWidget* parent, Handler onClick) : QWidget(parent), onClick_(std::move(onClick)) {
    setAutoFillBackground(true);
  }
  void SetHandler(Handler onClick) { onClick_ = std::move(onClick); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // The click fires on release, and only if the release is still inside the area, so dragging
    // off cancels it.
    if (event->button() == Qt::LeftButton && onClick_ && rect().contains(event->position().toPoint())) {
      onClick_();
    }
  }

 private:
  Handler onClick_;
};

// The "Zoom Out" strip: its caption runs upward along it.
class ZoomOutStrip : public ClickArea {
 public:
  ZoomOutStrip(QWidget* parent, Handler onClick, const QColor& caption)
      : ClickArea(parent, std::move(onClick)), caption_(&caption) {}

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(*caption_);
    painter.translate(0, height());
    // Turned a quarter left about the bottom-left corner, the text runs upward; the text rect
    // swaps width and height to match.
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, QStringLiteral("Zoom Out"));
  }

 private:
  const QColor* caption_;
};

void Paint(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

QString HintOf(int panel) {
  // Shift F1 … Shift F9 choose the first nine panels from the keyboard.
  return panel <= 9 ? QStringLiteral("Move plan view (Shift F%1)").arg(panel)
                    : QStringLiteral("Move plan view");
}

}  // namespace

ZoomBoxPanel::ZoomBoxPanel(QWidget* parent) : QWidget(parent), zoomOutColour_(kNavy) {
  setObjectName(QStringLiteral("pnlZoom"));
  constexpr int kStep = kPanelSize + kGap;
  for (int n = 1; n <= kPanels; ++n) {
    auto* area = new ClickArea(this, {});
    area->setObjectName(QStringLiteral("pnlzoom%1").arg(n));
    area->setToolTip(HintOf(n));
    // Panels are numbered row by row: panel 6 is column 1, row 1, at (15, 15), since a step is 14
    // + 1.
    area->setGeometry((n - 1) % 4 * kStep, (n - 1) / 4 * kStep, kPanelSize, kPanelSize);
    // The handler is set after construction because it needs the area's own pointer.
    area->SetHandler([this, area] { PanelClicked(area); });
    Paint(area, Qt::white);
    panels_[n - 1] = area;
  }
  auto* strip = new ZoomOutStrip(
      this, [this] { emit zoomOutClicked(); }, zoomOutColour_);
  strip->setObjectName(QStringLiteral("pnlZoomOut"));
  // The strip sits 2 pixels right of the grid, at x 61, as tall as the grid; the whole panel is 75
  // × 59.
  strip->setGeometry(kGrid + 2 * kGap, 0, kPanelSize, kGrid);
  Paint(strip, Qt::white);
  zoomOut_ = strip;
  setFixedSize(kGrid + 2 * kGap + kPanelSize, kGrid);
}

QWidget* ZoomBoxPanel::panel(int n) const {
  return n >= 1 && n <= kPanels ? panels_[n - 1] : nullptr;
}

void ZoomBoxPanel::SetHighlighted(std::optional<int> panel) {
  // A number outside 1..16 counts as no highlight.
  if (panel && (*panel < 1 || *panel > kPanels)) {
    panel.reset();
  }
  highlighted_ = panel;
  for (int n = 1; n <= kPanels; ++n) {
    Paint(panels_[n - 1], highlighted_ == n ? kNavy : QColor(Qt::white));
  }
}

void ZoomBoxPanel::SetZoomOutShown(bool atZoomOut) {
  zoomOutColour_ = atZoomOut ? kRed : kNavy;
  // Only a repaint is needed, since the strip reads the colour when painting.
  zoomOut_->update();
}

// The panel number comes from the panel's name, as the click handler of all sixteen reads it.
void ZoomBoxPanel::PanelClicked(QWidget* panel) {
  const std::optional<int> n = ZoomBoxPanelFromName(panel->objectName().toStdString());
  // A panel whose name yields no number is ignored.
  if (!n) {
    return;
  }
  SetHighlighted(n);
  emit panelClicked(*n);
}

}  // namespace plandera
