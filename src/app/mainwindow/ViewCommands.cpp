// The view commands of TMainForm: the drawing-area size ("+", "-", the dialog, the two fits),
// moving the plan to the upper left, the rulers' zero, magnification, Convert Dimensions (F9),
// the navigation mode and the cross hairs and ruler hairs.
#include <QLabel>
#include <algorithm>
#include <cstdint>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "app/MainForm.h"
#include "app/dialogs/Ruler0SelectForm.h"
#include "app/view/PlanImageWidget.h"
#include "app/mainwindow/ToolEngineLink.h"
#include "app/view/ImageScrollBox.h"
#include "app/view/RulerWidget.h"
#include "app/view/ViewNavigation.h"
#include "core/elements/Extents.h"
#include "core/units/DimensionStyles.h"
#include "core/units/ModeSwitch.h"
#include "core/view/DrawingArea.h"
#include "core/view/Magnify.h"
#include "core/view/RulerZero.h"
#include "core/view/ZoomCommands.h"

namespace plandera {

namespace {

// Zoom is floored at 1, so a zero or negative view zoom never reaches the extent code; the state
// then adds its figure boxes to the context.
ExtentContext ExtentsOf(const AppState& s) {
  ExtentContext context;
  context.zoom = std::max(s.view.Zoom, 1);
  context.unitsPerInch = s.units.unitsPerInch();
  return s.WithFigureBoxes(context);
}

// An untouched extent leaves the PlanExtent at its defaults. Otherwise the min/max corners become
// left, top, right and bottom.
PlanExtent ToPlanExtent(const TExtent& extent) {
  PlanExtent out;
  if (!extent.untouched()) {
    out.left = extent.minX;
    out.top = extent.minY;
    out.right = extent.maxX;
    out.bottom = extent.maxY;
  }
  return out;
}

// The magnify button's glyph while a press cancels the magnification: the lens with a minus.
QIcon MakeUnmagnifyGlyph() {
  static const QByteArray kSvg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24' fill='none' "
      "stroke='#1a2a6c' stroke-width='1.6' stroke-linecap='round'><circle cx='10' cy='10' r='6' fill='#fff'/>"
      "<path d='M15 15l6 6'/><path d='M7 10h6' stroke='#c00000'/></svg>";
  QSvgRenderer renderer(kSvg);
  QPixmap pixmap(24, 24);
  // Filled transparent first, so whatever the SVG leaves unpainted stays see-through on the
  // toolbar.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return QIcon(pixmap);
}

// The static makes the SVG render only once, on first use; later calls return the same icon.
const QIcon& UnmagnifyGlyph() {
  static const QIcon glyph = MakeUnmagnifyGlyph();
  return glyph;
}

}  // namespace

// The visible viewport of the scroll box, not the whole image; the fits and the magnification use
// it as their target size.
QSize TMainForm::ScrollClientSize() const { return scrollBox_->viewport()->size(); }

// --- drawing area ---------------------------------------------------------------------------

void TMainForm::StepDrawingAreaClick(int step) {
  if (!state_->planLoaded()) {
    return;
  }
  // A running tool is ended before the area changes. Only a reported change is stored in the plan,
  // through AfterAreaChange.
  EndToolInProgress();
  AfterAreaChange(StepDrawingArea(state_->view, state_->units, step));
}

void TMainForm::PlanSizeClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  // True when the only open plan has no elements; the dialog is told this.
  const bool onlyPlanIsEmpty = s.plans.Count() == 1 && s.plans.Current().Count() == 0;
  if (const std::optional<int> index = ChooseDrawingArea(onlyPlanIsEmpty)) {
    AfterAreaChange(SelectDrawingArea(s.view, s.units, *index));
  } else {
    RefreshAfterZoom();  // the dialog may have switched the drawing mode
  }
}

void TMainForm::FitPlanClick(bool entirePlan) {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  // The extent of the current plan's elements. The entire-area fit uses only the extent; the
  // viewing-area fit also uses the viewport size.
  const PlanExtent extent = ToPlanExtent(PlanElementsExtent(s.plans.Current(), ExtentsOf(s)));
  const QSize client = ScrollClientSize();
  AfterAreaChange(entirePlan ? FitPlanToEntireArea(s.view, s.units, extent)
                             : FitPlanToViewingArea(s.view, s.units, extent, client.width(), client.height()));
}

