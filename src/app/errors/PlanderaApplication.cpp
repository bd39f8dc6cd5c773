#include "app/errors/PlanderaApplication.h"

#include <exception>

#include "core/services/Prompter.h"

namespace plandera {

PlanderaApplication::PlanderaApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Task bars and Wayland compositors match the program's windows to its desktop entry by this name.
  setDesktopFileName(QStringLiteral("plandera"));
}

void PlanderaApplication::SetErrorReporter(ErrorLog log, Prompter* prompter) {
  log_ = std::move(log);
  prompter_ = prompter;
}

bool PlanderaApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("Unknown error");
  }
  return false;
}

// The message box runs its own event loop; an error inside it is only logged.
void PlanderaApplication::Report(const std::string& message) {
  log_.Append(message);
  if (prompter_ != nullptr && !reporting_) {
    reporting_ = true;
    prompter_->Tell("Error", message);
    reporting_ = false;
  }
}

}  // namespace plandera
