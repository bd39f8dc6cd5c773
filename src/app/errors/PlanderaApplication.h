#pragma once

#include <QApplication>

#include "app/errors/ErrorLog.h"

namespace plandera {

class Prompter;

// The application object with the program's error reporter: an exception that escapes an event
// handler is written to the error log and shown as "Error" with its text, and the program goes on
// instead of ending.
class PlanderaApplication : public QApplication {
 public:
  PlanderaApplication(int& argc, char** argv);

  void SetErrorReporter(ErrorLog log, Prompter* prompter);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void Report(const std::string& message);

  ErrorLog log_;
  Prompter* prompter_ = nullptr;
  bool reporting_ = false;
};

}  // namespace plandera
