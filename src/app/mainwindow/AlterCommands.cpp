// The alterations of the selection in TMainForm: AlterButtonsClick with the tags of the
// alteration bar, the alteration dialogs, the menu items that run them, stacking and
// "Set Drawing Color to the Line Color of This Element". The alterations themselves are the
// core's (core/editing/Alterations.h); this file asks the user and shows the outcome.
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "app/MainForm.h"
#include "app/dialogs/AlterStyleForm.h"
#include "app/dialogs/AlterTextForm.h"
#include "app/dialogs/ColorForm.h"
#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/DeleteOptionsForm.h"
#include "app/dialogs/ExpFigsDlgForm.h"
#include "app/dialogs/FillDisplayForm.h"
#include "app/dialogs/FontForm.h"
#include "app/dialogs/RotateBMPForm.h"
#include "app/dialogs/RotateForm.h"
#include "app/dialogs/ScalablePatternsForm.h"
#include "app/panels/AlterationBar.h"
#include "app/panels/LineSamplePanel.h"
#include "app/view/PlanImageWidget.h"
#include "core/editing/Alterations.h"
#include "core/editing/RecordTransforms.h"
#include "core/editing/SelectionQueries.h"
#include "core/elements/AlterText.h"
#include "core/elements/ChangeFill.h"
#include "core/figures/ExpandFigures.h"
#include "core/model/ElementTypes.h"
#include "core/model/Windows1252.h"
#include "core/plans/CopyPaste.h"
#include "core/tools/AlterTools.h"