// The plan keeps its drawing area and zoom-out value; the open plan's kept view follows.
void TMainForm::AfterAreaChange(AreaChange change) {
  AppState& s = *state_;
  // A step that changed nothing returns early, so the plan is not marked modified. Otherwise the
  // plan stores the new area and zoom-out, and the view kept for the current plan index is updated
  // before refreshing.
  if (change == AreaChange::Unchanged) {
    return;
  }
  TRecs& plan = s.plans.Current();
  plan.DrawArea = s.view.DrawingArea;
  plan.ZoomOut = s.view.ZoomOut;
  plan.Modified = true;
  s.plans.StoreViewState(s.plans.CurrentIndex());
  RefreshAfterZoom();
}

void TMainForm::MoveToUpperLeftClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  const ExtentContext context = ExtentsOf(s);
  TRecs& plan = s.plans.Current();
  const PlanExtent extent = ToPlanExtent(PlanElementsExtent(plan, context));
  // A plan with no extent has nothing to move.
  if (extent.empty()) {
    return;
  }
  const PlanPoint shift = MoveToUpperLeftShift(s.view, s.units, extent);
  // Clamps to the int32 range so a corner plus its shift cannot wrap when narrowed; for example,
  // INT32_MAX plus 10 stays INT32_MAX.
  const auto corner = [](std::int64_t v) {
    return static_cast<int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  // ShiftPlan receives the new upper-left corner: the extent's corner moved by the computed shift.
  ShiftPlan(plan, TPoint32{corner(extent.left + shift.x), corner(extent.top + shift.y)}, context);
  plan.Modified = true;
  RedrawPlan();
  RefreshStatus();
}

// --- rulers ---------------------------------------------------------------------------------

void TMainForm::AdjustRulersClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  // Before the dialog, a view whose zoom differs from the drawing area, or whose origin is not
  // (0,0), is scaled in and refreshed.
  if (s.view.Zoom != s.view.DrawingArea || s.view.Origin != PixelPoint{}) {
    ScaleIn(s.view, s.units);
    RefreshAfterZoom();
  }
  TRuler0SelectForm form(s.units, s.view, this);
  // Cancelling leaves the ruler zero unchanged, though the scale-in above stays.
  if (form.exec() != QDialog::Accepted) {
    return;
  }
  AcceptRulerZero(s.view, s.units, form.horizontal(), form.vertical());
  // The accepted bases are copied into the settings and saved in the Rulers group.
  s.settings.Rulers.TopRuler = s.view.Rulers.BaseTop;
  s.settings.Rulers.LeftRuler = s.view.Rulers.BaseLeft;
  SaveSettingsGroup(SettingsGroup::Rulers);
  navigation_->RefreshAfterZoom();
}

// --- magnification --------------------------------------------------------------------------

void TMainForm::MagnifyAreaClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  // The core call decides from the magnify state and from whether the magnify tool is current.
  // CancelledTool drops the magnify tool and refreshes; Cancelled only refreshes. Started ends any
  // running tool, makes the magnify tool current and shows the image's prompt.
  switch (plandera::MagnifyAreaClick(s.view, s.units, MagnifyToolActive(*s.engine))) {
    case MagnifyAction::CancelledTool:
      SelectNoTool(*s.engine);
      RefreshAfterZoom();
      break;
    case MagnifyAction::Cancelled:
      RefreshAfterZoom();
      break;
    case MagnifyAction::Started:
      EndToolInProgress();
      SelectMagnifyTool(*s.engine);
      prompt_->setText(image_->prompt());
      break;
  }
  // Captions and enabled commands are refreshed after every outcome.
  RefreshMagnifyCaptions();
  EnableCommands();
}

void TMainForm::MagnifyAreaChosen(PixelPoint first, PixelPoint second) {
  AppState& s = *state_;
  const QSize client = ScrollClientSize();
  // The area between the two picked pixels is magnified to fit the viewport size.
  MagnifyArea(s.view, s.units, first, second, client.width(), client.height(), std::nullopt);
  RefreshAfterZoom();
  RefreshMagnifyCaptions();
}

void TMainForm::NormalViewClick() {
  AppState& s = *state_;
  // Does nothing when the view is not magnified.
  if (!s.view.Magnify.Magnified) {
    return;
  }
  CancelMagnify(s.view, s.units);
  RefreshAfterZoom();
  RefreshMagnifyCaptions();
}

void TMainForm::ToolCancelled() {
  RefreshMagnifyCaptions();
  CloseMessageWindow();
}

