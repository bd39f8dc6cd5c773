/*
 * Drives the main window in tests through its real widgets. The constructor resolves and creates
 * folders under a temporary directory, and MakeForm builds and shows the form. Mouse helpers send
 * events straight to the plan image. WithDialogs answers modal dialogs while a command runs.
 */
#include "MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/dialogs/DrawingSizeForm.h"
#include "app/view/PlanImageWidget.h"

namespace plandera::test {

MainWindowFixture::MainWindowFixture() {
  std::filesystem::create_directories(dir / "program");
  // The "program" folder is an uninstalled build folder, so shared data resolves beside it.
  folders = ResolveAppFolders(dir / "program", (dir / "root").string());
  CreateAppFolders(folders);
}

MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::MakeForm() {
  form_ = std::make_unique<TMainForm>(prompter, folders);
  // Every document-open request reports success without opening anything.
  form_->openDocument = [](const QString&) { return true; };
  form_->show();
}

void MainWindowFixture::WithDialogs(const std::function<void(QDialog&)>& answer, const std::function<void()>& run) {
  QTimer timer;
  timer.setInterval(10);
  // While run() blocks inside a modal dialog's event loop, this polls the active modal dialog
  // every 10 ms. It may call answer repeatedly until the dialog closes, so answer must tolerate
  // repeat calls.
  QObject::connect(&timer, &QTimer::timeout, [&answer] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog != nullptr) {
      answer(*dialog);
    }
  });
  timer.start();
  run();
  timer.stop();
}

void MainWindowFixture::NewPlan() {
  WithDialogs(
      [](QDialog& dialog) {
        if (auto* size = qobject_cast<TDrawingSizeForm*>(&dialog)) {
          // Accepts the new drawing's size dialog with its starting values.
          size->okCMD()->click();
        }
      },
      [this] { form_->NewClick(); });
}

void MainWindowFixture::Move(QPoint p, Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
  QWidget* image = form_->planImage();
  QMouseEvent event(QEvent::MouseMove, QPointF(p), image->mapToGlobal(QPointF(p)), Qt::NoButton, held, mods);
  QApplication::sendEvent(image, &event);
}

void MainWindowFixture::Click(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
  QWidget* image = form_->planImage();
  // Moving first puts the pointer at p. The press then reports the button as held, and the release
  // reports no buttons held.
  Move(p, Qt::NoButton, mods);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), image->mapToGlobal(QPointF(p)), button, button, mods);
  QApplication::sendEvent(image, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), image->mapToGlobal(QPointF(p)), button, Qt::NoButton,
                      mods);
  QApplication::sendEvent(image, &release);
}

void MainWindowFixture::Trigger(const char* actionName) {
  QAction* item = form_->action(QString::fromLatin1(actionName));
  // Asserts the action exists and is enabled; if either assertion fails, the helper returns
  // without triggering.
  ASSERT_NE(item, nullptr) << actionName;
  ASSERT_TRUE(item->isEnabled()) << actionName;
  item->trigger();
}

}  // namespace plandera::test
