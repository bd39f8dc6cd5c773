#pragma once

#include <QPoint>
#include <functional>
#include <memory>

#include "app/MainForm.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

class QDialog;

namespace plandera::test {

// A main window over a temporary data root and a scripted prompter. Modal dialogs the window
// opens are answered by `dialogAnswer`, which is called with each dialog as it shows.
class MainWindowFixture {
 public:
  MainWindowFixture();
  ~MainWindowFixture();

  void MakeForm();
  TMainForm& form() { return *form_; }
  // Answers the modal dialogs (start-up dialog, drawing-area dialog) while `run` runs.
  void WithDialogs(const std::function<void(QDialog&)>& answer, const std::function<void()>& run);
  // New with the drawing-area dialog confirmed.
  void NewPlan();
  // Mouse events on the plan image, at bitmap pixels.
  void Move(QPoint p, Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers mods = Qt::NoModifier);
  void Click(QPoint p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier);
  void Trigger(const char* actionName);

  TempDir dir;
  ScriptedPrompter prompter;
  AppFolders folders;

 private:
  std::unique_ptr<TMainForm> form_;
};

}  // namespace plandera::test
