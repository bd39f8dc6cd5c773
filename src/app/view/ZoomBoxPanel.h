#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>

namespace plandera {

// The zoom box (pnlZoom): 4 × 4 panels pnlzoom1 … pnlzoom16, each standing for one part of the
// drawing area, and the vertical "Zoom Out" strip beside them. The panel showing the visible
// part is navy, the others white; the strip's caption is red while the zoom-out view is shown
// and navy otherwise. Clicks are passed on; what they do to the view is the core's ZoomBoxClick
// and ScaleOut.
class ZoomBoxPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanels = 16;
  static constexpr int kPanelSize = 14;  // pixels, with 1 pixel between panels

  explicit ZoomBoxPanel(QWidget* parent = nullptr);

  // Paints every panel white and `panel` (1..16) navy; nothing navy for std::nullopt.
  void SetHighlighted(std::optional<int> panel);
  std::optional<int> highlighted() const { return highlighted_; }

  // lblZoomOut: red while the zoom equals the zoom-out value, navy otherwise.
  void SetZoomOutShown(bool atZoomOut);
  QColor zoomOutColour() const { return zoomOutColour_; }

  // Panel n (1..16), and the "Zoom Out" strip (pnlZoomOut).
  QWidget* panel(int n) const;
  QWidget* zoomOutStrip() const { return zoomOut_; }

 signals:
  // pnlzoomClick: panel n was clicked (after it was painted navy).
  void panelClicked(int panel);
  // pnlZoomOutClick.
  void zoomOutClicked();

 private:
  void PanelClicked(QWidget* panel);

  std::array<QWidget*, kPanels> panels_{};
  QWidget* zoomOut_ = nullptr;
  std::optional<int> highlighted_;
  QColor zoomOutColour_;
};

}  // namespace plandera
