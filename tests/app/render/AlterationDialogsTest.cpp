/*
 * Checks the editing dialogs one by one: delete options, rotate drawing elements, rotate image,
 * expand figures, drawing colour, line-style label and view alter. Most tests show a dialog, drive
 * its buttons, keys or boxes directly, and read back the answer it recorded, for example choice,
 * turn, chosenAngle or chosenColour. Dialogs that change a setting get it by reference together
 * with a save callback, so the tests can count the saves and see the value saved. ScriptedPrompter
 * stands in for the question boxes: it answers from a queue and records each prompt it shows.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "app/dialogs/AlterStyleForm.h"
#include "app/dialogs/ColorForm.h"
#include "app/dialogs/DeleteOptionsForm.h"
#include "app/dialogs/ExpFigsDlgForm.h"
#include "app/dialogs/RotateBMPForm.h"
#include "app/dialogs/RotateForm.h"
#include "app/dialogs/ViewAlterForm.h"
#include "support/ScriptedPrompter.h"

namespace plandera {
namespace {

using test::ScriptedPrompter;

TEST(DeleteOptionsForm, ShowsTheQuestionAndDeletesByDefault) {
  ScriptedPrompter prompter;
  int setting = 2;
  // The question starts with a space, so the label's " Delete " plus " Line?" gives the double
  // space checked below.
  TDeleteOptionsForm form(" Line?", setting, prompter, {});
  form.show();
  EXPECT_EQ(form.windowTitle(), "Delete Options");
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(form.label()->text(), " Delete  Line?");
  EXPECT_EQ(form.deleteItem()->text(), "Permanently Delete Line?");
  EXPECT_EQ(form.cutItem()->text(), "Cut to Paste Buffer");
  EXPECT_EQ(form.alwaysShow()->text(), "Always Show This Dialog ");
  EXPECT_EQ(form.okButton()->text(), "OK");
  EXPECT_EQ(form.cancelButton()->text(), "&Cancel");
  EXPECT_TRUE(form.alwaysShow()->isChecked());
  // Delete is the item picked when the dialog opens, so Enter answers Delete.
  QTest::keyClick(&form, Qt::Key_Return);  // Enter accepts the first item
  ASSERT_EQ(form.choice(), TDeleteChoice::Delete);
  // Answering the question does not touch the setting; only clearing the box does.
  EXPECT_EQ(setting, 2);
}

TEST(DeleteOptionsForm, CancelAndEscChooseNothing) {
  // Runs once with the Cancel button and once with Esc.
  for (const bool byKey : {false, true}) {
    ScriptedPrompter prompter;
    int setting = 2;
    TDeleteOptionsForm form(" selected group?", setting, prompter, {});
    form.show();
    // Picking Cut first shows that cancelling drops the pick.
    form.cutItem()->click();
    if (byKey) {
      QTest::keyClick(&form, Qt::Key_Escape);
    } else {
      form.cancelButton()->click();
    }
    EXPECT_FALSE(form.choice().has_value());
    EXPECT_EQ(setting, 2);
  }
}

// Clearing "Always Show This Dialog" asks; each answer sets the setting at once (saved), and the
// first two also pick their item and close the dialog as "OK".
TEST(DeleteOptionsForm, ClearingTheBoxAsksAndSavesTheAnswerAtOnce) {
  struct Case {
    int answer;
    int setting;
    std::optional<TDeleteChoice> choice;  // nothing: the dialog stays open
    bool boxChecked;
  };
  // Answer 0 means always cut (setting 1) and answer 1 always delete (setting 0); both accept the
  // dialog. Answer 2 keeps asking: the setting stays 2, the box is checked again and the dialog
  // stays open.
  const Case cases[] = {{0, 1, TDeleteChoice::Cut, false},
                        {1, 0, TDeleteChoice::Delete, false},
                        {2, 2, std::nullopt, true}};
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    prompter.QueueChoice(c.answer);
    int setting = 2;
    int saves = 0;
    int savedValue = -1;
    // The callback copies the setting at the moment of saving, so savedValue shows what was
    // written.
    TDeleteOptionsForm form(" Wall?", setting, prompter, [&] {
      ++saves;
      savedValue = setting;
    });
    form.show();
    // For the Delete answer Cut is picked first, so the answer must override an earlier pick.
    if (c.choice == TDeleteChoice::Delete) {
      form.cutItem()->click();  // the answer picks the item whatever was picked before
    }
    form.alwaysShow()->click();
    ASSERT_EQ(prompter.shown().size(), 1u);
    EXPECT_EQ(prompter.last().kind, "choose");
    EXPECT_EQ(prompter.last().heading, "Deletion Conformation Dialog");
    EXPECT_EQ(prompter.last().text,
              "Do you want to stop showing the Deletion Confirmation Dialog?\n\n"
              "When deleting text you can:\\n1: Always Cut it to the buffer ready to be pasted \\n"
              "2: Always Permanently delete it \\n3:Use the Confirmation Dialog to decide at the time.\n\n"
              "If you turn the confirmation dialog off here, you can always turn it back on from the "
              "Preference screen's \"Configure\" tab.");
    EXPECT_EQ(setting, c.setting) << c.answer;
    // Even answer 2, which changes nothing, saves once.
    EXPECT_EQ(saves, 1) << c.answer;
    EXPECT_EQ(savedValue, c.setting);
    EXPECT_EQ(form.alwaysShow()->isChecked(), c.boxChecked);
    if (c.choice) {
      EXPECT_EQ(form.result(), QDialog::Accepted);
      EXPECT_EQ(form.choice(), c.choice);
    } else {
      EXPECT_TRUE(form.isVisible());
    }
  }
  // The command captions are in answer order: index 0 cut, 1 delete, 2 keep asking.
  EXPECT_EQ(DeletionConfirmationTexts().commands,
            (std::vector<std::string>{"Always cut deleted elements to copy buffer",
                                      "Always permanently delete elements", "Keep showing confirmation dialog"}));
}

// Closing with the box checked again after a "cut always" answer would have closed already; a
// box cleared and checked again before closing restores "ask".
TEST(DeleteOptionsForm, ClosingWithTheBoxCheckedKeepsAsking) {
  ScriptedPrompter prompter;
  // Starts at 0 so writing 2 below is visible.
  int setting = 0;  // e.g. set elsewhere while the dialog was built
  int saves = 0;
  TDeleteOptionsForm form(" Line?", setting, prompter, [&] { ++saves; });
  form.show();
  // OK with the box still checked writes 2 (keep asking) and saves once.
  form.okButton()->click();
  EXPECT_EQ(setting, 2);
  EXPECT_EQ(saves, 1);
}

TEST(RotateForm, RotateIsEnabledOnlyWithAChoiceInRange) {
  TRotateForm form;
  form.show();
  EXPECT_EQ(form.windowTitle(), " Rotate Drawing Elements");
  EXPECT_EQ(form.rotateButton()->text(), "&Rotate");
  EXPECT_EQ(form.cancelButton()->text(), "&Cancel");
  EXPECT_EQ(form.clockwiseItem()->text(), "Clockwise");
  EXPECT_EQ(form.counterClockwiseItem()->text(), "Counter clockwise");
  EXPECT_TRUE(form.clockwiseItem()->isChecked());
  // Rotate stays disabled until an angle is chosen or typed.
  EXPECT_FALSE(form.rotateButton()->isEnabled());
  for (int d = 5; d <= 45; d += 5) {
    ASSERT_NE(form.angleItem(d), nullptr) << d;
  }

  form.angleItem(30)->click();
  EXPECT_EQ(form.degreesBox()->text(), "30");
  EXPECT_TRUE(form.rotateButton()->isEnabled());
  // 90 belongs to a different group of angle buttons; picking it unchecks 30, and picking 15 later
  // unchecks 90.
  form.angleItem(90)->click();  // the other group's pick is cleared
  EXPECT_EQ(form.degreesBox()->text(), "90");
  EXPECT_FALSE(form.angleItem(30)->isChecked());
  form.angleItem(15)->click();
  EXPECT_FALSE(form.angleItem(90)->isChecked());

  struct Typed {
    const char* text;
    bool enabled;
  };
  // Whole numbers 0 to 360 enable Rotate; a lone minus, negatives, values over 360 and an empty
  // box disable it.
  const Typed typed[] = {{"0", true}, {"360", true}, {"361", false}, {"-", false},
                         {"-5", false}, {"", false},  {"127", true}};
  for (const Typed& t : typed) {
    form.degreesBox()->clear();
    QTest::keyClicks(form.degreesBox(), QString::fromLatin1(t.text));
    EXPECT_EQ(form.rotateButton()->isEnabled(), t.enabled) << t.text;
  }
  // The box refuses the letter, so the last typed value 127 remains.
  QTest::keyClicks(form.degreesBox(), QStringLiteral("x"));  // letters are refused
  EXPECT_EQ(form.degreesBox()->text(), "127");
}

TEST(RotateForm, UpDownStaysWithinAFullTurn) {
  TRotateForm form;
  form.show();
  // From the empty start, up gives 1, which already enables Rotate.
  form.upButton()->click();
  EXPECT_EQ(form.degreesBox()->text(), "1");
  EXPECT_TRUE(form.rotateButton()->isEnabled());
  form.downButton()->click();
  // Two clicks down from 1 stop at 0 rather than going negative.
  form.downButton()->click();
  EXPECT_EQ(form.degreesBox()->text(), "0");
  form.degreesBox()->setText(QStringLiteral("360"));
  // At 360 up changes nothing.
  form.upButton()->click();
  EXPECT_EQ(form.degreesBox()->text(), "360");
}

TEST(RotateForm, CounterClockwiseIsTheRestOfAFullTurn) {
  struct Case {
    int degrees;
    bool counter;
    bool byArrow;
    int turn;
  };
  // Counter clockwise turns by the rest of a full turn: 90 gives 360 - 90 = 270 and 45 gives 315,
  // while clockwise keeps the typed value.
  const Case cases[] = {{90, false, false, 90}, {90, true, false, 270}, {45, true, true, 315}, {180, false, true, 180}};
  for (const Case& c : cases) {
    TRotateForm form;
    form.show();
    form.degreesBox()->setText(QString::number(c.degrees));
    // The up and down clicks cancel out and leave the typed value.
    form.upButton()->click();
    form.downButton()->click();
    if (c.counter) {
      (c.byArrow ? static_cast<QAbstractButton*>(form.counterClockwiseArrow()) : form.counterClockwiseItem())->click();
    } else if (c.byArrow) {
      form.counterClockwiseItem()->click();
      form.clockwiseArrow()->click();
    }
    EXPECT_EQ(form.clockwiseItem()->isChecked(), !c.counter);
    form.rotateButton()->click();
    EXPECT_EQ(form.turn(), c.turn) << c.degrees << " " << c.counter;
  }
  TRotateForm cancelled;
  cancelled.show();
  // A picked angle still gives no turn when the dialog is cancelled.
  cancelled.angleItem(45)->click();
  cancelled.cancelButton()->click();
  EXPECT_FALSE(cancelled.turn().has_value());
}

TEST(RotateBMPForm, AngleButtonsSpinAndStepsWrapAtAFullTurn) {
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The dialog opens at 90 degrees.
  TRotateBMPForm form(picture, 90);
  form.show();
  EXPECT_EQ(form.windowTitle(), "Rotate Image ");
  EXPECT_EQ(form.angleButton(0)->text(), "0º  default");
  EXPECT_EQ(form.angleButton(315)->text(), "315º");
  EXPECT_EQ(form.saveButton()->text(), "&Save");
  EXPECT_EQ(form.cancelButton()->text(), "&Cancel Rotate");
  EXPECT_EQ(form.angle(), 90);
  form.angleButton(225)->click();
  EXPECT_EQ(form.angle(), 225);
  form.angleButton(0)->click();
  form.angleBox()->stepDown();
  // Stepping down from 0 wraps to 360.
  EXPECT_EQ(form.angle(), 360);
  form.angleBox()->stepUp();
  // Stepping up from 360 wraps to 0.
  EXPECT_EQ(form.angle(), 0);
  form.minus45()->click();
  // 0 - 45 wraps to 315.
  EXPECT_EQ(form.angle(), 315);
  form.angleButton(0)->click();
  form.angleBox()->setValue(360);
  form.plus45()->click();
  // 360 + 45 = 405 wraps to 45.
  EXPECT_EQ(form.angle(), 45);
  EXPECT_EQ(form.angleBox()->singleStep(), 5);
  form.saveButton()->click();
  EXPECT_EQ(form.chosenAngle(), 45);

  // The preview turns the picture: a wide picture at 90° stands upright in the square.
  const QImage flat = TRotateBMPForm::Preview(picture, 0, 100);
  const QImage upright = TRotateBMPForm::Preview(picture, 90, 100);
  // The 40x20 picture lies wide in the 100-pixel square: the top band at (50, 10) stays white and
  // the left edge at (5, 50) is red; at 90 degrees it stands tall and the two results swap.
  EXPECT_EQ(flat.pixelColor(50, 10), QColor(Qt::white));
  EXPECT_EQ(flat.pixelColor(5, 50), QColor(Qt::red));
  EXPECT_EQ(upright.pixelColor(50, 10), QColor(Qt::red));
  EXPECT_EQ(upright.pixelColor(5, 50), QColor(Qt::white));

  TRotateBMPForm cancelled(QImage(), 370);
  cancelled.show();
  // A starting angle of 370 is brought into a single turn: 370 - 360 = 10.
  EXPECT_EQ(cancelled.angle(), 10);
  cancelled.cancelButton()->click();
  EXPECT_FALSE(cancelled.chosenAngle().has_value());
}

TEST(ExpFigsDlgForm, TextsForOneAndSeveralFigures) {
  EXPECT_EQ(TExpFigsDlgForm::CountText(1),
            " There is a predrawn figure in the selection.\r\n To best \"flip\" figures properly, we can expand the "
            "figure into it's individual elements.");
  EXPECT_EQ(TExpFigsDlgForm::CountText(3),
            " There are 3 predrawn figures in the selection.\r\n To best \"flip\" figures properly, we can expand "
            "each figure into it's individual elements.");
  int setting = 3;
  TExpFigsDlgForm form(2, setting, {});
  form.show();
  EXPECT_EQ(form.windowTitle(), "Expand Figures Dialog");
  // The label shows the same text without its carriage returns, which std::erase removes.
  EXPECT_EQ(form.countLabel()->text().toStdString(), "" + [] {
    std::string t = TExpFigsDlgForm::CountText(2);
    std::erase(t, '\r');
    return t;
  }());
  EXPECT_TRUE(form.helpLabel()->text().startsWith(" Click the \"Expand Figs\" button"));
  // Each caption must appear on some push button; the order does not matter.
  for (const char* caption : {"Expand Figs", "Do Not Expand Figs", "Cancel", "Change Settings"}) {
    bool found = false;
    for (QPushButton* b : form.findChildren<QPushButton*>()) {
      found = found || b->text() == QLatin1String(caption);
    }
    EXPECT_TRUE(found) << caption;
  }
}

TEST(ExpFigsDlgForm, ButtonsChooseAndChangeSettingsSavesOnlyOnAccept) {
  struct Case {
    const char* button;
    TExpandFiguresChoice choice;
    int result;
  };
  const Case cases[] = {{"ExpandCMD", TExpandFiguresChoice::Expand, QDialog::Accepted},
                        {"DontExpandCMD", TExpandFiguresChoice::DoNotExpand, QDialog::Accepted},
                        {"CancelCMD", TExpandFiguresChoice::Cancel, QDialog::Rejected}};
  for (const Case& c : cases) {
    int setting = 3;
    TExpFigsDlgForm form(1, setting, {});
    form.show();
    form.button(QString::fromLatin1(c.button))->click();
    EXPECT_EQ(form.choice(), c.choice) << c.button;
    EXPECT_EQ(form.result(), c.result) << c.button;
  }

  int setting = 3;
  int saves = 0;
  TExpFigsDlgForm form(1, setting, [&] { ++saves; });
  form.show();
  // The settings group stays hidden until Change Settings is clicked.
  EXPECT_FALSE(form.settingsGroup()->isVisible());
  form.button(QStringLiteral("ChangeSettingsCMD"))->click();
  ASSERT_TRUE(form.settingsGroup()->isVisible());
  // Button ids in the settings group are the setting values, so id 3 is checked for setting 3.
  EXPECT_TRUE(form.settingItems()->button(3)->isChecked());
  EXPECT_EQ(form.settingItems()->button(1)->text(), "Automatically Expand before \"Flipping\" Figure");
  form.settingItems()->button(1)->click();
  // Cancelling the settings discards the pick of 1: no write and no save.
  form.button(QStringLiteral("CancelSettingsCMD"))->click();
  EXPECT_EQ(setting, 3);
  EXPECT_EQ(saves, 0);
  form.button(QStringLiteral("ChangeSettingsCMD"))->click();
  form.settingItems()->button(1)->click();
  // Accepting writes the picked id into the setting and saves once, then hides the group and
  // leaves the question open.
  form.button(QStringLiteral("AcceptCMD"))->click();
  EXPECT_EQ(setting, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(form.settingsGroup()->isVisible());
  EXPECT_TRUE(form.isVisible());  // the question is still open
}

TEST(ColorForm, SelectColorThenOkAnswersTheChosenColour) {
  // The chooser stands in for a colour picker; returning 0x00FF00 makes that the picked colour.
  TColorForm form("selected group", 0x0000FF, [](QWidget*) { return 0x00FF00; });
  form.show();
  EXPECT_EQ(form.windowTitle(), "Change Drawing Color");
  EXPECT_EQ(form.label()->text(), " Change drawing color for selected group?");
  EXPECT_EQ(form.colourButton()->text(), "Select Color");
  EXPECT_EQ(form.colourButton()->objectName(), "LineColorCMD");
  EXPECT_EQ(form.okButton()->text(), "&Ok");
  EXPECT_EQ(form.cancelButton()->text(), "&Cancel");
  EXPECT_EQ(form.note()->text(), "Color won't be apparent until de-selected");
  EXPECT_EQ(form.colourButton()->colour(), 0x0000FF);
  form.colourButton()->click();
  form.okButton()->click();
  EXPECT_EQ(form.chosenColour(), 0x00FF00);

  // A chooser answer of -1 means nothing was chosen.
  TColorForm cancelled("Line", 0x0000FF, [](QWidget*) { return -1; });
  cancelled.show();
  EXPECT_EQ(cancelled.label()->text(), " Change drawing color for Line?");
  cancelled.colourButton()->click();  // nothing chosen: the colour stays
  EXPECT_EQ(cancelled.colourButton()->colour(), 0x0000FF);
  cancelled.cancelButton()->click();
  EXPECT_FALSE(cancelled.chosenColour().has_value());
}

TEST(AlterStyleForm, SelectionLabelNamesTheTypeOrGroup) {
  TAlterStyleForm one(QStringLiteral("Line"), nullptr);
  EXPECT_EQ(one.label()->text(), " Change Line Style for Selected Line?");
  TAlterStyleForm group(QStringLiteral("group"), nullptr);
  EXPECT_EQ(group.label()->text(), " Change Line Style for Selected group?");
  TAlterStyleForm plain;
  // Built without a name, the dialog has no label at all.
  EXPECT_EQ(plain.label(), nullptr);
}

TEST(ViewAlterForm, ButtonsAndKeysAskForSteps) {
  TViewAlterForm form;
  EXPECT_EQ(form.windowTitle(), "View Alter");
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  QSignalSpy steps(&form, &TViewAlterForm::stepRequested);
  QSignalSpy deletes(&form, &TViewAlterForm::deleteRequested);
  QSignalSpy closes(&form, &TViewAlterForm::closeRequested);
  struct Button {
    const char* name;
    const char* caption;
    TViewAlterStep step;
  };
  const Button buttons[] = {{"VuhomeCMD", "Home -", TViewAlterStep::Home},
                            {"VUEndCMD", "End +", TViewAlterStep::End},
                            {"VUPgUpCMD", "Pg Up -", TViewAlterStep::PageUp},
                            {"VUPgDnCMD", "Pg Dn +", TViewAlterStep::PageDown},
                            {"VUMinusCMD", "-", TViewAlterStep::Previous},
                            {"VUPlusCMD", "+", TViewAlterStep::Next}};
  for (const Button& b : buttons) {
    QPushButton* button = form.button(QString::fromLatin1(b.name));
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption);
    button->click();
    ASSERT_FALSE(steps.isEmpty());
    // takeLast removes the recorded emission, so each button is checked against its own step.
    EXPECT_EQ(steps.takeLast().at(0).value<TViewAlterStep>(), b.step) << b.name;
  }
  form.button(QStringLiteral("VUEscCMD"))->click();
  EXPECT_EQ(closes.count(), 1);

  // Plus and Equal both step forward; Minus and Underscore both step back.
  const std::pair<Qt::Key, TViewAlterStep> keys[] = {
      {Qt::Key_Home, TViewAlterStep::Home},         {Qt::Key_End, TViewAlterStep::End},
      {Qt::Key_PageUp, TViewAlterStep::PageUp},     {Qt::Key_PageDown, TViewAlterStep::PageDown},
      {Qt::Key_Plus, TViewAlterStep::Next},         {Qt::Key_Equal, TViewAlterStep::Next},
      {Qt::Key_Minus, TViewAlterStep::Previous},    {Qt::Key_Underscore, TViewAlterStep::Previous}};
  for (const auto& [key, step] : keys) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // HandleKey is called directly and answers true for every key it handles.
    EXPECT_TRUE(form.HandleKey(event)) << key;
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.takeLast().at(0).value<TViewAlterStep>(), step) << key;
  }
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  EXPECT_TRUE(form.HandleKey(del));
  EXPECT_EQ(deletes.count(), 1);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  EXPECT_TRUE(form.HandleKey(esc));
  EXPECT_EQ(closes.count(), 2);
  QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  // Keys it does not handle answer false and send nothing.
  EXPECT_FALSE(form.HandleKey(other));
  // Shown only now, so the mouse double-click reaches a visible window; the HandleKey calls above
  // need none.
  form.show();
  QTest::mouseDClick(&form, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // A double-click closes, counted after the button and the Esc key.
  EXPECT_EQ(closes.count(), 3);
}

}  // namespace
}  // namespace plandera
