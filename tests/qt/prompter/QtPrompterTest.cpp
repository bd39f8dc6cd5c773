/*
 * Tests QtPrompter's modal dialogs by arming a zero-delay single-shot timer before each blocking
 * call. The timer fires only once the dialog's own event loop is running. It then finds the
 * visible top-level QMessageBox or QInputDialog, records its texts, buttons or edit limit, and
 * answers it. The test then checks the value the blocking call returned. Ask is checked for title,
 * heading, content, the footer label named supportFooter, and its Answer mapping. Choose is
 * checked for the caller's buttons in order. Input is checked for its length limit.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QMessageBox>
#include <QTimer>

#include "qt/QtPrompter.h"

namespace plandera {
namespace {

// Presses a button of the message box that is about to open.
void PressWhenShown(QMessageBox::StandardButton button) {
  // Must be called before the blocking Ask, since the zero timer runs only inside the dialog's
  // event loop, when the box is already visible.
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
  QString seenFooter;
  QTimer::singleShot(0, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
        seenTitle = box->windowTitle();
        seenHeading = box->text();
        seenContent = box->informativeText();
        if (auto* footer = box->findChild<QLabel*>(QStringLiteral("supportFooter"))) {
          seenFooter = footer->text();
        }
        box->button(QMessageBox::No)->click();
      }
    }
  });
  // Clicking No inside the timer ends the dialog, so Ask returns Answer::No and the seen* strings
  // are filled before the checks below.
  EXPECT_EQ(prompter.Ask("Save Plan?", "The plan has changed.", Buttons::YesNoCancel), Answer::No);
  EXPECT_EQ(seenTitle, QStringLiteral("Plandera"));
  EXPECT_EQ(seenHeading, QStringLiteral("Save Plan?"));
  EXPECT_EQ(seenContent, QStringLiteral("The plan has changed."));

  EXPECT_EQ(seenFooter, QStringLiteral("support@example.org")) << "the support line is a footer of its own";

  // With YesIgnore, pressing the Ignore button must map to Answer::Ignore.
  PressWhenShown(QMessageBox::Ignore);
  EXPECT_EQ(prompter.Ask("Linked plan", "text", Buttons::YesIgnore), Answer::Ignore);
}

// The box open now (a message box or an input dialog), or nullptr.
template <typename Box>
Box* OpenBox() {
  // Works for both QMessageBox and QInputDialog through qobject_cast, returning the first visible
  // top-level widget of that type.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<Box*>(widget); box != nullptr && box->isVisible()) {
      return box;
    }
  }
  return nullptr;
}

TEST(QtPrompter, ChoiceShowsExactlyTheCallersButtonsAndEscapeAnswersTheLast) {
  QtPrompter prompter;
  const std::vector<std::string> commands = {"Stop showing this dialog on future startups",
                                             "Keep showing the dialog each startup"};
  QStringList seen;
  QTimer::singleShot(0, [&] {
    auto* box = OpenBox<QMessageBox>();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) {
      seen << button->text();
    }
    // Clicking the first button must give index 0, so the box's button order must match the
    // caller's order, which `seen` confirms below.
    box->buttons().first()->click();
  });
  EXPECT_EQ(prompter.Choose("Startup Dialog", "text", commands), 0);
  EXPECT_EQ(seen, (QStringList{QString::fromStdString(commands[0]), QString::fromStdString(commands[1])}));

  // Esc and the close box both give the last button's answer.
  QTimer::singleShot(0, [] { QTest::keyClick(OpenBox<QMessageBox>(), Qt::Key_Escape); });
  // Escape has no matching command here, so Choose answers with the last index, 1 of two.
  EXPECT_EQ(prompter.Choose("Startup Dialog", "text", commands), 1);
  QTimer::singleShot(0, [] { OpenBox<QMessageBox>()->close(); });
  // Closing the window gives the last index too: 2 of the three commands.
  EXPECT_EQ(prompter.Choose("Linked File", "text", {"Browse", "Delete", "Skip"}), 2);
}

TEST(QtPrompter, InputEditRefusesCharactersPastTheLimit) {
  QtPrompter prompter;
  int maxLength = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = OpenBox<QInputDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    maxLength = edit->maxLength();
    // Clears the default "Layer" before typing 13 characters. The 10-character limit keeps only
    // "Living Roo", and accept() makes Input return that text.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Living Room 2"));
    dialog->accept();
  });
  EXPECT_EQ(prompter.Input("Enter Layer Name  (10 characters max)", "", "Layer", 10), "Living Roo");
  EXPECT_EQ(maxLength, 10);
}

}  // namespace
}  // namespace plandera