// The button and the menu item say what a press does now.
void TMainForm::RefreshMagnifyCaptions() {
  // The cancel wording shows while the view is magnified and also while the magnify tool waits for
  // its area, matching MagnifyAreaClick's two cancel outcomes.
  const bool cancel = state_->view.Magnify.Magnified || MagnifyToolActive(*state_->engine);
  QAction* button = action(QStringLiteral("MagnifyCMD"));
  button->setToolTip(cancel ? QStringLiteral("Cancel magnification") : QStringLiteral("Magnify area"));
  button->setIcon(cancel ? UnmagnifyGlyph() : QIcon(QStringLiteral(":/icons/MagnifyCMD.svg")));
  action(QStringLiteral("MagnifyArea1"))
      ->setText(cancel ? QStringLiteral("&Cancel Magnification") : QStringLiteral("&Magnify Area"));
}

// --- units and navigation -------------------------------------------------------------------

void TMainForm::ConvertDimensionsClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  // The menu check is set from the state ToggleConvertDimensions returns rather than from the
  // check's own toggling.
  action(QStringLiteral("ConvertDims1"))->setChecked(ToggleConvertDimensions(s.units));
  RedrawPlan();
  RefreshStatus();
}

// The dimensions show the next length style; [DIMENSIONS] keeps it for the next start.
void TMainForm::CycleDimensionStylesClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  CycleDimensionStyles(s.units);
  // Both style choices and the metric flag are copied before saving, so the saved group matches
  // the units in either mode.
  s.settings.Dimensions.UsaDimType = s.units.DimRec.UsaDimType;
  s.settings.Dimensions.MetricDimType = s.units.DimRec.MetricDimType;
  s.settings.Dimensions.MetricMode = s.units.metric();
  RedrawPlan();
  RefreshStatus();
  SaveSettingsGroup(SettingsGroup::Dimensions);
}

void TMainForm::NavigateClick(bool viewport) {
  AppState& s = *state_;
  s.settings.General.NavigateWithViewport = viewport;
  navigation_->SetNavigateWithViewport(viewport);
  // The two menu items form a pair: exactly one is checked.
  action(QStringLiteral("NavigatewithZoombox1"))->setChecked(!viewport);
  action(QStringLiteral("NavigatebyDragging1"))->setChecked(viewport);
  SaveSettingsGroup(SettingsGroup::NavigateWithViewport);
}

// --- cross hairs and ruler hairs ------------------------------------------------------------

void TMainForm::CrossHairsClick() {
  AppState& s = *state_;
  // An empty result means the toggle did nothing. The menu check is still resynced from
  // UseCrossHairs, but nothing is stored or saved. Only turning the hairs off redraws the plan.
  const std::optional<bool> on = s.hairs.ToggleCrossHairs(s.view.Magnify.Magnified);
  action(QStringLiteral("CrossHairs1"))->setChecked(s.hairs.UseCrossHairs);
  if (!on) {
    return;
  }
  s.settings.General.UseCrossHairs = *on;
  if (!*on) {
    RedrawPlan();
  }
  SaveSettingsGroup(SettingsGroup::General);
}

void TMainForm::RulerHairsClick() {
  AppState& s = *state_;
  const bool on = s.hairs.ToggleRulerHairs();
  action(QStringLiteral("RulerHairs1"))->setChecked(on);
  s.settings.General.UseRulerHairs = on;
  // Only turning the ruler hairs off redraws both rulers.
  if (!on) {
    topRuler_->Redraw();
    leftRuler_->Redraw();
  }
  SaveSettingsGroup(SettingsGroup::General);
}

void TMainForm::PointerMoved(PixelPoint p) {
  AppState& s = *state_;
  // With both kinds of hairs off, a move has nothing to draw, so the work is skipped.
  if (!s.hairs.UseCrossHairs && !s.hairs.UseRulerHairs) {
    return;
  }
  s.hairs.MouseMove(p, navigation_->hairSurfaces(&s.surface), navigation_->hairLayout(centralWidget()->size()));
  navigation_->UpdateRulers();
}

// The point is not used; erasing works on the main surface alone.
void TMainForm::EraseCrossHairs(PixelPoint /*p*/) { state_->hairs.EraseCrossHairs(state_->surface); }

void TMainForm::DrawCrossHairs(PixelPoint p) {
  AppState& s = *state_;
  if (!s.hairs.UseCrossHairs) {
    return;
  }
  // The ruler hairs go through the same move, so that their old lines are erased too.
  s.hairs.MouseMove(p, navigation_->hairSurfaces(&s.surface), navigation_->hairLayout(centralWidget()->size()));
  navigation_->UpdateRulers();
}

void TMainForm::PointerLeftImage() {
  // The image widget is repainted only when something was erased.
  if (state_->hairs.EraseCrossHairs(state_->surface)) {
    image_->update();
  }
}

}  // namespace plandera
