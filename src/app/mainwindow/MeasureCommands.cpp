// The measuring commands of the main window: the area and linear-distance tools and the
// metes-and-bounds plot with its dialog.
#include <algorithm>

#include "app/MainForm.h"
#include "app/dialogs/ColorSelForm.h"
#include "app/dialogs/FontForm.h"
#include "app/dialogs/PlotMetesBoundsForm.h"
#include "app/mainwindow/ToolEngineLink.h"
#include "core/measure/MetesPlot.h"
#include "qt/print/TextListPrinting.h"

namespace plandera {
namespace {

// The plan image's font while the metes-and-bounds dialog is open, given back when it closes.
class CanvasFontScope {
 public:
  // Saves the surface's current font before applying the dialog font's name, size, style and
  // colour, so the destructor can put the saved font back.
  CanvasFontScope(TSurface& surface, const FontSetting& font) : surface_(surface), saved_(surface.Font()) {
    surface.SetFontName(font.Name);
    surface.SetFontSize(font.Size);
    surface.SetFontStyle(font.Bold, font.Italic, font.Underline, font.StrikeOut);
    surface.SetFontColor(static_cast<ColorRef>(font.Color));
  }
  ~CanvasFontScope() { surface_.SetFont(saved_); }
  // Copying is deleted so that the saved font is restored only once, by the one scope that took
  // it.
  CanvasFontScope(const CanvasFontScope&) = delete;
  CanvasFontScope& operator=(const CanvasFontScope&) = delete;

 private:
  TSurface& surface_;
  SurfaceFont saved_;
};

}  // namespace

// Does nothing without a loaded plan. It ends any tool in progress before asking the engine to
// start the area calculation. The prompt and the command enabling are refreshed only when the
// engine accepts the start.
void TMainForm::CalculateArea1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  if (EngineStartAreaCalculation(*s.engine)) {
    ShowPrompt(EnginePrompt(*s.engine));
    EnableCommands();
  }
}

// Follows the same order as the area command: no plan means no action, the current tool is ended,
// and the refresh happens only if the engine starts the tool.
void TMainForm::CalculateLinearDistances1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  if (EngineStartLinearDistances(*s.engine)) {
    ShowPrompt(EnginePrompt(*s.engine));
    EnableCommands();
  }
}

void TMainForm::PlotbyMetesBounds1Click() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  // The engine receives a callback instead of the dialog itself; it calls OpenMetesBoundsDialog
  // with the pixel point it supplies once the tool has that point.
  if (EngineStartMetesBounds(*s.engine, [this](int x, int y) { OpenMetesBoundsDialog(x, y); })) {
    ShowPrompt(EnginePrompt(*s.engine));
    EnableCommands();
  }
}

void TMainForm::OpenMetesBoundsDialog(int x, int y) {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  // The zoom is clamped to at least 1, so a zero or negative zoom cannot collapse or mirror the
  // start point computed below.
  const int zoom = std::max(s.view.Zoom, 1);
  const PixelPoint origin = s.view.Origin;
  TPlotMetesContext context;
  context.Units = s.units;
  context.Options = s.settings.MetesBounds;
  context.DataRoot = s.folders.dataRoot;
  // The new options are stored in the in-memory settings before only the MetesBounds group is
  // written. If the write fails, the user is told, but the in-memory options keep the new values.
  context.SaveOptions = [this](const MetesBoundsSettings& options) {
    state_->settings.MetesBounds = options;
    if (!state_->settingsFile.WriteGroup(state_->settings, SettingsGroup::MetesBounds)) {
      state_->prompter.Tell("Error",
                            "The metes and bounds options could not be written to the settings file.");
    }
  };
  // The point, zoom and origin are captured by value when the dialog opens, so every plot starts
  // from the same place. The pen is read from the surface each time a list is drawn.
  context.DrawList = [this, x, y, zoom, origin](const std::vector<TMetesEntry>& entries,
                                                const MetesBoundsSettings& options) {
    AppState& st = *state_;
    TMetesPlot plot;
    // Turns the bitmap pixel into plan coordinates by adding the view origin and multiplying by
    // the zoom. For example, x = 10, origin.x = 5 and zoom = 4 give a start x of 60.
    plot.Start = {(static_cast<double>(x) + origin.x) * zoom, (static_cast<double>(y) + origin.y) * zoom};
    plot.ShowText = options.ShowText;
    plot.Font = options.Font;
    const SurfacePen& pen = st.surface.Pen();
    plot.Pen = TPenState{pen.width, static_cast<uint8_t>(pen.style), static_cast<int32_t>(pen.color)};
    plot.View.zoom = zoom;
    plot.View.offset = TPoint32{origin.x, origin.y};
    plot.Metrics = &st.textMetrics;
    PlotMetesBounds(st.plans.Current(), st.builders, st.units, entries, plot);
  };
  context.ChooseFont = [this](const FontSetting& font, QWidget* parent) {
    return ChooseFont(
        font,
        [this](QWidget* owner) {
          // A chooseColour hook, when one is set, replaces the standard colour dialog, which is
          // opened with the data root.
          return chooseColour ? chooseColour() : ChooseColour(state_->folders.dataRoot, owner);
        },
        parent);
  };
  context.PrintList = [](const QStringList& lines, QWidget* parent) {
    return PrintTextListWithDialog(lines, parent);
  };
  // Declared before the form, so the form is destroyed first and the canvas font returns to its
  // saved value only after the dialog has finished.
  CanvasFontScope font(s.surface, s.settings.MetesBounds.Font);
  TPlotMetesBoundsForm form(std::move(context), s.prompter, this);
  // When runMetesDialog is set, it runs the form in place of the modal exec.
  if (runMetesDialog) {
    runMetesDialog(form);
  } else {
    form.exec();
  }
}

}  // namespace plandera
