/*
 * Connects the view widgets to the shared ViewState and DrawingUnits: scroll-box signals write
 * view.Scroll and redraw the ruler along that axis, ruler redraws tell the hairs their hair is
 * gone, and zoom-box and navigator clicks run the core zoom commands. Each zoom command is
 * followed by RefreshAfterZoom, which updates the buttons, the scroll box, both rulers and the
 * zoom box in that order, and then by zoomChanged() for the main window. Any widget in ViewWidgets
 * may be null and is skipped. hairLayout and hairSurfaces give the hair drawing the rulers'
 * geometry and canvases.
 */
#include "app/view/ViewNavigation.h"

#include "app/view/ImageScrollBox.h"
#include "app/view/RulerWidget.h"
#include "app/view/ScrollNavPanel.h"
#include "app/view/ZoomBoxPanel.h"
#include "core/view/ZoomCommands.h"

namespace plandera {

ViewNavigation::ViewNavigation(ViewState& view, const DrawingUnits& units, const ViewWidgets& widgets,
                               QObject* parent)
    : QObject(parent), view_(view), units_(units), widgets_(widgets) {
  if (ImageScrollBox* box = widgets_.ScrollBox) {
    connect(box, &ImageScrollBox::scrolledHorz, this, [this](int position) { Scrolled(true, position); });
    connect(box, &ImageScrollBox::scrolledVert, this, [this](int position) { Scrolled(false, position); });
  }
  for (RulerWidget* ruler : {widgets_.TopRuler, widgets_.LeftRuler}) {
    if (ruler != nullptr) {
      const bool top = ruler->side() == RulerWidget::Side::Top;
      // Each ruler's redrawn() is forwarded with its side, and only while hairs are set.
      connect(ruler, &RulerWidget::redrawn, this, [this, top] {
        if (hairs_ != nullptr) {
          hairs_->RulerRedrawn(top);
        }
      });
      ruler->SetSource(&units_, &view_);
    }
  }
  // With a scroll box, the top ruler's offset follows the viewport's left edge at each redraw;
  // without one, it is shifted by the left ruler's fixed thickness, which needs a left ruler.
  if (widgets_.TopRuler != nullptr && widgets_.ScrollBox != nullptr) {
    widgets_.TopRuler->SetAlignTo(widgets_.ScrollBox->viewport());
  } else if (widgets_.TopRuler != nullptr && widgets_.LeftRuler != nullptr) {
    widgets_.TopRuler->SetOffset(RulerWidget::kThickness);
  }
  if (ZoomBoxPanel* zoomBox = widgets_.ZoomBox) {
    connect(zoomBox, &ZoomBoxPanel::panelClicked, this, &ViewNavigation::ZoomBoxClicked);
    connect(zoomBox, &ZoomBoxPanel::zoomOutClicked, this, &ViewNavigation::ZoomOutClicked);
  }
  if (ScrollNavPanel* scrNav = widgets_.ScrNav) {
    connect(scrNav, &ScrollNavPanel::scaleInClicked, this, &ViewNavigation::ScaleInClicked);
    connect(scrNav, &ScrollNavPanel::scaleOutClicked, this, &ViewNavigation::ZoomOutClicked);
    // Navigation starts with the zoom box, so the navigator panel starts hidden.
    scrNav->hide();
  }
}

void ViewNavigation::RefreshAfterZoom() {
  if (widgets_.ZoomBox != nullptr) {
    widgets_.ZoomBox->SetZoomOutShown(view_.atZoomOut());
  }
  if (widgets_.ScrNav != nullptr) {
    widgets_.ScrNav->SetAtDrawingArea(view_.Zoom == view_.DrawingArea);
  }
  // The scroll comes before the ruler redraws; the rulers are redrawn even when the scroll did not
  // move, since the zoom changes their ticks.
  ApplyScroll();
  for (RulerWidget* ruler : {widgets_.TopRuler, widgets_.LeftRuler}) {
    if (ruler != nullptr) {
      ruler->Redraw();
    }
  }
  RepaintZoomBox();
}

void ViewNavigation::ApplyScroll() {
  if (widgets_.ScrollBox != nullptr) {
    // The scroll events this causes redraw the rulers along the axes that moved.
    view_.Scroll = widgets_.ScrollBox->ScrollTo(view_.Scroll);
  }
}

void ViewNavigation::RepaintZoomBox() {
  if (widgets_.ZoomBox != nullptr && widgets_.ScrollBox != nullptr) {
    // The highlighted panel depends on both the view and the box's current size.
    widgets_.ZoomBox->SetHighlighted(HighlightedZoomBoxPanel(view_, widgets_.ScrollBox->boxSize()));
  }
}

void ViewNavigation::SetNavigateWithViewport(bool viewport) {
  viewport_ = viewport;
  if (widgets_.ScrNav != nullptr) {
    // The navigator is unbound while hidden, so it neither repaints nor scrolls the box.
    widgets_.ScrNav->Bind(viewport ? widgets_.ScrollBox : nullptr);
    widgets_.ScrNav->SetAtDrawingArea(view_.Zoom == view_.DrawingArea);
    widgets_.ScrNav->setVisible(viewport);
  }
  if (widgets_.ZoomBox != nullptr) {
    widgets_.ZoomBox->setVisible(!viewport);
    widgets_.ZoomBox->SetZoomOutShown(view_.atZoomOut());
  }
  RepaintZoomBox();
}

HairLayout ViewNavigation::hairLayout(QSize mainClient) const {
  HairLayout layout;
  layout.ClientWidth = mainClient.width();
  layout.ClientHeight = mainClient.height();
  const RulerWidget* left = widgets_.LeftRuler;
  const RulerWidget* top = widgets_.TopRuler;
  // A hidden ruler counts as width or height 0.
  layout.LeftRulerWidth = left != nullptr && !left->isHidden() ? left->width() : 0;
  layout.TopRulerHeight = top != nullptr && !top->isHidden() ? top->height() : 0;
  layout.Scroll = view_.Scroll;
  if (top != nullptr && layout.LeftRulerWidth != top->offset()) {
    // The hairs put the top ruler's hair at x + left-ruler width − scroll, which assumes the top
    // ruler spans the corner above the left ruler; where the layout starts it elsewhere, the
    // difference goes into the scroll position the hair is taken from.
    layout.Scroll.x += layout.LeftRulerWidth - top->offset();
  }
  return layout;
}

HairSurfaces ViewNavigation::hairSurfaces(TSurface* plan) const {
  HairSurfaces surfaces;
  surfaces.Plan = plan;
  if (widgets_.TopRuler != nullptr && !widgets_.TopRuler->isHidden()) {
    surfaces.TopRuler = &widgets_.TopRuler->surface();
  }
  if (widgets_.LeftRuler != nullptr && !widgets_.LeftRuler->isHidden()) {
    surfaces.LeftRuler = &widgets_.LeftRuler->surface();
  }
  return surfaces;
}

void ViewNavigation::UpdateRulers() const {
  for (RulerWidget* ruler : {widgets_.TopRuler, widgets_.LeftRuler}) {
    if (ruler != nullptr) {
      ruler->update();
    }
  }
}

void ViewNavigation::ZoomBoxClicked(int panel) {
  if (widgets_.ScrollBox == nullptr) {
    return;
  }
  const int zoom = view_.Zoom;
  // Zoom and origin are saved so that zoomChanged() is sent only if the click changed one of them.
  const PixelPoint origin = view_.Origin;
  ZoomBoxClick(view_, units_, panel, widgets_.ScrollBox->boxSize());
  RefreshAfterZoom();
  if (widgets_.ZoomBox != nullptr) {
    // Set after RefreshAfterZoom, so the clicked panel stays navy whatever panel RepaintZoomBox
    // matched to the scroll.
    widgets_.ZoomBox->SetHighlighted(panel);  // the clicked panel is navy
  }
  if (view_.Zoom != zoom || view_.Origin != origin) {
    emit zoomChanged();
  }
}

void ViewNavigation::ZoomOutClicked() {
  RunZoomCommand(&ScaleOut);
}

void ViewNavigation::ScaleInClicked() {
  RunZoomCommand(&ScaleIn);
}

// Unlike ZoomBoxClicked, zoomChanged() is sent whether or not the command changed the view.
void ViewNavigation::RunZoomCommand(void (*command)(ViewState&, const DrawingUnits&)) {
  command(view_, units_);
  RefreshAfterZoom();
  emit zoomChanged();
}

void ViewNavigation::Scrolled(bool horizontal, int position) {
  RulerWidget* ruler = horizontal ? widgets_.TopRuler : widgets_.LeftRuler;
  (horizontal ? view_.Scroll.x : view_.Scroll.y) = position;
  if (ruler != nullptr) {
    ruler->Redraw();
  }
  RepaintZoomBox();
}

}  // namespace plandera
