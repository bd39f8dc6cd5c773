#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "qt/QtPrompter.h"

namespace plandera {
namespace {

// Presses a button of the message box that is about to open.
void PressWhenShown(QMessageBox::StandardButton button) {
  QTimer::singleShot(0, [button] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
        box->button(button)->click();
        return;
      }
    }
  });
}

TEST(QtPrompter, ShowsTaskDialogTextsAndReturnsTheAnswer) {
  QtPrompter prompter;
  prompter.SetSupportFooter(QStringLiteral("support@example.org"));
  QString seenTitle;
  QString seenHeading;
  QString seenContent;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
        seenTitle = box->windowTitle();
        seenHeading = box->text();
        seenContent = box->informativeText();
        box->button(QMessageBox::No)->click();
      }
    }
  });
  EXPECT_EQ(prompter.Ask("Save Plan?", "The plan has changed.", Buttons::YesNoCancel), Answer::No);
  EXPECT_EQ(seenTitle, QStringLiteral("Plandera"));
  EXPECT_EQ(seenHeading, QStringLiteral("Save Plan?"));
  EXPECT_TRUE(seenContent.startsWith(QStringLiteral("The plan has changed.")));
  EXPECT_TRUE(seenContent.endsWith(QStringLiteral("support@example.org")));

  PressWhenShown(QMessageBox::Ignore);
  EXPECT_EQ(prompter.Ask("Linked plan", "text", Buttons::YesIgnore), Answer::Ignore);
}

}  // namespace
}  // namespace plandera
