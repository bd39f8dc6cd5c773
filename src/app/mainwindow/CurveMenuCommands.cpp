// The curve commands of the main window: "Contiguous &Bezier Curves", and the floating
// instruction window the tools ask for.
#include "app/MainForm.h"
#include "app/dialogs/MsgForm.h"
#include "app/mainwindow/ToolEngineLink.h"

namespace plandera {

void TMainForm::ContiguousBeziersClick() {
  AppState& s = *state_;
  if (!s.planLoaded()) {
    return;
  }
  EndToolInProgress();
  if (EngineContiguousBeziers(*s.engine)) {
    ShowPrompt(EnginePrompt(*s.engine));
    EnableCommands();
  }
}

void TMainForm::ShowInstructions(const std::string& caption, const std::string& text) {
  CloseMessageWindow();
  msgForm_ = new TMsgForm(QString::fromStdString(caption), QString::fromStdString(text), this);
  msgForm_->setAttribute(Qt::WA_DeleteOnClose);
  // The window comes back where the user last left it ([PLACEMENT] MsgForm).
  connect(msgForm_, &TMsgForm::closing, this, [this](const QString& placement) {
    state_->settingsFile.WritePlacement("MsgForm", placement.toStdString());
  });
  msgForm_->show();
  const std::optional<std::string> kept = state_->settingsFile.ReadPlacement("MsgForm");
  if (!kept || !msgForm_->RestorePlacement(*kept)) {
    msgForm_->PlaceAtTopRight();
  }
  activateWindow();  // the main window stays in front for the next click
}

}  // namespace plandera