namespace plandera {
namespace {

// Turns a tag from the alteration bar, a menu item or a key into one alteration of the current
// plan's selection. AlterTagClick first handles the tags that need no selection, then ends any
// running tool and dispatches to a *CMD method; that method opens its dialog and hands the answer
// to a core function, reporting an AlterResult. Only Changed makes AlterTagClick mark the plan
// modified and redraw the selection and the layer dialog, while OutOfRange flashes a message. The
// methods that call core functions without the snapshot (fill, pattern, text, figure expansion)
// set snapshot.AlteredSinceSnapshot themselves. Stacking and taking the drawing colour from an
// element are separate entry points with their own checks.
constexpr int kNothingSelectedMs = 1000;
constexpr const char* kNothingSelected = "no drawing elements are selected";
constexpr int kFlashGap = 5;  // pixels between a button and its flash message

// Converts with an explicit length, so a string holding zero bytes is not cut short at the first
// one.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The subject of the questions: the one element's type name, or the group.
std::string Subject(const TRecs& plan, const TSelectedNumList& selection, const char* group) {
  // One selected element gives its type name, for example the name of a text element; two or more
  // give the caller's group wording, such as "selected group".
  if (selection.Count() == 1) {
    return TypeName(plan.ElementType(selection.At(0)));
  }
  return group;
}

// The selection's extent as the selection measures it: texts in their fonts on the plan canvas.
ExtentContext SelectionExtents(const AppState& s) {
  ExtentContext context;
  // The zoom is floored at 1, so a view zoom of 0 or less is measured as 1.
  context.zoom = std::max(s.view.Zoom, 1);
  context.unitsPerInch = s.units.unitsPerInch();
  context.textMeasure = &s.boxTextMeasure;
  return context;
}

int FirstSelectedType(const TRecs& plan, const TSelectedNumList& selection) {
  // An empty selection passes -1 rather than reading At(0), so the caller gets whatever type TRecs
  // reports for that index.
  return plan.ElementType(selection.Count() > 0 ? selection.At(0) : -1);
}

int CountOfType(const TRecs& plan, const TSelectedNumList& selection, int type) {
  int count = 0;
  for (const int index : selection.items()) {
    // ValidIndex is checked before the type is read, so a selection entry the plan no longer holds
    // counts as zero.
    count += plan.ValidIndex(index) && plan.ElementType(index) == type ? 1 : 0;
  }
  return count;
}

}  // namespace

// Bar buttons are known by name, and the name becomes its tag so bar clicks take the same path as
// menus and keys. fromMenu is always false here, so rotate, colour and line style from the bar
// keep the selection.
void TMainForm::AlterButtonsClick(const QString& name) { AlterTagClick(AlterationBar::TagOf(name), false); }

// The flash sits at the bar's left edge, just under the button that was pressed.
void TMainForm::FlashNothingSelected(int tag) {
  // Fallback when no button of that tag is found: the bar's left edge, kFlashGap pixels below the
  // bar's bottom.
  QPoint at = alterBar_->mapTo(this, QPoint(0, alterBar_->height() + kFlashGap));
  if (QWidget* button = alterBar_->button(AlterationBar::NameOfTag(tag))) {
    // Only y is taken from the button, so the message stays at the bar's left edge but drops just
    // below that button; a button 30 pixels high puts it 35 pixels below the button's top.
    at.setY(button->mapTo(this, QPoint(0, button->height() + kFlashGap)).y());
  }
  state_->prompter.FlashAt(kNothingSelected, kNothingSelectedMs, at.x(), at.y());
}

void TMainForm::AlterTagClick(int tag, bool fromMenu) {
  AppState& s = *state_;
  // With no plan loaded, every tag is ignored, undo included.
  if (!s.planLoaded()) {
    return;
  }
  // Undo and release are handled before the empty-selection check, so they run even with nothing
  // selected.
  if (tag == kTagUndoAlterations) {
    UndoAlterationsClick();
    return;
  }
  if (tag == kTagRelease) {
    EndSelectionClick();
    return;
  }
  if (s.selection.Count() == 0) {
    FlashNothingSelected(tag);
    return;
  }
  // Properties comes after the empty check but before the running tool is ended, so a tool in
  // progress is left untouched.
  if (tag == kTagProperties) {
    PropertiesClick();
    return;
  }
  // EndAlterTool answering true means the active tool changed, which needs the cursor and prompt
  // refreshed.
  EndToolInProgress();
  if (EndAlterTool(*s.engine)) {
    AfterAlterToolChange();  // the selecting tool's cursor and prompt
  }
  TRecs& plan = s.plans.Current();
  AlterResult outcome = AlterResult::Unchanged;
  switch (tag) {
    case kTagDelete: outcome = DeleteSelectionCMD(); break;
    case kTagRotate: outcome = RotateSelectionCMD(); break;
    case kTagFlipHorizontally: outcome = FlipSelectionCMD(false); break;
    case kTagFlipVertically: outcome = FlipSelectionCMD(true); break;
    case kTagColour: outcome = ColourSelectionCMD(); break;
    case kTagLineStyle: outcome = LineStyleSelectionCMD(); break;
    case kTagSpecial: outcome = SpecialSelectionCMD(); break;
    // Copy, move and resize hand over to their own handlers and return at once, so none of them
    // reaches the Modified flag or the redraw below.
    case kTagMakeCopy: MakeaCopyofSelectedElements1Click(); return;
    case kTagMove: MoveSelectionClick(); return;      // tools 18 or 37 take over
    case kTagResize: ResizeSelectionClick(); return;  // tool 19 takes over
    default: return;
  }
  // OutOfRange is not Changed, so after the flash it returns at the next check; the message sits
  // at the bar's left edge just below the bar.
  if (outcome == AlterResult::OutOfRange) {
    state_->prompter.FlashAt(kLeavesPlanRange, kNothingSelectedMs, alterBar_->mapTo(this, QPoint(0, 0)).x(),
                             alterBar_->mapTo(this, QPoint(0, alterBar_->height() + kFlashGap)).y());
  }
  if (outcome != AlterResult::Changed) {
    return;
  }
  plan.Modified = true;  // also when a dialog of another issue changed the elements
  // The menus' rotate, colour and line style let go of the selection; everything else keeps it.
  if (fromMenu && (tag == kTagRotate || tag == kTagColour || tag == kTagLineStyle)) {
    UnselectAll();
  }
  // After a delete with View / Alter showing, only the status is refreshed, because
  // DeleteSelectionCMD has already moved that view. ShowSelection and the layer dialog refresh are
  // skipped.
  if (tag == kTagDelete && viewAlterShown()) {
    RefreshStatus();
    return;  // View / Alter showed the element before the deleted one
  }
  ShowSelection();
  RefreshLayerDialog();
}

void TMainForm::UndoAlterationsClick() {
  AppState& s = *state_;
  EndToolInProgress();
  if (EndAlterTool(*s.engine)) {
    AfterAlterToolChange();  // the selecting tool's cursor and prompt
  }
  // Declined leaves everything as it was; any other result redraws the restored selection.
  if (UndoAllAlterations(s.snapshot, s.plans.Current(), s.selection, s.prompter) == UndoAllResult::Declined) {
    return;
  }
  ShowSelection();
  RefreshLayerDialog();
}

// "Delete Options": 0 deletes, 1 cuts to the buffer, 2 asks; any other value does nothing.
AlterResult TMainForm::DeleteSelectionCMD() {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  // ChooseDeletion gets the stored option and a lambda, and the dialog is built only if the lambda
  // runs. A dialog closed without a choice yields Nothing, and the dialog may save the option
  // through SaveSettingsGroup.
  const DeleteChoice choice = ChooseDeletion(s.settings.General.DeleteOptions, [&] {
    TDeleteOptionsForm form(DeleteQuestionSuffix(plan, s.selection), s.settings.General.DeleteOptions, s.prompter,
                            [this] { SaveSettingsGroup(SettingsGroup::DeleteOptions); }, this);
    form.exec();
    if (!form.choice()) {
      return DeleteChoice::Nothing;
    }
    return *form.choice() == TDeleteChoice::Cut ? DeleteChoice::Cut : DeleteChoice::Delete;
  });
  // Read before the deletion while the selection still holds it; AlterTagClick has already ruled
  // out an empty selection.
  const int shown = s.selection.At(0);
  const AlterResult result =
      CarryOutDeletion(choice, {plan, s.selection, s.snapshot}, s.copyBuffer, s.units.MetricMode, s.prompter);
  if (result != AlterResult::Changed) {
    return result;
  }
  RefreshCount();
  if (viewAlterShown()) {
    // Steps back one from the first selected index, floored at 0: deleting from element 5 shows
    // element 4, and deleting element 0 shows element 0.
    ShowViewAlterElement(std::max(shown - 1, 0));  // the view steps back one element
  }
  return result;
}

AlterResult TMainForm::RotateSelectionCMD() {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  // Only a lone picture gets the picture rotation dialog; a picture inside a larger selection goes
  // through the general rotation.
  if (s.selection.Count() == 1 && plan.ElementType(s.selection.At(0)) == dtImage) {
    return RotatePictureCMD(s.selection.At(0));
  }
  TRotateForm form(this);
  form.exec();
  const std::optional<int> turn = form.turn();
  // An empty turn means the dialog was closed without a choice.
  if (!turn) {
    return AlterResult::Unchanged;
  }
  return RotateSelection({plan, s.selection, s.snapshot}, *turn, SelectionExtents(s));
}

AlterResult TMainForm::RotatePictureCMD(int index) {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  const TPlnRec& rec = plan.At(index).Rec;
  // The picture's file path is stored as Windows-1252 text and is converted to UTF-8 before
  // QImageReader opens it.
  QImageReader reader(Utf8(DecodeWindows1252(rec.Text.txt.Text())));
  // Applies the orientation recorded in the image file, so the preview shows the picture as the
  // file says it should stand.
  reader.setAutoTransform(true);
  // A failed read gives a null QImage, which the dialog still receives.
  TRotateBMPForm form(reader.read(), rec.Points.pts[0].X.value(), this);
  form.exec();
  if (!form.chosenAngle()) {
    return AlterResult::Unchanged;
  }
  return TurnSelectedPicture({plan, s.selection, s.snapshot}, *form.chosenAngle());
}

// Figures first: by "Automatic Figure Expansion" they are expanded (1), kept (0, 2), or the user
// is asked (3).
AlterResult TMainForm::FlipSelectionCMD(bool vertical) {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  // Figures are the dtUndefined elements; the count feeds the dialog's wording, and when it is
  // zero the setting is not consulted.
  const int figures = CountOfType(plan, s.selection, dtUndefined);
  bool expand = false;
  if (figures > 0) {
    // Values 0, 2 and any value not listed fall to default and keep the figures.
    switch (s.settings.General.AutomaticFigureExpansion) {
      case 1: expand = true; break;
      case 3: {
        TExpFigsDlgForm form(figures, s.settings.General.AutomaticFigureExpansion,
                             [this] { SaveSettingsGroup(SettingsGroup::AutomaticFigureExpansion); }, this);
        form.exec();
        // Cancel aborts the whole flip, not only the expansion.
        if (form.choice() == TExpandFiguresChoice::Cancel) {
          return AlterResult::Unchanged;
        }
        expand = form.choice() == TExpandFiguresChoice::Expand;
        break;
      }
      default: break;
    }
  }
  if (expand) {
    // Expands without asking again (confirm false) and with selectNew true. Its result is not
    // checked, so the flip goes ahead whether or not anything was expanded.
    ExpandFiguresCMD(false, true);
  }
  RecordMirrorContext mirror;
  mirror.unitsPerInch = s.units.unitsPerInch();
  mirror.textMeasure = &s.boxTextMeasure;
  return FlipSelection({plan, s.selection, s.snapshot}, vertical ? MirrorAxis::Vertical : MirrorAxis::Horizontal,
                       SelectionExtents(s), mirror);
}

AlterResult TMainForm::ColourSelectionCMD() {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  // The dialog opens preset to the current drawing line colour, not the element's colour.
  TColorForm form(Subject(plan, s.selection, "selected group"), s.settings.Drawing.LineColor,
                  [this](QWidget* parent) {
                    // The chooseColour hook, when set, replaces the standard chooser; otherwise
                    // ChooseColour is given the data root.
                    return chooseColour ? chooseColour() : ChooseColour(state_->folders.dataRoot, parent);
                  },
                  this);
  form.exec();
  if (!form.chosenColour()) {
    return AlterResult::Unchanged;
  }
  return RecolourSelection({plan, s.selection, s.snapshot}, *form.chosenColour());
}

AlterResult TMainForm::LineStyleSelectionCMD() {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  // Here the group wording is "group", while the colour dialog uses "selected group".
  TAlterStyleForm form(Utf8(Subject(plan, s.selection, "group")), this);
  form.exec();
  if (!form.chosen()) {
    return AlterResult::Unchanged;
  }
  // The chosen style is narrowed to a byte for the core; the width passes through as chosen.
  return RestyleSelection({plan, s.selection, s.snapshot}, static_cast<uint8_t>(form.chosen()->Style),
                          form.chosen()->Width);
}

// The special change follows the first selected element's type.
AlterResult TMainForm::SpecialSelectionCMD() {
  AppState& s = *state_;
  const int type = FirstSelectedType(s.plans.Current(), s.selection);
  switch (type) {
    case dtOval:
    case dtRectangle:
    case dtPolygon:
    case dtFillPoly: return ChangeFillCMD();
    case dtFraming:
    case dtScaledFillPoly: return ChangeScaledPatternCMD();
    case dtText: return AlterTextCMD();
    // ChangeWallSpecsClick answers only yes or no, which is mapped onto AlterResult here.
    case dtWall: return ChangeWallSpecsClick() ? AlterResult::Changed : AlterResult::Unchanged;
    case dtUndefined:
      // Figures are expanded with confirmation, and the new elements are selected only when
      // exactly one element is selected.
      return ExpandFiguresCMD(true, s.selection.Count() == 1) ? AlterResult::Changed
                                                                   : AlterResult::Unchanged;
    default: return AlterResult::Unchanged;
  }
}

AlterResult TMainForm::ChangeFillCMD() {
  AppState& s = *state_;
  TFillDisplayForm form(FillDialogSetup(), this);
  form.exec();
  if (!form.choice()) {
    return AlterResult::Unchanged;
  }
  // The fill goes to every selected element, whatever its type, together with the drawing line
  // colour.
  ChangeFill(s.plans.Current(), s.selection.items(), *form.choice(), s.settings.Drawing.LineColor);
  s.fillChoice.HideOutline = false;  // the hidden outline was for these elements only
  s.snapshot.AlteredSinceSnapshot = true;
  return AlterResult::Changed;
}

// The patterns dialog opens on the first element's pattern and colours.
AlterResult TMainForm::ChangeScaledPatternCMD() {
  AppState& s = *state_;
  // At or above kPatternZoomLimit the dialog is refused with a message and nothing changes.
  if (s.view.Zoom >= kPatternZoomLimit) {
    s.prompter.Tell(kScaleTooGreatHeading, kScaleTooGreatText);
    return AlterResult::Unchanged;
  }
  TRecs& plan = s.plans.Current();
  const TPlnRec& first = plan.At(s.selection.At(0)).Rec;
  TScalablePatternsSetup setup = PatternsDialogSetup();
  // The stored fill index is clamped into the pattern range, so a negative index opens on pattern
  // 0.
  setup.Pattern.Style = std::clamp(first.Fill.Index.value(), 0, static_cast<int>(kLastScaledPattern));
  setup.Pattern.FillColor = first.Fill.color;
  setup.Pattern.LineColor = first.ln.color;
  // The pattern's direction is kept in the line's bkcolor field and read back from there.
  setup.Pattern.Direction = first.ln.bkcolor;
  const TPoint32 framing = PatternFraming(first);
  setup.FrameSpacing = framing.X;
  setup.FrameThickness = framing.Y;
  setup.Accept = true;
  TScalablePatternsForm form(setup, this);
  form.exec();
  if (!form.tool()) {
    return AlterResult::Unchanged;
  }
  // A copy of the settings takes the chosen pattern, so the user's settings stay as they were.
  // NewPatternSpec then reads frame spacing and thickness from the copy's Walls.
  TSettings chosen = s.settings;
  chosen.ScaledPatterns = form.pattern();
  ChangeScaledPattern(plan, s.selection.items(), NewPatternSpec(chosen));
  s.snapshot.AlteredSinceSnapshot = true;
  return AlterResult::Changed;
}

AlterResult TMainForm::AlterTextCMD() {
  AppState& s = *state_;
  TRecs& plan = s.plans.Current();
  // The dialog opens on the first selected element's record and is told how many texts are
  // selected.
  const int texts = CountOfType(plan, s.selection, dtText);
  TAlterTextForm form(plan.At(s.selection.At(0)).Rec, texts, &s.prompter,
                      [this](const FontSetting& font, QWidget* parent) {
                        return ChooseFont(
                            font,
                            [this](QWidget* owner) {
                              return chooseColour ? chooseColour() : ChooseColour(state_->folders.dataRoot, owner);
                            },
                            parent);
                      }, this);
  if (form.exec() != QDialog::Accepted) {
    return AlterResult::Unchanged;
  }
  ExtentContext screen;
  // Unlike SelectionExtents, this context carries no text measure; AlterTexts is given the text
  // metrics separately.
  screen.zoom = std::max(s.view.Zoom, 1);
  screen.unitsPerInch = s.units.unitsPerInch();
  // AlterTexts answers how many texts it changed; zero counts as Unchanged.
  if (AlterTexts(plan, s.selection.items(), form.alteration(), s.textMetrics, screen) == 0) {
    return AlterResult::Unchanged;
  }
  s.snapshot.AlteredSinceSnapshot = true;
  return AlterResult::Changed;
}

// Figures missing from the libraries are not expanded and stay figures.
bool TMainForm::ExpandFiguresCMD(bool confirm, bool selectNew) {
  // Figure libraries are loaded before expanding if they are not loaded yet.
  LoadFiguresIfNeeded();
  // A false result leaves the snapshot flag untouched.
  if (!ExpandSelectedFigures(FigureExpansion(), confirm, selectNew)) {
    return false;
  }
  state_->snapshot.AlteredSinceSnapshot = true;
  return true;
}

void TMainForm::StackClick(TStackOrder order) {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  // Stacking reports an empty selection with a message box, not a flash.
  if (s.selection.Count() == 0) {
    s.prompter.Tell("No elements selected", "no drawing elements selected");
    return;
  }
  // Only the tool in progress is ended; unlike AlterTagClick, any active alter tool is left on.
  EndToolInProgress();
  const Alteration alteration{s.plans.Current(), s.selection, s.snapshot};
  switch (order) {
    case TStackOrder::ToFront: BringSelectionToFront(alteration); break;
    case TStackOrder::ToBack: SendSelectionToBack(alteration); break;
    case TStackOrder::Forward: BringSelectionForward(alteration); break;
    case TStackOrder::Backward: SendSelectionBackward(alteration); break;
  }
  // Only the selection is redrawn afterwards.
  ShowSelection();
}

void TMainForm::SetDrawingColorToElementClick() {
  AppState& s = *state_;
  // Needs exactly one selected element; none or several do nothing.
  if (!s.planLoaded() || s.selection.Count() != 1) {
    return;
  }
  // When LineColourOfSelection gives no value, the drawing colour stays as it was.
  const std::optional<int32_t> colour = LineColourOfSelection(s.plans.Current(), s.selection);
  if (!colour) {
    return;
  }
  // The setting, the drawing pen, the line panel and the line sample are all updated, so the next
  // element drawn uses this colour.
  s.settings.Drawing.LineColor = *colour;
  s.ApplyDrawingPen();
  linePanel_->SetDrawingColour(*colour);
  RefreshLineSample();
}

}  // namespace plandera
