#pragma once

#include <QObject>
#include <QSize>

#include "core/view/Hairs.h"
#include "core/view/ViewState.h"

namespace plandera {

class ImageScrollBox;
class RulerWidget;
class ScrollNavPanel;
class ZoomBoxPanel;

// The view widgets of the main window; any of them may be missing (nullptr).
struct ViewWidgets {
  ImageScrollBox* ScrollBox = nullptr;
  RulerWidget* TopRuler = nullptr;
  RulerWidget* LeftRuler = nullptr;
  ZoomBoxPanel* ZoomBox = nullptr;
  ScrollNavPanel* ScrNav = nullptr;
};

// Keeps the view widgets in step with the view: a scroll moves view.Scroll, redraws the ruler
// along it and repaints the zoom box; the zoom box, the "Zoom Out" strip and the navigator's
// zoom buttons change the view through the core's zoom commands. The main window owns the view
// and the units, redraws the plan and refreshes its labels on zoomChanged(), and calls
// RefreshAfterZoom() after zoom commands of its own (menus, keys, magnify, drawing-area changes).
class ViewNavigation : public QObject {
  Q_OBJECT

 public:
  ViewNavigation(ViewState& view, const DrawingUnits& units, const ViewWidgets& widgets,
                 QObject* parent = nullptr);

  // The hairs told when a ruler is redrawn (its hair is gone then); nullptr for none.
  void SetHairs(THairObj* hairs) { hairs_ = hairs; }

  // The view widgets' part of the common refresh after a zoom or drawing-area change:
  // lblZoomOut's colour, the navigator's zoom buttons, the scroll box moved to view.Scroll (held
  // inside its range, and written back), both rulers redrawn, the zoom box repainted.
  void RefreshAfterZoom();
  // Moves the scroll box to view.Scroll (held inside its range and written back).
  void ApplyScroll();
  // The zoom-box panel matching the scroll position is painted navy (none while the zoom-out
  // view is shown).
  void RepaintZoomBox();

  // Navigate by dragging the viewport (the navigator bound to the scroll box replaces the zoom
  // box) or with the zoom box (the navigator freed and hidden, lblZoomOut recoloured, the zoom
  // box repainted).
  void SetNavigateWithViewport(bool viewport);
  bool navigateWithViewport() const { return viewport_; }

  // Where the ruler hairs go (THairObj::MouseMove): the rulers' sizes and the scroll positions,
  // with the main window's client size for the cross hairs. The top ruler's hair lines up with
  // the cursor whether or not the top ruler spans the corner above the left ruler.
  HairLayout hairLayout(QSize mainClient) const;
  // The ruler canvases for the hairs (nullptr for a ruler that is hidden); the plan canvas is
  // the caller's. Call UpdateRulers() after drawing on them.
  HairSurfaces hairSurfaces(TSurface* plan) const;
  void UpdateRulers() const;

  // The zoom commands the view widgets offer, callable from menus and keys too.
  void ZoomBoxClicked(int panel);  // pnlzoomClick
  void ZoomOutClicked();           // pnlZoomOutClick, ScaleOutCMDClick
  void ScaleInClicked();           // ScaleInCMDClick

 signals:
  // The zoom or the view origin changed: the main window redraws the plan and refreshes its
  // labels (the view widgets are already refreshed).
  void zoomChanged();

 private:
  void Scrolled(bool horizontal, int position);
  void RunZoomCommand(void (*command)(ViewState&, const DrawingUnits&));

  ViewState& view_;
  const DrawingUnits& units_;
  ViewWidgets widgets_;
  THairObj* hairs_ = nullptr;
  bool viewport_ = false;
};

}  // namespace plandera
